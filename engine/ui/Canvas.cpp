/*
 * Sizes and places a canvas on the screen, converts points between viewport, canvas and nodes
 * below, and draws the graphics as a layer. An outer canvas is fitted again before each drawing,
 * so its pose follows the screen, while a nested one keeps its own place. Canvases enter the event
 * system's list here, and their order in it settles ties between equal orders.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/internal/GraphicWalk.h"

namespace brenvale {
namespace {

// Gives the local scale that yields worldScale under the parent: for 0.5 under a parent scaled by
// 2 it is 0.25. A parent scale near zero counts as 1, to avoid dividing by it.
Vec3 scaleUnder(Ref<Node> parent, float worldScale) {
    const Vec3 outer = parent ? parent->worldScale() : Vec3::one();
    const auto undo = [=](float scale) { return worldScale / (std::abs(scale) > kTinyLength ? scale : 1); };
    return {undo(outer.x), undo(outer.y), undo(outer.z)};
}

}  // namespace

Canvas& Canvas::setOrder(int order) {
    order_ = order;
    return *this;
}

float Canvas::pixelsPerUnit() {
    return std::min(Screen::size().x / kReferenceSize.x, Screen::size().y / kReferenceSize.y);
}

Vec2 Canvas::screenSize() {
    // Products and quotients of whole numbers in double, each rounded once: one ratio gives one result.
    const double width = Screen::width();
    const double height = Screen::height();
    const double across = kReferenceSize.x;
    const double up = kReferenceSize.y;
    // Cross-multiplied, this compares the aspect ratios. A screen of 1440 x 3200 is the narrower
    // one, so the width stays 1080 and the height becomes 1080 * 3200 / 1440 = 2400.
    if (width * up <= height * across) return {kReferenceSize.x, static_cast<float>(across * height / width)};
    return {static_cast<float>(up * width / height), kReferenceSize.y};
}

Vec2 Canvas::viewportToLocal(Vec2 viewport) const {
    if (isNested()) return rect_->screenToLocal(scale(viewport, Screen::size()));
    return rect_->area().min() + scale(viewport, rect_->size());
}

Vec2 Canvas::localToViewport(Vec2 local) const {
    if (isNested()) {
        const Vec2 pixel = node().toWorld(local).xy();
        return {pixel.x / Screen::size().x, pixel.y / Screen::size().y};
    }
    const Vec2 share = local - rect_->area().min();
    return {share.x / rect_->size().x, share.y / rect_->size().y};
}

Vec3 Canvas::positionOf(const Node& below) const {
    Vec3 point;
    // Each step applies one node's scale, rotation and position, in that order, and stops before
    // the canvas's own pose.
    for (const Node* each = &below; each != nullptr && each != &node(); each = each->parent().get())
        point = each->localPosition() + each->localRotation() * scale(point, each->localScale());
    return point;
}

void Canvas::place(Node& below, Vec3 point) const {
    const Ref<Node> parent = below.parent();
    below.setLocalPosition(parent ? intoSpaceOf(*parent, point) : point);
}

// The reverse of positionOf: the recursion reaches the canvas first, then each node on the way
// down undoes its position, rotation and scale.
Vec3 Canvas::intoSpaceOf(const Node& below, Vec3 point) const {
    if (&below == &node() || !below.parent()) return point;
    const Vec3 turned =
        below.localRotation().inverse() * (intoSpaceOf(*below.parent(), point) - below.localPosition());
    const Vec3 size = below.localScale();
    return {turned.x / size.x, turned.y / size.y, turned.z / size.z};
}

bool Canvas::isNested() const {
    const Ref<Node> parent = node().parent();
    return parent && parent->getAbove<Canvas>();
}

void Canvas::fitScreen() {
    if (isNested()) return;
    rect_->setSize(screenSize());
    node().setLocalScale(scaleUnder(node().parent(), pixelsPerUnit()));
    node().setRotation({}).setPosition(Screen::size() / 2);
}

void Canvas::drawOverlay(DrawList& list) {
    // A nested canvas without an order is drawn by the walk of the canvas above it.
    if (!isLayer()) return;
    fitScreen();
    GraphicWalk::run(*this, [&list](const Graphic& graphic, const GraphicContext& context) {
        const Color color = graphic.color().withAlpha(graphic.color().a * context.alpha);
        if (color.a <= 0 || !context.window().overlaps(graphic.rect().screenBounds(graphic.paintedArea())))
            return;
        list.setClip(context.clip);
        graphic.draw(list, color);
    });
    // Otherwise the last graphic's clip would hold for whatever is drawn next.
    list.setClip(std::nullopt);
}

void Canvas::onAttach() {
    // Asked before require makes a rectangle, so that one already laid out is not overwritten by
    // fill.
    const bool isPlaced = static_cast<bool>(node().get<UiRect>());
    rect_ = node().require<UiRect>();
    rect_->canvas_ = this;
    if (!isPlaced && isNested()) rect_->fill();
    fitScreen();
    EventSystem::current().canvases_.emplace_back(this);
}

void Canvas::onEnable() {
    ScreenOverlay::onEnable();
    fitScreen();
    // Among equal orders the last enabled is drawn on top, so it must get the pointers first.
    std::vector<Ref<Canvas>>& canvases = EventSystem::current().canvases_;
    // onAttach has already listed the canvas, so it is moved to the end and not entered twice.
    std::erase(canvases, Ref(this));
    canvases.emplace_back(this);
}

}  // namespace brenvale
