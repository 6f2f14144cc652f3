/*
 * Runs the match as a chain of routines. Lancia, called from a finger's aim or by LanciaCPU,
 * starts DopoIlLancio, which judges the pins and goes on to ProssimoTiro or CambioTurno; both lead
 * to ApriTiro, which opens the next throw, unless the match is won. An index means the same pin in
 * birilli, birilliRigid, posizioniInizialiBirilli and ombreBirilli, so their order must stay the
 * same. Bodies are made kinematic before a tween moves them and dynamic again when physics should
 * decide.
 */
#include "games/bowling/ControllerBowling.h"

#include <array>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/foundations/Numeri.h"
#include "VelmoFramework/Scripts/foundations/ValoriCasuali.h"
#include "VelmoFramework/Scripts/input/Tocco.h"
#include "VelmoFramework/Scripts/interface/OmbraDeformabile.h"
#include "VelmoFramework/Scripts/motion/Rotazione.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/shell/Controller.h"
#include "engine/physics3d/Body3D.h"

namespace brenvale::bowling {
namespace {

constexpr Vec3 kPinCentreOfMass{0, 0.5F, 0};
constexpr float kUpright = 0.96F;  // The cosine of a pin's lean.
constexpr float kNearHome = 1.5F;
constexpr float kLeastForwardAim = 0.05F;
constexpr float kDropHeight = 5;
constexpr float kReturnDistance = 10;

// Seconds.
constexpr float kStraightenTime = 0.2F;
constexpr float kPinTime = 0.5F;
// Slightly longer than kPinTime, so that a pin has finished shrinking before CalaBirillo lifts it.
constexpr float kSweepTime = 0.51F;
constexpr float kReturnTime = 1;
constexpr float kSettleTime = 1;
constexpr float kSwingTime = 0.5F;
constexpr float kComputerDelay = 1.1F;

}  // namespace

void ControllerBowling::Avvio() {
    ControllerLivello::Avvio();
    turno = Giocatore::ROSSO;
    materialeStrisciaBirilli->setColor(controller->coloreRosso);
    pallaRigid->setKinematic();
    // Records each pin's body and home by index, so birilli must be filled by now and keep its
    // order afterwards.
    for (const Ref<Node>& birillo : birilli) {
        birilliRigid.emplace_back(
            birillo->get<Body3D>()->setCenterOfMass(kPinCentreOfMass).setCanSleep(false));
        posizioniInizialiBirilli.push_back(birillo->position());
    }
}

void ControllerBowling::onFrame() {
    const float spin = VelmoFramework::Remap(pallaRigid->speed(), 0, velocitaRaggiuntaMassima, 0,
                                             velocitaRotazioneBuchiMassima);
    rotazioneBuchi->rotazione.y = spin * sign(pallaRigid->velocity().x);
}

void ControllerBowling::onPhysicsStep() {
    if (!pallaLanciata) return;
    pallaRigid->addForce(Vec3::forward() * spintaCostante);
    // Outside the side limits the sideways speed is cleared on each step, so a finger's spin
    // cannot build up and curve the ball back.
    const float x = pallaRigid->position().x;
    if (x > fugaDestra->position().x || x < fugaSinistra->position().x)
        pallaRigid->setVelocity(pallaRigid->velocity().withX(0));
}

void ControllerBowling::OnPress(const Tocco& /*tocco*/) {
    // Each throw by hand needs a fresh press: Lancia clears the flag, so a finger still down from
    // the last throw does not drag the next ball.
    if (canTap && !pallaLanciata) pallaPresa = true;
}

void ControllerBowling::OnKeep(const Tocco& tocco) {
    if (!canTap) return;
    if (pallaLanciata) {
        const float effetto = potenzaEffetto * tocco.deltaPosizioneWorld.x;
        pallaRigid->addForce(Vec3::right() * clamp(effetto, -potenzaEffettoMassima, potenzaEffettoMassima));
    } else if (pallaPresa && tocco.posizioneInizialeWorld.z < lineaLancio->position().z) {
        Mira(tocco.posizioneWorld);
    }
}

void ControllerBowling::OnRelease(const Tocco& /*tocco*/) {
    if (canTap) pallaPresa = false;
}

void ControllerBowling::Mira(Vec3 dito) {
    const float x = clamp(dito.x, fugaSinistra->position().x, fugaDestra->position().x);
    pallaRigid->setPosition(lerp(pallaRigid->position(), posizionePallaIniziale->position().withX(x),
                                 Time::delta() * velocitaLerpPalla));
    // Crossing the line throws the ball without waiting for the release; the distance from ball to
    // finger sets its speed.
    if (dito.z <= lineaLancio->position().z) return;
    const Vec3 direzione = (dito - pallaRigid->position()).withY(0);
    // Level with the ball there is no forward part, and on the ball itself nothing for Lancia to
    // normalise, so a small one is put in.
    Lancia(direzione.z == 0 ? direzione.withZ(kLeastForwardAim) : direzione);
}

void ControllerBowling::Lancia(Vec3 direzione) {
    if (pallaLanciata) return;
    pallaPresa = false;
    pallaLanciata = true;
    // With a potenzaLancio of 10, {0.3, 0, 1.2} becomes {3, 0, 12}, and a sideways limit of 1
    // makes it {1, 0, 12}. The limit on the length comes second and scales both parts, so it keeps
    // the angle.
    Vec3 velocita = direzione.withY(0) * potenzaLancio;
    velocita.x = clamp(velocita.x, -massimaAmpiezzaOrizzontale, massimaAmpiezzaOrizzontale);
    const float modulo = clamp(velocita.length(), intervalloPotenzaLancio.x, intervalloPotenzaLancio.y);
    pallaRigid->setKinematic(false).setVelocity(velocita.normalized() * modulo);
    Play(suoniPallaToccaTerra);
    startRoutine(DopoIlLancio());
}

void ControllerBowling::LanciaCPU(Vec3 mira) {
    const float ampiezza = miraSbagliataCPU->position().x;
    mira.x += VelmoFramework::RandomCurva(-ampiezza, ampiezza, CurvaErrore());
    // The unit vector makes the computer's speed independent of how far off its target is: 1 * 10
    // = 10 with the default, before the limits in Lancia.
    Lancia((mira - posizionePallaIniziale->position()).normalized());
}

Curve ControllerBowling::CurvaErrore() const {
    switch (impostazioneDifficolta) {
        case Difficolta::Easy: return curvaEasy;
        case Difficolta::Medium: return curvaMedium;
        case Difficolta::Hard: return curvaHard;
    }
    return {};
}

std::vector<std::size_t> ControllerBowling::BirilliInPiedi() const {
    std::vector<std::size_t> inPiedi;
    for (std::size_t i = 0; i < posizioniInizialiBirilli.size(); ++i) {
        const Node& birillo = *birilli[i];
        // Swept pins are inactive and drop out here. A pin pushed more than 1.5 from home counts
        // as down even if it is upright.
        if (birillo.isActive() && birillo.up().y > kUpright &&
            distance(birillo.position(), posizioniInizialiBirilli[i]) <= kNearHome)
            inPiedi.push_back(i);
    }
    return inPiedi;
}

std::vector<std::size_t> ControllerBowling::BirilliCaduti() const {
    std::vector<std::size_t> caduti;
    for (std::size_t i = 0; i < birilli.size(); ++i) {
        if (birilli[i]->isActive() && birilli[i]->up().y < kUpright) caduti.push_back(i);
    }
    return caduti;
}

Routine ControllerBowling::DopoIlLancio() {
    co_await until([this] { return pallaRigid->position().z > lineaFineLancio->position().z; });
    const std::vector<std::size_t> inPiedi = BirilliInPiedi();
    if (!inPiedi.empty()) co_await RaddrizzaBirilli(inPiedi);
    startRoutine(inPiedi.empty() || tiro == 1 ? CambioTurno() : ProssimoTiro());
}

Routine ControllerBowling::RaddrizzaBirilli(std::vector<std::size_t> inPiedi) {
    for (const std::size_t i : inPiedi) {
        birilliRigid[i]->stop().setKinematic();
        VelmoTween::Ruota(birilli[i], Quat::identity(), kStraightenTime);
    }
    co_await seconds(kStraightenTime);
    for (const std::size_t i : inPiedi) birilliRigid[i]->setKinematic(false);
}

Routine ControllerBowling::ProssimoTiro() {
    const std::vector<std::size_t> caduti = BirilliCaduti();
    for (const std::size_t i : caduti) RitiraBirillo(i);
    pinsSwept.invoke();
    RiportaPalla();
    co_await seconds(kReturnTime);
    // Hidden once the shrinking is over, so that later counts skip them; the list from before the
    // wait names exactly the pins that were shrunk.
    for (const std::size_t i : caduti) birilli[i]->setActive(false);
    co_await ApriTiro(tiro + 1);
}

Routine ControllerBowling::CambioTurno() {
    // Pins may still topple during this second; AssegnaPunti counts afresh after it.
    co_await seconds(kSettleTime);
    AssegnaPunti();
    ++match;
    // Red starts, so a win after blue's round means equal turns. With 10 rounds needed, a tie at
    // 10 can next be decided at 12.
    if (match >= matchNecessari && IsBlu(turno) && punteggioRosso != punteggioBlu)
        Vittoria(GetGiocatoreConPunteggioMaggiore());
    if (vinto) co_return;
    PassaTurno();
    RiportaPalla();
    // Takes 0.51 + 0.5 = 1.01 seconds, just over the ball's return of 1, so the ball is in place
    // when the throw opens.
    co_await RimettiTuttiBirilli();
    co_await ApriTiro(0);
}

Routine ControllerBowling::RimettiTuttiBirilli() {
    for (std::size_t i = 0; i < birilli.size(); ++i) {
        VelmoTween::Cancella(birilli[i]);
        RitiraBirillo(i);
    }
    pinsSwept.invoke();
    co_await seconds(kSweepTime);
    for (std::size_t i = 0; i < birilli.size(); ++i) CalaBirillo(i);
    co_await seconds(kPinTime);
    for (const Ref<Body3D>& corpo : birilliRigid) corpo->setKinematic(false);
    pinsRacked.invoke();
}

Routine ControllerBowling::ApriTiro(int numero) {
    // Cleared before LanciaCPU below, since Lancia ignores a throw while it is set.
    pallaLanciata = false;
    canTap = true;
    tiro = numero;
    if (CPU) trigger->setActive(IsRosso(turno));
    if (!GiocaCPU(turno)) co_return;
    co_await seconds(kComputerDelay);
    LanciaCPU(BersaglioCPU());
}

Vec3 ControllerBowling::BersaglioCPU() const {
    if (tiro == 0) return miraCorrettaCPU->position();
    const std::vector<std::size_t> inPiedi = BirilliInPiedi();
    // With pins 4 and 7 standing it aims at 4. An empty list falls back to index 0, as front() on
    // an empty vector is undefined.
    return birilli[inPiedi.empty() ? 0 : inPiedi.front()]->position();
}

void ControllerBowling::AssegnaPunti() {
    const int inPiedi = static_cast<int>(BirilliInPiedi().size());
    const int tuttiAbbattuti = tiro == 0 ? punteggioStrike : punteggioSpare;
    // Pins felled by the first throw are inactive by the second, so one count covers both: 6 down,
    // then 2, leaves 2 standing and scores 10 - 2 = 8.
    const int punti = inPiedi == 0 ? tuttiAbbattuti : kNumeroBirilli - inPiedi;
    AumentaPunteggioGiocatore(turno, punti, /*chiamaCallbackVittoriaAutomatica=*/false);
    roundScored.invoke(punti);
}

void ControllerBowling::PassaTurno() {
    turno = Inverso(turno);
    const Node& posa = *(IsRosso(turno) ? rotazioneRossa : rotazioneBlu);
    VelmoTween::Muovi(pernoRotazione, posa.position(), kSwingTime);
    VelmoTween::Ruota(pernoRotazione, posa.rotation(), kSwingTime);
    VelmoTween::Colore(node(), materialeStrisciaBirilli->color(), controller->PrendiColoreGiocatore(turno),
                       kSwingTime)
        ->SetOnUpdate([this](Color colore) { materialeStrisciaBirilli->setColor(Material::kColor, colore); });
}

void ControllerBowling::RiportaPalla() {
    // The ball reappears behind its start and moves in while pallaLanciata is still set, so a
    // finger cannot grab it on the way.
    const Vec3 partenza = posizionePallaIniziale->position();
    const Vec3 dietro = partenza - Vec3::forward() * kReturnDistance;
    pallaRigid->setKinematic().stop().setPosition(dietro).node().setRotation(Quat::identity());
    VelmoTween::Muovi(pallaRigid->node(), partenza, kReturnTime)->SetFrom(dietro);
}

void ControllerBowling::RitiraBirillo(std::size_t indice) {
    birilliRigid[indice]->stop().setKinematic();
    ScalaBirillo(indice, 0);
}

void ControllerBowling::CalaBirillo(std::size_t indice) {
    Node& birillo = *birilli[indice];
    const Vec3 casa = posizioniInizialiBirilli[indice];
    birillo.setActive(true);
    // Old tweens go first, or they would overwrite the new place; the new ones start afterwards,
    // or they would be cancelled too.
    VelmoTween::Cancella(birillo);
    birillo.setRotation(Quat::identity()).setPosition(casa + Vec3::up() * kDropHeight);
    VelmoTween::Muovi(birillo, casa, kPinTime);
    ScalaBirillo(indice, 1);
}

void ControllerBowling::ScalaBirillo(std::size_t indice, float scala) {
    VelmoTween::Scala(birilli[indice], scala, kPinTime);
    VelmoTween::Scala(ombreBirilli[indice]->ombraMesh->node(), scala, kPinTime);
}

void ControllerBowling::PrendiBirilli() {
    birilli = containerBirilli->children();
    ombreBirilli.clear();
    for (const Ref<Node>& ombra : containerOmbreBirilli->children())
        ombreBirilli.push_back(ombra->get<OmbraDeformabile>());
}

void ControllerBowling::PosizionaBirilliEditor() {
    const Vec3 destra{distanzaBirilli / 2, 0, distanzaBirilliVerticale};
    const Vec3 sinistra = destra.withX(-destra.x);
    // For pins 1 to 9: the pin in front, and the way from it.
    const std::array<std::pair<std::size_t, Vec3>, kNumeroBirilli - 1> passi{{{0, destra},
                                                                              {0, sinistra},
                                                                              {1, destra},
                                                                              {1, sinistra},
                                                                              {2, sinistra},
                                                                              {3, destra},
                                                                              {3, sinistra},
                                                                              {5, sinistra},
                                                                              {5, destra}}};
    std::size_t indice = 0;
    // The pin in front has a lower index, so it is already placed. Index 4 goes right, then left,
    // from the head pin: the same x, two rows back. `at` throws if the rack holds fewer than ten
    // pins.
    for (const auto& [davanti, passo] : passi)
        birilli.at(++indice)->setPosition(birilli.at(davanti)->position() + passo);
}

}  // namespace brenvale::bowling
