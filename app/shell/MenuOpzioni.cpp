/*
 * Copies the options in force into the sliders of the options panel.
 */
#include "app/shell/MenuOpzioni.h"

#include "app/services/OpzioniManager.h"
#include "engine/ui/Slider.h"

namespace brenvale {

void MenuOpzioni::ImpostaSlider() const {
    const OpzioniManager& opzioni = *OpzioniManager::Instance();
    // Both groups must be present: with one of them loaded, no slider moves.
    if (!opzioni.opzioniGrafiche || !opzioni.opzioniAudio) return;
    sliderFPSmassimi->setValueSilently(static_cast<float>(opzioni.opzioniGrafiche->fpsMassimi));
    sliderRisoluzione->setValueSilently(opzioni.opzioniGrafiche->renderScale);
    sliderVolume->setValueSilently(opzioni.opzioniAudio->volume);
}

}  // namespace brenvale
