/*
 * Steers a fish across the pond, after a hook and into a net. Until it is caught, each frame picks
 * a heading, turns the fish towards it, swims it along its up axis and hides it past its end
 * point. The touch of a tagged net sets isPescato, which stops all that and leaves the movement to
 * a tween, and Arrivato then scores and hides the fish. Resetta has to run for each crossing,
 * since it clears the catch and turns the collider on again.
 */
#include "games/fishing/Pesce.h"

#include <algorithm>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/foundations/Numeri.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "engine/math/Random.h"
#include "engine/physics2d/Contact2D.h"

namespace brenvale::fishing {
namespace {

constexpr float kOutOfReach = 1000;
constexpr float kNibbleDistance = 0.2F;  // Closer to the hook than this, a fish slows down.
constexpr float kPitchSpread = 0.1F;
constexpr float kHaulDelay = 0.2F;
constexpr float kHaulSeconds = 1;

}  // namespace

void Pesce::onFirstFrame() {
    // Saved before AggiornaPendoli overwrites the rates for the first time; afterwards the values
    // they were set to would be lost.
    velocitaPendoloCorpoIniziale = pendoloCorpo->velocita;
    velocitaPendoloCodaIniziale = pendoloCoda->velocita;
}

void Pesce::Resetta(Vec3 rotta, Vec3 puntoDiMorte) {
    direzione = DirezioneDi(rotta);
    direzioneIniziale = rotta;
    coordinataDiMorte = puntoDiMorte;
    velocitaIdle = Random::range(velocitaIdleMinima, velocitaIdleMassima);
    isPescato = false;
    isAmmaliato = false;
    // Without this the first frame would take the jump from the old place for speed, and the fish
    // would wiggle wildly.
    posizioneLastFrame = node().position();
    velocita = 0;
    collisore->setEnabled(true);
}

void Pesce::onFrame() {
    if (isPescato) return;
    const Quat voluta = Quat::fromTo(Vec3::up(), ScegliRotta());
    // Turns by a share of the angle that is left: at a rate of 7 and a frame of 0.02 s, 0.14 of
    // it. The turn therefore slows as it nears the heading.
    node().setRotation(slerp(node().rotation(), voluta, Time::delta() * velocitaLerpRotazione));
    // It swims the way it points, not straight at the hook, so a change of heading becomes a
    // curve.
    node().moveBy(node().up() * (velocitaIdle + velocitaInseguimento) * Time::delta());
    AggiornaPendoli();
    if (HaSuperato(node().position(), direzione, coordinataDiMorte)) node().setActive(false);
}

Vec3 Pesce::ScegliRotta() {
    const float dalRosso = DistanzaDaAmo(Giocatore::ROSSO);
    const float dalBlu = DistanzaDaAmo(Giocatore::BLU);
    const float distanza = std::min(dalRosso, dalBlu);
    isAmmaliato = distanza <= sogliaPresoDallaCanna;
    if (!isAmmaliato) {
        velocitaInseguimento = 0;
        return direzioneIniziale;
    }
    // At equal distances red wins, as blue needs the strictly shorter one.
    ammaliatore = dalBlu < dalRosso ? Giocatore::BLU : Giocatore::ROSSO;
    // The further the hook, the faster the chase. With a reach of 1.9 and a maximum of 2.4, a hook
    // 1.05 away adds 0.85 / 1.7 * 2.4 = 1.2, and one at 0.2 adds nothing.
    velocitaInseguimento = VelmoFramework::Remap(distanza, kNibbleDistance, sogliaPresoDallaCanna, 0,
                                                 velocitaInseguimentoMassima);
    return VersoAmo(ammaliatore);
}

void Pesce::AggiornaPendoli() {
    velocita = distance(posizioneLastFrame, node().position());
    posizioneLastFrame = node().position();
    const float ritmo = velocita / velocitaMassimaAnimazionePendolo;
    // Unclamped, so a fast fish may swing quicker than its saved rate. With a minimum of 1 and a
    // saved rate of 3, a ritmo of 0.5 gives 2 and one of 1.5 gives 4.
    pendoloCorpo->velocita = lerpUnclamped(velocitaPendoloCorpoMinima, velocitaPendoloCorpoIniziale, ritmo);
    pendoloCoda->velocita = lerpUnclamped(velocitaPendoloCodaMinima, velocitaPendoloCodaIniziale, ritmo);
}

void Pesce::onTriggerBegin2D(const Contact2D& contact) {
    const Node& altro = contact.collider->node();
    if (altro.hasTag(kTagReteRossa)) Pescato(Giocatore::ROSSO);
    if (altro.hasTag(kTagReteBlu)) Pescato(Giocatore::BLU);
}

void Pesce::Pescato(Giocatore giocatore) {
    isPescato = true;
    // With the collider off, the fish cannot be caught a second time, and scored twice, during its
    // haul.
    collisore->setEnabled(false);
    Play(suonoPreso, 1, kPitchSpread);
    VelmoTween::Punch(node());
    // Only y changes, so the fish is hauled straight to the level of the rod's tip, which is read
    // once, here.
    VelmoTween::Muovi(node(), node().position().withY(CannaDi(giocatore)->Punta().y), kHaulSeconds)
        ->SetCurvaAnimazione(TipoCurvaAnimazione::Logaritmica)
        .SetDelay(kHaulDelay)
        .SetOnComplete(callback(this, &Pesce::Arrivato, giocatore));
}

void Pesce::Arrivato(Giocatore giocatore) {
    CannaDi(giocatore)->Punto();
    node().setActive(false);
}

Ref<CannaDaPesca> Pesce::CannaDi(Giocatore giocatore) const {
    return IsRosso(giocatore) ? cannaDaPescaRossa : cannaDaPescaBlu;
}

Vec2 Pesce::VersoAmo(Giocatore giocatore) const {
    // Depth is dropped, so only the distance in the plane of the pond counts.
    return (CannaDi(giocatore)->amo->position() - node().position()).xy();
}

float Pesce::DistanzaDaAmo(Giocatore giocatore) const {
    // A hook in the middle of a cast must not lure. 1000 is far beyond the reach, so the fish
    // takes the other hook or its first heading.
    return CannaDi(giocatore)->isLanciando ? kOutOfReach : VersoAmo(giocatore).length();
}

}  // namespace brenvale::fishing
