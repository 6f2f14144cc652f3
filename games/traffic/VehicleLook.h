#pragma once

#include <array>

#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "games/traffic/OstacoloTraffico.h"

namespace brenvale::traffic {

/// The node below each of a vehicle's types that holds its pictures.
inline constexpr const char* kBodyName = "Body";

/// Dresses a traffic vehicle: a new coat of paint on the family car each time it comes back onto the road,
/// and a tumble into the sea once it is past the broken edge.
class VehicleLook : public Component {
public:
    /// The vehicle that it dresses.
    Ref<OstacoloTraffico> ostacolo;
    /// The family car's body, which takes the paint.
    Ref<SpriteRenderer> paint;
    /// Each type's shut eyes, drawn over its face.
    std::array<Ref<Node>, 3> lids;
    /// Seconds between blinks, and how far this vehicle's clock runs ahead of the match's.
    float blinkPeriod = 3;
    float blinkOffset = 0;

    void onFrame() override;

private:
    void Repaint();
    /// Shrinks and turns the shown vehicle by how far it is past the edge.
    void Tumble(float past) const;

    RandomStream random_;
    float lastX_ = kInfinity;
};

}  // namespace brenvale::traffic
