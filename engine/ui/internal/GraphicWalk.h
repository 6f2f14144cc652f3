#pragma once

#include <functional>
#include <optional>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace brenvale {

/// What the groups and masks above a graphic do to it.
struct GraphicContext {
    float alpha = 1;
    bool blocksPointers = true;
    /// In screen pixels.
    std::optional<Rect> clip;

    /// The part of the screen in which the graphic can show.
    Rect window() const;
};

/// Visits the enabled graphics of a canvas in painting order. Drawing, hit tests and the list of visible
/// texts share it, so that they cannot disagree.
class GraphicWalk {
public:
    using Visitor = std::function<void(const Graphic&, const GraphicContext&)>;

    static void run(const Canvas& canvas, const Visitor& visitor);

private:
    /// False when a disabled canvas hides the node.
    static bool inherit(Ref<Node> node, GraphicContext& context);
    static bool apply(const UiRect& rect, GraphicContext& context);
    static void descend(const Node& node, const Canvas& layer, GraphicContext context,
                        const Visitor& visitor);
};

}  // namespace brenvale
