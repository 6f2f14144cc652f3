/*
 * Walks a canvas's node tree depth first and hands its enabled graphics to a visitor, with the
 * alpha, pointer blocking and clip that groups and masks impose on them. It first gathers what the
 * canvas's ancestors contribute, then goes down, adding a rectangle's own share before its
 * graphics are visited.
 */
#include "engine/ui/internal/GraphicWalk.h"

#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/RectMask.h"

namespace brenvale {
namespace {

Rect intersection(Rect a, Rect b) {
    const Vec2 low{std::max(a.x, b.x), std::max(a.y, b.y)};
    const Vec2 high{std::min(a.xMax(), b.xMax()), std::min(a.yMax(), b.yMax())};
    return high.x > low.x && high.y > low.y ? Rect::fromMinMax(low, high) : Rect{};
}

}  // namespace

Rect GraphicContext::window() const {
    return clip ? *clip : Rect::fromMinMax({}, Screen::size());
}

void GraphicWalk::run(const Canvas& canvas, const Visitor& visitor) {
    GraphicContext context;
    if (inherit(canvas.node().parent(), context)) descend(canvas.node(), canvas, context, visitor);
}

bool GraphicWalk::inherit(Ref<Node> node, GraphicContext& context) {
    for (; node; node = node->parent()) {
        const Ref<UiRect> rect = node->get<UiRect>();
        if (rect && !apply(*rect, context)) return false;
    }
    return true;
}

bool GraphicWalk::apply(const UiRect& rect, GraphicContext& context) {
    if (rect.group_ && rect.group_->isEnabled()) {
        context.alpha *= rect.group_->alpha();
        context.blocksPointers = context.blocksPointers && rect.group_->blocksPointers();
    }
    // An empty intersection is still stored as a clip and hides what is below; having no clip
    // would mean the whole screen.
    if (rect.mask_ && rect.mask_->isEnabled())
        context.clip = intersection(context.window(), rect.screenBounds());
    return !rect.canvas_ || rect.canvas_->isEnabled();
}

// The context is passed by value, so what one child's groups and masks do never reaches its
// siblings.
void GraphicWalk::descend(const Node& node, const Canvas& layer, GraphicContext context,
                          const Visitor& visitor) {
    if (!node.isActiveInScene()) return;
    if (const Ref<UiRect> rect = node.get<UiRect>()) {
        const Canvas* canvas = rect->canvas_.get();
        // A nested layer is skipped with its subtree; a run of its own picks up these ancestors
        // through inherit.
        if (canvas != nullptr && canvas != &layer && canvas->isLayer()) return;
        if (!apply(*rect, context)) return;
        for (const Ref<Graphic>& graphic : rect->graphics_) {
            if (graphic && graphic->isEnabled()) visitor(*graphic, context);
        }
    }
    for (int i = 0; i < node.childCount(); ++i) descend(node.childAt(i), layer, context, visitor);
}

}  // namespace brenvale
