#pragma once

#include "engine/animation/Clip.h"
#include "engine/render/ParticleEmitter.h"

namespace brenvale::fishing {

/// Plays the clip round and round while the node shows.
void loop(Node& node, Clip clip);

/// A child that throws up drops and sends out rings at each play.
Ref<ParticleEmitter> splash(Node& parent);

}  // namespace brenvale::fishing
