#pragma once

#include "engine/scene/Component.h"

namespace brenvale::dung_beetles {

/// A guide zone for the computer's beetle: a trigger area, and the point it heads for while it stays in it.
class WaypontStercorari : public Component {
public:
    /// The goal's node.
    Ref<Node> posizione;
};

}  // namespace brenvale::dung_beetles
