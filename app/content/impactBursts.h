#pragma once

#include "engine/scene/Node.h"

namespace brenvale {

/// The tree of the effects manager and its pool of bursts.
void impactBursts(Node& root);

}  // namespace brenvale
