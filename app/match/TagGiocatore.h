#pragma once

#include "engine/scene/Component.h"

namespace brenvale {

/// Markers for a node that belongs to one side.
class TagRosso : public Component {};
class TagBlu : public Component {};

}  // namespace brenvale
