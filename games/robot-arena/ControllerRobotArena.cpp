/*
 * Alternates rounds of hazards with pauses. onFrame runs one of two timers, chosen by roundAttivo,
 * each against a limit drawn at random. When the pause runs out, IniziaRound picks a layout for
 * blades, lasers and cannons and takes them from their pools; when the round runs out,
 * RitiraPericoli withdraws them and hands over to the pause a second later. listaSafeZone holds
 * which zones are free of blades in the current round.
 */
#include "games/robot-arena/ControllerRobotArena.h"

#include "app/content/kit/poolOf.h"
#include "app/shell/Controller.h"
#include "engine/math/Random.h"
#include "games/robot-arena/Robot.h"

namespace brenvale::robot_arena {
namespace {

using Spot = LamaRotante::TipoLamaRotante;
using Post = TorrettaLaser::TipoLaser;

// How long the hazards have to withdraw before the pause starts to count.
constexpr float kRoundEndSeconds = 1;
/// Indexed by Spot.
constexpr std::array<std::size_t, 5> kZoneOfSpot{0, 1, 3, 2, 4};

template <class Place>
std::vector<Place> oneOf(const std::vector<std::vector<Place>>& layouts) {
    return layouts[static_cast<std::size_t>(Random::range(0, static_cast<int>(layouts.size())))];
}

}  // namespace

void ControllerRobotArena::Avvio() {
    ControllerLivello::Avvio();
    if (CPU) robotBlu->CPU = true;
    // The score counts down from lives, and both sides take red's number.
    punteggioRosso = punteggioBlu = robotRosso->vita;
    controller->Punto(Giocatore::ROSSO, punteggioRosso, /*lampeggia=*/false);
    controller->Punto(Giocatore::BLU, punteggioBlu, /*lampeggia=*/false);
    // Both limits must be drawn before the first frame compares a timer with them.
    sogliaRound = Random::range(durataRoundMinima, durataRoundMassima);
    sogliaPausaRound = Random::range(durataPausaMinima, durataPausaMassima);
}

void ControllerRobotArena::onFrame() {
    if (roundAttivo) {
        AvanzaRound();
    } else {
        AvanzaPausa();
    }
}

void ControllerRobotArena::AvanzaRound() {
    timerRound += Time::delta();
    if (timerRound < sogliaRound) return;
    FinisciRound();
    // Carries the overshoot over, so it must use the old limit before a new one is drawn: 10.02
    // against 10 leaves 0.02.
    timerRound = repeat(timerRound, sogliaRound);
    sogliaRound = Random::range(durataRoundMinima, durataRoundMassima);
}

void ControllerRobotArena::AvanzaPausa() {
    timerPausaRound += Time::delta();
    if (timerPausaRound < sogliaPausaRound) return;
    IniziaRound();
    timerPausaRound = repeat(timerPausaRound, sogliaPausaRound);
    sogliaPausaRound = Random::range(durataPausaMinima, durataPausaMassima);
}

void ControllerRobotArena::IniziaRound() {
    // Must come before the blades are placed, since CreaLama marks its zone unsafe and a later
    // reset would wipe that out.
    for (SafeZone& zone : listaSafeZone) zone.sicura = true;
    roundAttivo = true;
    SpawnaLameRotanti();
    SpawnaLaser();
    SpawnaCannoni();
}

void ControllerRobotArena::FinisciRound() {
    // roundAttivo stays true during the withdrawal, so the round timer runs on and may reach a
    // short new limit. The flag keeps that from starting a second routine.
    if (!isFinendoRound) startRoutine(RitiraPericoli());
}

Routine ControllerRobotArena::RitiraPericoli() {
    isFinendoRound = true;
    // Each of these lists is built before its loop starts, so a hazard that goes inactive
    // meanwhile does not disturb the loop.
    for (const Ref<LamaRotante>& blade : PrendiLameRotantiAttive()) blade->Scompari();
    for (const Ref<TorrettaLaser>& laser : PrendiLaserAttivi()) laser->Spegni();
    for (const Ref<TorrettaCannone>& cannon : PrendiCannoniAttivi()) cannon->Spegni();
    co_await seconds(kRoundEndSeconds);
    // Only now does onFrame turn to the pause timer.
    roundAttivo = false;
    isFinendoRound = false;
}

void ControllerRobotArena::SpawnaLameRotanti() {
    using enum Spot;
    // The empty layout is a real choice. The three kinds draw separately from 6, 4 and 4 layouts,
    // so with even draws 1 round in 96 has no hazard at all.
    const auto layout = oneOf<Spot>({{Centrale},
                                     {AltoDestra, BassoSinistra},
                                     {AltoSinistra, BassoDestra},
                                     {AltoSinistra, BassoDestra, AltoDestra, BassoSinistra},
                                     {Centrale, AltoSinistra, BassoDestra, AltoDestra, BassoSinistra},
                                     {}});
    for (const Spot spot : layout) CreaLama(spot);
}

void ControllerRobotArena::SpawnaLaser() {
    using enum Post;
    const auto layout = oneOf<Post>({{DiagonaleAlto}, {DiagonaleBasso}, {DiagonaleBasso, DiagonaleAlto}, {}});
    for (const Post post : layout) CreaLaser(post);
}

void ControllerRobotArena::SpawnaCannoni() {
    using enum Post;
    // Cannons stand on the right-hand posts and the lasers above on the left-hand ones, so the two
    // never share a post.
    const auto layout = oneOf<Post>(
        {{DiagonaleAltoDestra}, {DiagonaleBassoDestra}, {DiagonaleAltoDestra, DiagonaleBassoDestra}, {}});
    for (const Post post : layout) CreaCannone(post);
}

void ControllerRobotArena::CreaLama(Spot tipo) {
    const Ref<Node> copy = poolLameRotanti->Istanzia(PosizioneLama(tipo));
    // With no blade from the pool, the zone keeps its mark as safe.
    if (!copy) return;
    copy->get<LamaRotante>()->Inizializza(*this);
    listaSafeZone[kZoneOfSpot[static_cast<std::size_t>(tipo)]].sicura = false;
}

void ControllerRobotArena::CreaLaser(Post tipo) {
    // Position and rotation are looked up by the same type, so a new type needs a case in both
    // switches.
    const Ref<Node> copy = poolLaser->Instantiate(PosizioneLaser(tipo), RotazioneTorretta(tipo));
    if (copy) copy->get<TorrettaLaser>()->Inizializza(*this, tipo);
}

void ControllerRobotArena::CreaCannone(Post tipo) {
    const Ref<Node> copy = poolCannoni->Instantiate(PosizioneLaser(tipo), RotazioneTorretta(tipo));
    if (copy) copy->get<TorrettaCannone>()->Inizializza(*this, tipo);
}

Vec3 ControllerRobotArena::PosizioneLama(Spot tipo) const {
    switch (tipo) {
        case Spot::AltoSinistra: return posizioneLamaRotanteAltoSinistra->position();
        case Spot::AltoDestra: return posizioneLamaRotanteAltoDestra->position();
        case Spot::BassoSinistra: return posizioneLamaRotanteBassoSinistra->position();
        case Spot::BassoDestra: return posizioneLamaRotanteBassoDestra->position();
        case Spot::Centrale: return posizioneLamaRotanteCentrale->position();
    }
    // Reached only by a value outside the five spots.
    return {};
}

Vec3 ControllerRobotArena::PosizioneLaser(Post tipo) const {
    switch (tipo) {
        case Post::DiagonaleAlto: return posizioneTorrettaAltoSinistra->position();
        // The movable types share a post with a diagonal one and differ in rotation: MovibileAlto
        // looks straight down, DiagonaleAltoDestra down and to the left.
        case Post::MovibileAlto:
        case Post::DiagonaleAltoDestra: return posizioneTorrettaAltoDestra->position();
        case Post::MovibileBasso:
        case Post::DiagonaleBasso: return posizioneTorrettaBassoSinistra->position();
        case Post::DiagonaleBassoDestra: return posizioneTorrettaBassoDestra->position();
        default: return {};
    }
}

Quat ControllerRobotArena::RotazioneTorretta(Post tipo) const {
    switch (tipo) {
        case Post::MovibileAlto: return rotazioneTorrettaLookDown->rotation();
        case Post::MovibileBasso: return rotazioneTorrettaLookUp->rotation();
        case Post::DiagonaleAlto: return rotazioneTorrettaLookDownRight->rotation();
        case Post::DiagonaleBasso: return rotazioneTorrettaLookUpRight->rotation();
        case Post::DiagonaleAltoDestra: return rotazioneTorrettaLookDownLeft->rotation();
        case Post::DiagonaleBassoDestra: return rotazioneTorrettaLookUpLeft->rotation();
        default: return {};
    }
}

std::vector<Ref<LamaRotante>> ControllerRobotArena::PrendiLameRotantiAttive() const {
    // Gives the blades active at this moment; ones created later are not in the list.
    return activeIn<LamaRotante>(*poolLameRotanti);
}

std::vector<Ref<TorrettaLaser>> ControllerRobotArena::PrendiLaserAttivi() const {
    return activeIn<TorrettaLaser>(*poolLaser);
}

std::vector<Ref<TorrettaCannone>> ControllerRobotArena::PrendiCannoniAttivi() const {
    return activeIn<TorrettaCannone>(*poolCannoni);
}

}  // namespace brenvale::robot_arena
