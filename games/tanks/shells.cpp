/*
 * Builds one side's pool of shells. The recipe given to the pool dresses a copy and ties it to
 * what the pool's shells share: two corner markers that bound the flight, and a single puff that
 * is moved to wherever a shell strikes.
 */
#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "app/content/Layers.h"
#include "app/content/kit/poolOf.h"
#include "app/content/kit/shadows.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "games/tanks/Content.h"
#include "games/tanks/ProiettileTank.h"
#include "games/tanks/effects.h"
#include "games/tanks/layout.h"
#include "games/tanks/parts.h"

namespace brenvale::tanks {
namespace {

// Crossing the field's diagonal, about 25.2 units, takes 2.8 seconds at speed 9, so a gun firing
// at the default 0.8 seconds has at most four in flight.
constexpr int kShellsInPool = 5;
constexpr int kShellOrder = Order::kPiece + 10;

Ref<ProiettileTank> shell(Node& node, Giocatore side) {
    node.tagged(kShellTag).onLayer(bySide(side, Layers::kRosso, Layers::kBlu));
    picture(node, bySide(side, art::shellRed, art::shellBlue), kShellOrder);
    roundShadow(node, kShellRadius * 1.2F, 0.3F);
    node.add<CircleCollider2D>(kShellRadius)->setTrigger();
    // At 9 units a second, 0.16 seconds of trail is about 1.4 units long. It starts as wide as the
    // shell and lies one order beneath it.
    node.add<TrailRenderer>()
        ->setLifetime(0.16F)
        .setWidths(2 * kShellRadius, 0.05F)
        .setColors(colorOf(side).withAlpha(0.55F), colorOf(side).withAlpha(0.1F))
        .setOrder(kShellOrder - 1);

    const Ref<ProiettileTank> shell = node.add<ProiettileTank>();
    shell->velocita = kShellSpeed;
    shell->suonoProiettileRotto = sound::clash;
    return shell;
}

void showImpact(ParticleEmitter& puff, Vec3 place) {
    // Move first, or the burst would appear at the previous impact.
    puff.node().setPosition(place);
    puff.emit(puff.style.burst);
    Play(sound::thud);
}

}  // namespace

Ref<PoolSystem> shells(Node& root, Giocatore side) {
    Node& node = root.child("Shells");
    const Ref<Node> upperRight = node.child("Corner").at({kField / 2, 1});
    const Ref<Node> lowerLeft = node.child("Corner").at({-kField / 2, -1});
    const Ref<ParticleEmitter> puff = impactPuff(node);

    // Captured by value, because the impact handler runs long after this function's locals are
    // gone.
    const Tree loaded = [=](Node& copy) {
        const Ref<ProiettileTank> made = shell(copy, side);
        made->limiteAltoDestra = upperRight;
        made->limiteBassoSinistra = lowerLeft;
        made->eventoImpatto.bind(puff, [puff](Vec3 place) { showImpact(*puff, place); });
    };
    return poolOf(node, "Shell", loaded, kShellsInPool);
}

}  // namespace brenvale::tanks
