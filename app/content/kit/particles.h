#pragma once

#include "app/match/Giocatore.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Node.h"

namespace brenvale {

/// Gives the node an emitter. Playing one plays those below it too, so separate effects go on separate
/// children.
Ref<ParticleEmitter> particles(Node& node, int order, ParticleStyle style);

/// Paper in the side's colours that flies every way and flutters to a stop, for `emit`.
ParticleStyle confettiOf(Giocatore side, ParticleRange lifetime, ParticleRange speed, ParticleRange size);

}  // namespace brenvale
