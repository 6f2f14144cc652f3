// What a match shows over its game: scores, exit button, turn markers and countdown.
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/match/Cooldown.h"
#include "app/shell/Controller.h"
#include "engine/ui/UiText.h"

namespace brenvale {
namespace {

constexpr float kPulseScale = 0.8F;
constexpr float kPulseSeconds = 0.25F;

// The old tween is cancelled and the start pinned to the resting scale of 0.5, so two points in
// quick succession each pulse from 0.5 towards 0.8 instead of from wherever the first pulse had
// got to.
void pulse(Node& score) {
    VelmoTween::Cancella(score);
    VelmoTween::Scala(score, kPulseScale, kPulseSeconds)
        ->SetFrom(Vec3::one() * Controller::kScalaPunteggio)
        .SetCurvaAnimazione(CurvaAnimazione::Pulse());
}

// Copies the position and both anchors from a placeholder in the layout, and nothing else: moving
// a placeholder moves the group that is sent to it.
void place(UiRect& group, const UiRect& reference) {
    group.setAnchoredPosition(reference.anchoredPosition())
        .setAnchorMax(reference.anchorMax())
        .setAnchorMin(reference.anchorMin());
}

}  // namespace

void Controller::Punto(Giocatore giocatore, int punteggio, bool lampeggia) {
    // Without this check the choice below would write the score of any other value to the blue
    // side.
    if (giocatore != Giocatore::ROSSO && giocatore != Giocatore::BLU) return;
    UiText& scritta = giocatore == Giocatore::ROSSO ? *scrittaPuntiROSSO : *scrittaPuntiBLU;
    scritta.setText(std::to_string(punteggio));
    // CostruisciPartita passes false when it zeroes both scores, so a new match opens without a
    // pulse.
    if (lampeggia) pulse(scritta.node());
}

void Controller::Turno(Giocatore giocatore) {
    if (giocatore == Giocatore::BLU) {
        turnoGiocatoreBlu->setActive(true);
        turnoGiocatoreBluBlocco->setActive(true);
    } else if (giocatore == Giocatore::ROSSO) {
        turnoGiocatoreRosso->setActive(true);
        turnoGiocatoreRossoBlocco->setActive(true);
    }
}

void Controller::ChiudiTurni() {
    turnoGiocatoreRosso->setActive(false);
    turnoGiocatoreBlu->setActive(false);
}

Color Controller::PrendiColoreGiocatore(Giocatore giocatore) const {
    // Any value but ROSSO gets the blue colour.
    return giocatore == Giocatore::ROSSO ? coloreRosso : coloreBlu;
}

void Controller::AttivaCoolDown(Action metodoDaChiamareDopoCooldown) {
    // The game runs on behind the cover after ChiudiScena has stopped the countdown, and could
    // otherwise start a new one over the menu. A refused call drops its action too; it is not run
    // later.
    if (!inChiusura_) cooldown->Play(std::move(metodoDaChiamareDopoCooldown));
}

void Controller::CooldownDevelopment() {
    cooldown->development = true;
}

void Controller::CooldownRelease() {
    cooldown->development = false;
}

void Controller::MettiUIPunteggioInAlto() {
    place(*UI_gruppoPunteggio, *posizionePunteggioInAlto);
}

void Controller::MettiUIPunteggioInCentro() {
    place(*UI_gruppoPunteggio, *posizionePunteggioInCentro);
}

void Controller::MettiUIPunteggioInBasso() {
    place(*UI_gruppoPunteggio, *posizionePunteggioInBasso);
}

void Controller::MettiUIEsciInAlto() {
    place(*UI_gruppoUscita, *posizioneEsciInAlto);
}

void Controller::MettiUIEsciInCentro() {
    place(*UI_gruppoUscita, *posizioneEsciInCentro);
}

void Controller::MettiUIEsciInBasso() {
    place(*UI_gruppoUscita, *posizioneEsciInBasso);
}

void Controller::NascondiUIPunteggio() {
    UI_gruppoPunteggio->node().setActive(false);
}

void Controller::MostraUIPunteggio() {
    UI_gruppoPunteggio->node().setActive(true);
}

void Controller::AttivaMenu(TipoMenuUI tipoMenu) {
    UI->setActive(true);
    // Either type shows the exit button, and SoloUscita hides the scores. For any other value the
    // display is switched on with its groups left as they were.
    if (tipoMenu != TipoMenuUI::Completo && tipoMenu != TipoMenuUI::SoloUscita) return;
    UI_gruppoPunteggio->node().setActive(tipoMenu == TipoMenuUI::Completo);
    UI_gruppoUscita->node().setActive(true);
}

void Controller::DisattivaMenu() {
    UI->setActive(false);
}

// Undoes what a game may have changed in the display, so that the next one starts with both groups
// centred, the scores shown and their texts at rest.
void Controller::RipristinaUI() {
    MostraUIPunteggio();
    MettiUIEsciInCentro();
    MettiUIPunteggioInCentro();
    for (const Ref<UiText> scritta : {scrittaPuntiBLU, scrittaPuntiROSSO}) {
        // The game may have scored again behind the cover, after ChiudiScena cancelled the tweens.
        // A pulse still running would overwrite the scale set on the next line.
        VelmoTween::Cancella(scritta->node());
        scritta->node().scaled(kScalaPunteggio);
    }
    DisattivaMenu();
}

}  // namespace brenvale
