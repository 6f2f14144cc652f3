#pragma once

#include "engine/render/ParticleEmitter.h"

namespace brenvale::fishing {

/// A child that throws up drops and sends out rings at each play.
Ref<ParticleEmitter> splash(Node& parent);

}  // namespace brenvale::fishing
