/*
 * Runs two separate spawn timers, one for fish and one for the jellyfish, and sends the swimmers
 * over the pond on random crossings. When a timer is due, onFrame calls its spawn method, which
 * gives up if no swimmer is free. Otherwise EstraiTraversata draws a start, a heading and an end
 * point, which Resetta or Spawna hands to the swimmer. Points come back through Punto and count
 * until the match is won.
 */
#include "games/fishing/ControllerFishing.h"

#include "VelmoFramework/Scripts/foundations/ValoriCasuali.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "engine/math/Random.h"
#include "games/fishing/Medusa.h"
#include "games/fishing/Pesce.h"

namespace brenvale::fishing {
namespace {

constexpr float kLimitsDelay = 0.1F;
constexpr float kHalfStream = 3;  // Crossings keep this close to the middle line.
constexpr float kRunOut = 2;      // And end this far past the other edge.

/// Runs a timer; when its wait is over, draws the next one and gives true.
bool isDue(float& timer, float& wait, Vec2 waitRange) {
    timer += Time::delta();
    if (timer < wait) return false;
    // The next wait is drawn even if the spawn then finds nothing free, so a missed turn is not
    // made up for.
    wait = VelmoFramework::Random(waitRange);
    // Back to zero, not less the wait: one long frame gives one spawn at most.
    timer = 0;
    return true;
}

}  // namespace

void ControllerFishing::Avvio() {
    ControllerLivello::Avvio();
    VelmoTween::DelayedCall(node(), callback(this, &ControllerFishing::AttivaLimiti), kLimitsDelay);
    // A wait left at its initial 0 would make the first check of its timer due at once.
    sogliaTimerPesce = VelmoFramework::Random(sogliaTimerPesceLimiti);
    sogliaTimerMedusa = VelmoFramework::Random(sogliaTimerMedusaLimiti);
    cannaBlu->CPU = CPU;
}

void ControllerFishing::AttivaLimiti() {
    limitiCampo.Aggiorna();
    inizializzato = true;
}

void ControllerFishing::onFrame() {
    if (isDue(timerSpawnPesce, sogliaTimerPesce, sogliaTimerPesceLimiti)) SpawnaPesce();
    if (isDue(timerSpawnMedusa, sogliaTimerMedusa, sogliaTimerMedusaLimiti)) SpawnaMedusa();
}

void ControllerFishing::Punto(Giocatore giocatore) {
    if (!vinto) AumentaPunteggioGiocatore(giocatore);
}

void ControllerFishing::SpawnaPesce() {
    if (!poolPesci->GetItemDisponibile()) return;
    const auto [partenza, rotta, puntoDiMorte] = EstraiTraversata();
    // The fish swims along its up axis, so it is turned to its heading, and Resetta reads the
    // position that Istanzia gave it.
    poolPesci->Istanzia(partenza)->setUp(rotta).get<Pesce>()->Resetta(rotta, puntoDiMorte);
}

void ControllerFishing::SpawnaMedusa() {
    if (medusa->node().isActive()) return;
    const auto [partenza, rotta, puntoDiMorte] = EstraiTraversata();
    medusa->Spawna(partenza, rotta, puntoDiMorte);
}

Traversata ControllerFishing::EstraiTraversata() const {
    const bool versoDestra = Random::value() < 0.5F;
    const Vec3 rotta = versoDestra ? Vec3::right() : Vec3::left();
    const Vec3 entrata = (versoDestra ? spawnPesciSinistra : spawnPesciDestra)->position();
    const Vec3 uscita = (versoDestra ? spawnPesciDestra : spawnPesciSinistra)->position();
    // With spawn nodes at x = -14 and 14, a swimmer heading right starts at -14, with y in -3..3,
    // and leaves past 14 + 2 = 16. Heading left, it goes from 14 to -16.
    return {entrata.withY(Random::range(-kHalfStream, kHalfStream)), rotta, uscita + rotta * kRunOut};
}

}  // namespace brenvale::fishing
