/*
 * Collects the middles of texts in painting order and lowers their alpha as later graphics are
 * painted over them. World labels go in first, since the canvases paint above them; GraphicWalk
 * then supplies the interface graphics with their inherited alpha and clip, and PaintProbe tells
 * how opaque a cover is at a text's middle. Texts that keep enough alpha are returned.
 */
#include "engine/ui/VisibleTexts.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiText.h"
#include "engine/ui/internal/GraphicWalk.h"
#include "engine/ui/internal/PaintProbe.h"

namespace brenvale {
namespace {

constexpr float kFaintestAlpha = 0.02f;

bool shows(const Component& label, const std::string& text) {
    const Vec3 scale = label.node().worldScale();
    return label.isEnabled() && !text.empty() && scale.x * scale.y != 0;
}

/// Goes through the screen in painting order, dimming the texts found so far by what is painted over them.
class TextFinder {
public:
    void addWorld(const Camera& camera) {
        for (const Ref<WorldText>& label : world().findAll<WorldText>()) {
            if (!shows(*label, label->text()) || !camera.layerMask().contains(label->node().layer()))
                continue;
            const Vec3 middle = camera.worldToViewport(label->bounds().center());
            // A positive depth keeps out labels behind the camera, which could still project into
            // the unit square.
            if (middle.z > 0 && Rect{0, 0, 1, 1}.contains(middle.xy()))
                found_.push_back({label->plainText(), scale(middle.xy(), Screen::size()), label->color().a});
        }
    }

    void addCanvas(const Canvas& canvas) {
        GraphicWalk::run(canvas, [this](const Graphic& graphic, const GraphicContext& context) {
            // A UiText is recorded but never dims another text, not even one that it overlaps.
            if (const auto* label = dynamic_cast<const UiText*>(&graphic)) {
                addLabel(*label, context);
            } else {
                cover(graphic, context);
            }
        });
    }

    std::vector<VisibleText> visible() const {
        std::vector<VisibleText> texts;
        for (const Found& each : found_) {
            // Back from pixels to shares of the screen: 540 of 1080 gives 0.5.
            const Vec2 position{each.pixel.x / Screen::size().x, each.pixel.y / Screen::size().y};
            if (each.alpha >= kFaintestAlpha) texts.push_back({each.text, position});
        }
        return texts;
    }

private:
    struct Found {
        std::string text;
        Vec2 pixel;
        float alpha = 1;
    };

    void addLabel(const UiText& label, const GraphicContext& context) {
        if (!shows(label, label.text())) return;
        // The middle of the laid-out text, not of its rectangle, which may be far larger.
        const Vec2 middle = label.node().toWorld(label.layout().bounds.center()).xy();
        if (context.window().contains(middle))
            found_.push_back({label.plainText(), middle, label.color().a * context.alpha});
    }

    void cover(const Graphic& graphic, const GraphicContext& context) {
        DrawList paint;
        graphic.draw(paint, graphic.color().withAlpha(graphic.color().a * context.alpha));
        // Later texts are not in the list yet, so paint beneath them leaves them alone. An alpha
        // of 1 under covers of 0.75 and 0.95 falls to 0.25 and then 0.0125, below the limit.
        for (Found& each : found_) {
            if (each.alpha >= kFaintestAlpha && context.window().contains(each.pixel))
                each.alpha *= 1 - probe_.opacityAt(paint, each.pixel);
        }
    }

    std::vector<Found> found_;
    PaintProbe probe_;
};

}  // namespace

std::vector<VisibleText> visibleTexts() {
    TextFinder finder;
    if (const Ref<Camera> camera = Camera::main()) finder.addWorld(*camera);
    for (const Ref<Canvas>& layer : EventSystem::current().layers()) finder.addCanvas(*layer);
    return finder.visible();
}

}  // namespace brenvale
