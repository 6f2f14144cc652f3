#pragma once

#include "engine/render/ParticleEmitter.h"

// Each adds a child with an emitter.
namespace brenvale::tanks {

/// It starts with a rate of 0.
Ref<ParticleEmitter> damageSmoke(Node& parent);
Ref<ParticleEmitter> trackDust(Node& parent);
/// Along the parent's up axis.
Ref<ParticleEmitter> muzzleFlash(Node& parent);
Ref<ParticleEmitter> impactPuff(Node& parent);
Ref<ParticleEmitter> hitSparks(Node& parent);
Ref<ParticleEmitter> finalBlast(Node& parent);

}  // namespace brenvale::tanks
