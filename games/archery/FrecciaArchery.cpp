/*
 * Moves a shot arrow along a straight line with a tween, gives its side to the targets that it
 * touches, and reports to the bow when the flight is over.
 */
#include "games/archery/FrecciaArchery.h"

#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Contact2D.h"
#include "games/archery/ArcoArchery.h"
#include "games/archery/BersaglioArchery.h"

namespace brenvale::archery {

void FrecciaArchery::Lancia(float durata) {
    // Fixed here from the arrow's up axis, so it must already point the right way: turning it
    // later does not bend the flight.
    const Vec3 arrivo = node().position() + node().up() * distanza;
    VelmoTween::Muovi(node(), arrivo, durata)
        ->SetCurvaAnimazione(curvaSparo)
        .SetRunOnFixedUpdate()
        .SetOnComplete(this, &FrecciaArchery::Disattiva);
}

void FrecciaArchery::Disattiva() {
    if (owner) owner->FrecciaConclusa();
    node().setActive(false);
    node().setLocalScale({});
}

void FrecciaArchery::ImpostaDirezione(Vec3 direzione) {
    node().setRotation(Quat::lookRotation(Vec3::forward(), direzione));
}

void FrecciaArchery::onTriggerBegin2D(const Contact2D& contact) {
    if (const Ref<BersaglioArchery> bersaglio = contact.collider->node().get<BersaglioArchery>())
        bersaglio->Colpito(giocatore);
}

}  // namespace brenvale::archery
