#pragma once

#include <vector>

#include "engine/content/Sprite.h"
#include "engine/math/Quat.h"
#include "engine/render/Renderer.h"

namespace brenvale::paint {

/// Stamps a picture all along the way that its node has come, for a camera that keeps what it sees. Each
/// stamp shows for one frame, so a node at rest costs nothing and a fast one leaves no gaps.
///
/// The two rollers stamp in alternate frames. Then neither always paints over the other, and the part of the
/// canvas to be redrawn is a patch round one roller, not all the floor between the two.
class Dabs : public RendererOf<Dabs> {
public:
    Dabs(Sprite stamp, bool goesFirst) : stamp_(stamp), hasTurn_(!goesFirst) {}

    Bounds bounds() const override;
    void draw(DrawList& list, const View& view) const override;

    void onFirstFrame() override { last_ = pose(); }
    void onLateFrame() override;

private:
    struct Pose {
        /// Where a dab lies, how it is turned, and its size.
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    Pose pose() const;
    float travelTo(const Pose& next) const;

    Sprite stamp_;
    bool hasTurn_;
    Pose last_;
    std::vector<Pose> dabs_;
};

}  // namespace brenvale::paint
