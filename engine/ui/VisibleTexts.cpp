#include "engine/ui/VisibleTexts.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiText.h"
#include "engine/ui/internal/GraphicWalk.h"

namespace brenvale {
namespace {

constexpr float kFaintestAlpha = 0.02f;

bool shows(const Component& label, const std::string& text, float alpha) {
    const Vec3 scale = label.node().worldScale();
    return label.isEnabled() && !text.empty() && alpha >= kFaintestAlpha && scale.x * scale.y != 0;
}

void addWorldTexts(const Camera& camera, std::vector<VisibleText>& found) {
    for (const Ref<WorldText>& label : world().findAll<WorldText>()) {
        if (!shows(*label, label->text(), label->color().a) ||
            !camera.layerMask().contains(label->node().layer()))
            continue;
        const Vec3 middle = camera.worldToViewport(label->bounds().center());
        if (middle.z > 0 && Rect{0, 0, 1, 1}.contains(middle.xy()))
            found.push_back({label->plainText(), middle.xy()});
    }
}

void addUiTexts(const Canvas& canvas, std::vector<VisibleText>& found) {
    GraphicWalk::run(canvas, [&found](const Graphic& graphic, const GraphicContext& context) {
        const auto* label = dynamic_cast<const UiText*>(&graphic);
        if (label == nullptr || !shows(*label, label->text(), label->color().a * context.alpha)) return;
        const Vec2 middle = label->node().toWorld(label->layout().bounds.center()).xy();
        if (context.window().contains(middle))
            found.push_back({label->plainText(), {middle.x / Screen::size().x, middle.y / Screen::size().y}});
    });
}

}  // namespace

std::vector<VisibleText> visibleTexts() {
    std::vector<VisibleText> found;
    if (const Ref<Camera> camera = Camera::main()) addWorldTexts(*camera, found);
    for (const Ref<Canvas>& layer : EventSystem::current().layers()) addUiTexts(*layer, found);
    return found;
}

}  // namespace brenvale
