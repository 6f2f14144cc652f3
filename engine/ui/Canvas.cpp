#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/internal/GraphicWalk.h"

namespace brenvale {
namespace {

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

bool Canvas::isNested() const {
    const Ref<Node> parent = node().parent();
    return parent && parent->getAbove<Canvas>();
}

void Canvas::fitScreen() {
    if (isNested()) return;
    rect_->setSize(Screen::size() / pixelsPerUnit());
    node().setLocalScale(scaleUnder(node().parent(), pixelsPerUnit()));
    node().setRotation({}).setPosition(Screen::size() / 2);
}

void Canvas::drawOverlay(DrawList& list) {
    if (!isLayer()) return;
    fitScreen();
    GraphicWalk::run(*this, [&list](const Graphic& graphic, const GraphicContext& context) {
        const Color color = graphic.color().withAlpha(graphic.color().a * context.alpha);
        if (color.a <= 0 || !context.window().overlaps(graphic.rect().screenBounds(graphic.paintedArea())))
            return;
        list.setClip(context.clip);
        graphic.draw(list, color);
    });
    list.setClip(std::nullopt);
}

void Canvas::onAttach() {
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
    std::erase(canvases, Ref(this));
    canvases.emplace_back(this);
}

}  // namespace brenvale
