/*
 * Runs the match as a loop of turns. CambiaTurno starts TurnoRoutine, which swaps the sides, sets
 * out the ball and hole, and gives the shot to a finger or to the computer; both shoot through
 * Lancia. A shot ends in PallaFerma, reached from the rest timer, the braking tween or the drop
 * into the hole, and that either declares a winner or starts the next turn. The flags
 * tiroInCorso_, isFrenando and isInBuca_ keep those three endings apart.
 */
#include "games/minigolf/ControllerMinigolf.h"

#include <cstdlib>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/game-parts/VFXManager.h"
#include "app/shell/Controller.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"

namespace brenvale::minigolf {
namespace {

/// The turn routine's pauses, in real seconds.
constexpr float kPausaCambio = 0.5F;
constexpr float kPausaComparsa = 0.2F;
constexpr float kPausaCPU = 1;
/// Before the match's first shot the computer also lets the countdown end.
constexpr float kPausaPrimoTiroCPU = 0.8F;
/// The track with this index holds the computer back a little longer.
constexpr int kPistaLenta = 5;
constexpr float kPausaPistaLenta = 0.2F;

constexpr float kTempoColore = 0.35F;
constexpr float kTempoRimpicciolisci = 0.25F;
constexpr float kTempoIngrandisci = 0.2F;
constexpr float kTempoCaduta = 0.2F;
constexpr float kTempoLinea = 0.1F;
constexpr float kLarghezzaLinea = 2;
/// In front of the course, behind the pieces drawn over it.
constexpr float kZLinea = -3;
constexpr float kZEsplosione = -5;
constexpr float kDimensioneEsplosione = 0.5F;
constexpr int kOrdineEsplosione = 100;
/// The computer misses by at most this many world units of release point, at no strength.
constexpr float kErroreMassimo = 2;

}  // namespace

void ControllerMinigolf::Avvio() {
    ControllerLivello::Avvio();
    const Giocatore primo = Random::value() < 0.5F ? Giocatore::ROSSO : Giocatore::BLU;
    turno = Inverso(primo);  // The turn routine's first step switches it.
    CambiaTurno();
    randomizzatorePiste = RandomizerNonRipete(0, static_cast<int>(listaPiste.size()));
    // Track 0 is already on show, so it is marked as drawn before CambiaPista first asks for
    // another.
    randomizzatorePiste.SetNumeroComeGiaEstratto(0);
}

void ControllerMinigolf::onPhysicsStep() {
    // Bounces lose nothing and a rolling ball has no drag, but a ball may still be wedged to a stop.
    if (!tiroInCorso_ || isFrenando || isInBuca_) return;
    // One step at or above the limit starts the count again, so the slow time must be unbroken.
    tempoFerma_ = pallinaRigid->speed() < velocitaPallaFerma ? tempoFerma_ + kPhysicsStep : 0;
    if (tempoFerma_ >= tempoPallaFerma) PallaFerma();
}

// Turns.

void ControllerMinigolf::CambiaTurno() {
    // A call made while the routine is still running is dropped. The routine clears the flag on
    // both of its ways out, and a new exit must do so too.
    if (isCambiandoTurno) return;
    isCambiandoTurno = true;
    startRoutine(TurnoRoutine());
}

// Shrinks the ball and hole, moves them while they are out of sight, grows them again and then
// opens the shot. It is spread over several frames, with isCambiandoTurno set throughout.
Routine ControllerMinigolf::TurnoRoutine() {
    rimbalzi = 0;
    turno = Inverso(turno);
    ++numeroTurno;
    // Shots are numbered from 0, so the track changes before shots 2, 4, 6 and so on. Shots 0 and
    // 1 share the opening track, and each side plays every track shown once.
    if (numeroTurno > 0 && numeroTurno % 2 == 0) CambiaPista();
    controller->Turno(turno);
    VelmoTween::Colore(sfondoCampo, controller->PrendiColoreGiocatore(turno), kTempoColore);
    VelmoTween::Scala(pallinaTrans, 0, kTempoRimpicciolisci);
    VelmoTween::Scala(buca, 0, kTempoRimpicciolisci);
    pallinaRigid->setVelocity({});
    // Longer than the 0.25 seconds of shrinking, so that the jump to the other end is not seen.
    co_await realSeconds(kPausaCambio);

    PosizionaBucaPalla();
    VelmoTween::Scala(pallinaTrans, 1, kTempoIngrandisci)->SetCurvaAnimazione(TipoCurvaAnimazione::BackOut);
    VelmoTween::Scala(buca, 1, kTempoIngrandisci)->SetCurvaAnimazione(TipoCurvaAnimazione::BackOut);
    co_await realSeconds(kPausaComparsa);

    // PallaFerma left the ball kinematic after the last shot; it must be released before Lancia
    // gives it speed.
    SbloccaPalla();
    if (IsTurnoCPU()) {
        // The computer's first shot waits 0.8 + 1 = 1.8 seconds, later ones 1 second, or 1.2 on
        // track 5.
        if (numeroTurno == 0) co_await realSeconds(kPausaPrimoTiroCPU);
        co_await realSeconds(kPausaCPU);
        if (pistaCorrente == kPistaLenta) co_await realSeconds(kPausaPistaLenta);
        Lancia(
            listaPiste.at(static_cast<std::size_t>(pistaCorrente))->posizioneLancioCpuPerfetto->position() +
            VettoreDifficolta());
        isCambiandoTurno = false;
        co_return;
    }
    touchablePallina->setEnabled(true);
    touchableSfondo->setEnabled(true);
    if (numeroTurno != 0) canTap = true;  // Else the end of the countdown opens play.
    isCambiandoTurno = false;
}

Vec3 ControllerMinigolf::VettoreDifficolta() const {
    // The error shrinks with difficoltaCalcolataInversa: at 0.5 the release point is off by at
    // most 2 * 0.5 = 1 unit, and at 0 the shot is perfect.
    const Vec2 errore = Random::insideUnitCircle() * kErroreMassimo * difficoltaCalcolataInversa;
    return {errore.x, errore.y, 0};
}

Vec3 ControllerMinigolf::PosizioneDi(Giocatore giocatore) const {
    return (IsRosso(giocatore) ? posizioneGiocatoreRosso : posizioneGiocatoreBlu)->position();
}

void ControllerMinigolf::PosizionaBucaPalla() const {
    pallinaRigid->setVelocity({});
    const Vec3 partenza = PosizioneDi(turno);
    pallinaRigid->setPosition(partenza.xy());
    const Vec3 arrivo = PosizioneDi(Inverso(turno));
    // Only x and y come from the marker; the hole keeps its own depth, as does the touch area
    // below.
    buca->setPosition({arrivo.x, arrivo.y, buca->position().z});
    const Vec3 sfondo = touchableSfondo->node().position();
    touchableSfondo->node().setPosition({partenza.x, partenza.y, sfondo.z});
}

void ControllerMinigolf::CambiaPista() {
    // The old track must leave before pistaCorrente is overwritten, since the index is the only
    // record of which one is showing.
    listaPiste.at(static_cast<std::size_t>(pistaCorrente))->Esci();
    pistaCorrente = randomizzatorePiste.Estrai();
    listaPiste.at(static_cast<std::size_t>(pistaCorrente))->Entra();
}

// Aiming.

void ControllerMinigolf::PrendiPallina(const Tocco& tocco) {
    if (!canTap || pallinaPresa) return;
    pallinaPresa = true;
    dito_ = tocco.fingerId;
    touchablePallina->setEnabled(false);
    // The line grows from nothing when it is next shown, instead of flashing up at the width the
    // last pull left.
    lineaTraiettoria->setStartWidth(0);
}

void ControllerMinigolf::MuoviDito(const Tocco& tocco) {
    if (!pallinaPresa || tocco.fingerId != dito_) return;
    // The line and the ring appear on the first call after the grab. The active checks keep later
    // calls from starting their animations again.
    if (!lineaTraiettoria->node().isActive()) MostraLinea();
    if (!bordoSelezionato->isActive()) TransizioneExtensionMethod::Appari(bordoSelezionato);
    const Vec3 pallina = pallinaTrans->position();
    lineaTraiettoria->setPoint(0, {pallina.x, pallina.y, kZLinea});
    lineaTraiettoria->setPoint(1, {tocco.posizioneWorld.x, tocco.posizioneWorld.y, kZLinea});
}

void ControllerMinigolf::MostraLinea() {
    lineaTraiettoria->node().setActive(true);
    VelmoTween::Valore(lineaTraiettoria->node(), 0, kLarghezzaLinea, kTempoLinea)
        ->SetOnUpdate([linea = lineaTraiettoria](float larghezza) { linea->setStartWidth(larghezza); });
}

// The touch area's cancel is bound here too, so an interrupted pull is settled just like a
// release.
void ControllerMinigolf::LasciaPallina(const Tocco& tocco) {
    if (!pallinaPresa || tocco.fingerId != dito_) return;
    lineaTraiettoria->node().setActive(false);
    TransizioneExtensionMethod::Scompari(bordoSelezionato, /*disattiva=*/true);
    pallinaPresa = false;
    if (distance(tocco.posizioneWorld.xy(), pallinaTrans->position().xy()) < raggioPallina) {
        // Let go on the ball itself: no shot, and the ball may be taken again.
        touchablePallina->setEnabled(true);
        return;
    }
    Lancia(tocco.posizioneWorld);
}

// The shot.

float ControllerMinigolf::PrendiPotenzaMassima() const {
    if (!IsTurnoCPU()) return potenzaMassima;
    switch (impostazioneDifficolta) {
        case Difficolta::Easy: return potenzaMassimaCPUEasy;
        case Difficolta::Medium: return potenzaMassimaCPUMedium;
        case Difficolta::Hard: return potenzaMassimaCPUHard;
    }
    // Reached only if the setting holds none of the three levels.
    return potenzaMassimaCPUEasy;
}

// The ball flies from the release point towards its own centre, opposite to the pull. With limits
// of 1 and 5, a ball at (0, 0) let go at (0, -8) gets a pull of (0, 8), cut to (0, 5), then
// multiplied by modificatorePotenza; a pull of 0.5 counts as 1.
void ControllerMinigolf::Lancia(Vec3 posizioneRilascio) {
    Vec2 tiro = pallinaTrans->position().xy() - posizioneRilascio.xy();
    if (tiro.length() < potenzaMinima) {
        tiro = tiro.normalized() * potenzaMinima;
    } else {
        tiro = clampLength(tiro, PrendiPotenzaMassima());
    }
    pallinaRigid->setVelocity(tiro * modificatorePotenza);
    touchableSfondo->setEnabled(false);
    tiroInCorso_ = true;
    isInBuca_ = false;
    // Slow time counted in the last shot must not shorten this one.
    tempoFerma_ = 0;
}

void ControllerMinigolf::Collisione() {
    ++rimbalzi;
    // With a limit of 6 the sixth contact starts the braking. Later contacts are still counted,
    // but isFrenando stops a second tween.
    if (rimbalzi >= rimbalziPrimaDiFermarsi && !isFrenando) Frena();
}

void ControllerMinigolf::Frena() {
    isFrenando = true;
    // Drag climbs from its present value to 10, and the tween's end finishes the shot whatever
    // speed is left.
    tweenFrenata = VelmoTween::Valore(node(), pallinaRigid->drag(), kDragFrenata, tempoFrenata)
                       ->SetOnUpdate([palla = pallinaRigid](float drag) { palla->setDrag(drag); })
                       .SetOnComplete(callback(this, &ControllerMinigolf::PallaFerma));
}

void ControllerMinigolf::PallaInBuca() {
    // The flag stays set until the next Lancia, so meeting the hole's trigger again scores nothing
    // more.
    if (isInBuca_) return;
    isInBuca_ = true;
    const Vec3 centro = buca->position();
    VFXManager::Instance()->Esplosione(TipoImpatto::RadialePiccolo, {centro.x, centro.y, kZEsplosione},
                                       Vec3::forward(), Vec3::up(), Color::black(), kDimensioneEsplosione,
                                       kOrdineEsplosione);
    // The braking tween would otherwise call PallaFerma too; from here only the end of the fall
    // does.
    VelmoTween::Cancella(tweenFrenata);
    Play(suonoPallaInBuca, 1, 0, 1);
    pallinaRigid->setVelocity({});
    VelmoTween::Muovi(pallinaTrans, {centro.x, centro.y, pallinaTrans->position().z}, kTempoCaduta);
    VelmoTween::Scala(pallinaTrans, 0, kTempoCaduta)
        ->SetOnComplete(callback(this, &ControllerMinigolf::PallaFerma));
    // The point does not end the match by itself: PallaFerma judges the win once the pair is
    // complete.
    AumentaPunteggioGiocatore(turno, 1, /*chiamaCallbackVittoriaAutomatica=*/false);
}

void ControllerMinigolf::SetVittoria() {
    AumentaPunteggioGiocatore(turno, 1, /*chiamaCallbackVittoriaAutomatica=*/false);
}

void ControllerMinigolf::BloccaPalla() const {
    pallinaRigid->setVelocity({});
    pallinaRigid->setKinematic();
}

void ControllerMinigolf::SbloccaPalla() const {
    pallinaRigid->setKinematic(false);
}

void ControllerMinigolf::PallaFerma() {
    isFrenando = false;
    tiroInCorso_ = false;
    BloccaPalla();
    // Braking may have raised the drag as far as 10, and the next shot must roll without any.
    pallinaRigid->setDrag(0);
    // An odd number closes a pair, so both sides have had equally many shots when the score is
    // judged.
    if (numeroTurno > 0 && numeroTurno % 2 == 1 && ControllaVittoria()) {
        Vittoria();
    } else {
        CambiaTurno();
    }
}

bool ControllerMinigolf::ControllaVittoria() const {
    // Shot 7 is the eighth, the end of the fourth pair. With punteggioPerVincere at 2, a score of
    // 3 to 1 wins for either side, while 3 to 2 plays on.
    return numeroTurno >= 7 && std::abs(punteggioBlu - punteggioRosso) >= punteggioPerVincere;
}

void ControllerMinigolf::Vittoria() {
    if (punteggioRosso == punteggioBlu) return;
    Vittoria(punteggioRosso > punteggioBlu ? Giocatore::ROSSO : Giocatore::BLU);
}

}  // namespace brenvale::minigolf
