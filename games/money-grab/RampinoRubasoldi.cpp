/*
 * Draws one grab as a claw. AssegnaTocco ties it to a finger or to a computer grab and clears the
 * other kind, then Trascinabile moves its ends through SetPosizioni while the grab lasts. Each
 * frame redraws the line, colour and paw direction from those ends.
 */
#include "games/money-grab/RampinoRubasoldi.h"

#include "app/content/Palette.h"
#include "app/shell/Controller.h"
#include "games/money-grab/ControllerRubasoldi.h"

namespace brenvale::money_grab {

void RampinoRubasoldi::onFirstFrame() {
    const Ref<Controller>& shell = controllerLivello->controller;
    coloreRosso = shell ? shell->coloreRosso : Palette::kRed;
    coloreBlu = shell ? shell->coloreBlu : Palette::kBlue;
    // A claw given its grab before this point was painted without these colours, so it is painted
    // again.
    Colora();
}

void RampinoRubasoldi::AssegnaTocco(const Tocco& tocco) {
    toccoAssociato = tocco;
    toccoCPUAssociato = nullptr;
    const Vec3 punto{tocco.posizioneWorld.x, tocco.posizioneWorld.y, 0};
    SetPosizioni(punto, punto);
    Colora();
}

void RampinoRubasoldi::AssegnaTocco(const Trascinabile::ToccoCPURef& tocco) {
    toccoAssociato = nullptr;
    toccoCPUAssociato = tocco;
    SetPosizioni(tocco->posizione, tocco->posizioneIniziale);
    Colora();
}

void RampinoRubasoldi::SetPosizioni(Vec3 posizioneDito, Vec3 posizioneZampa) const {
    dito->setPosition(posizioneDito);
    zampa->setPosition(posizioneZampa);
    linea->setPoint(0, posizioneDito).setPoint(1, posizioneZampa);
}

void RampinoRubasoldi::Colora() const {
    // A computer grab has its fingertip at y 10, so a paw below that turns blue; equal heights
    // give blue too.
    Pittura(zampa->position().y > dito->position().y ? coloreRosso : coloreBlu);
}

void RampinoRubasoldi::Pittura(Color colore) const {
    zampaSpriteRenderer->setColor(colore);
    ditoSpriteRenderer->setColor(colore);
    linea->setColor(colore);
}

void RampinoRubasoldi::onFrame() {
    linea->setPoint(0, dito->position()).setPoint(1, zampa->position());
    Colora();
    const Vec3 verso = zampa->position() - dito->position();
    // With both ends on one point there is no direction to normalize, and the paw keeps its last
    // one.
    if (verso.length() > 0) zampa->setUp(verso.normalized());
}

void RampinoRubasoldi::onDisable() {
    // A claw back in the pool shows no grab, so no later search finds it for one.
    toccoAssociato = nullptr;
    toccoCPUAssociato = nullptr;
}

}  // namespace brenvale::money_grab
