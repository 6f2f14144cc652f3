#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace brenvale {

/// Looks along its node's forward axis and draws what it sees on the screen or into a render texture. The
/// node's scale is ignored. A new camera is orthographic, of size 5.
///
/// Screen points are pixels from the lower left corner and viewport points run from 0 to 1. The z of both
/// is the distance in front of the camera, in world units.
class Camera : public Component {
public:
    /// The tag that marks the main camera among several.
    static constexpr const char* kMainTag = "MainCamera";

    /// Of the enabled cameras that draw on the screen, the one enabled last among those tagged as main, or
    /// among all if none is. Empty if there is no such camera.
    static Ref<Camera> main();

    bool isOrthographic() const { return orthographic_; }
    /// Makes the camera orthographic; the size is half the height of the view.
    Camera& setOrthographic(float size);
    /// Makes the camera a perspective one; the angle is vertical, in degrees.
    Camera& setPerspective(float fieldOfView);

    /// These two leave the kind of projection alone.
    float orthographicSize() const { return orthographicSize_; }
    Camera& setOrthographicSize(float size);
    float fieldOfView() const { return fieldOfView_; }
    Camera& setFieldOfView(float degrees);

    float nearClip() const { return nearClip_; }
    float farClip() const { return farClip_; }
    Camera& setClipPlanes(float nearClip, float farClip);

    Color background() const { return background_; }
    Camera& setBackground(Color color);
    /// A camera that does not clear draws over earlier cameras, or over what its render texture holds.
    bool clears() const { return clears_; }
    Camera& setClears(bool clears);

    LayerMask layerMask() const { return layerMask_; }
    Camera& setLayerMask(LayerMask mask);
    /// Cameras draw from the lowest order to the highest.
    int order() const { return order_; }
    Camera& setOrder(int order);

    /// A camera with a target paints it at the end of every frame, whether or not the screen is drawn. It
    /// has no depth buffer: everything is drawn in sorting order.
    const std::shared_ptr<RenderTexture>& target() const { return target_; }
    Camera& setTarget(std::shared_ptr<RenderTexture> target);

    /// Of the target, or else of the screen.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vec3 worldToViewport(Vec3 point) const;
    Vec3 viewportToWorld(Vec3 point) const;
    Vec3 worldToScreen(Vec3 point) const;
    Vec3 screenToWorld(Vec3 point) const;
    Vec3 screenToViewport(Vec3 point) const;
    Vec3 viewportToScreen(Vec3 point) const;
    /// Rays start on the near plane; the point's z is ignored.
    Ray viewportRay(Vec3 point) const;
    Ray screenRay(Vec3 point) const;

    View view() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool orthographic_ = true;
    float orthographicSize_ = 5;
    float fieldOfView_ = 60;
    float nearClip_ = 0.3f;
    float farClip_ = 1000;
    Color background_{0, 0, 0, 1};
    bool clears_ = true;
    LayerMask layerMask_ = LayerMask::all();
    int order_ = 0;
    std::shared_ptr<RenderTexture> target_;
};

}  // namespace brenvale
