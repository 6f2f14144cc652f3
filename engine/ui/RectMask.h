#pragma once

#include "engine/scene/Component.h"

namespace brenvale {

/// While enabled, cuts the graphics of its node and all below it, and their pointers, to the upright box
/// round its rectangle. Graphics wholly outside are not drawn at all.
class RectMask final : public Component {
public:
    void onAttach() override;
};

}  // namespace brenvale
