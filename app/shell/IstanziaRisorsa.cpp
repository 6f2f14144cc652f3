/*
 * Holds one reference to the tree it builds with a default position and rotation; a failed build
 * leaves it empty, which both methods check for.
 */
#include "app/shell/IstanziaRisorsa.h"

#include "engine/scene/Resources.h"
#include "engine/services/Application.h"

namespace brenvale {

void IstanziaRisorsa::Istanzia() {
    oggettoIstanziato = instantiateResource("CrossPromotion");
    if (oggettoIstanziato) oggettoIstanziato->setPosition({}).setRotation({});
}

void IstanziaRisorsa::Distruggi() {
    if (oggettoIstanziato) oggettoIstanziato->destroy();
    oggettoIstanziato = nullptr;
    Application::collectMemory();
}

}  // namespace brenvale
