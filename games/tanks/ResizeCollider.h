#pragma once

#include "engine/physics3d/BoxCollider3D.h"
#include "engine/scene/Node.h"

namespace brenvale::tanks {

/// Sizes a flat box to part of the rectangle between two markers, once they have had a frame to settle.
class ResizeCollider : public Component {
public:
    /// The box that it fits between the two corners.
    Ref<BoxCollider3D> boxCollider;
    Ref<Node> verticeAltoSinistra;
    Ref<Node> verticeBassoDestra;

    void onFirstFrame() override { startRoutine(Ridimensiona()); }

private:
    Routine Ridimensiona() const;
};

}  // namespace brenvale::tanks
