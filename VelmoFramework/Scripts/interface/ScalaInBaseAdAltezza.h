#pragma once

#include <vector>

#include "VelmoFramework/Scripts/foundations/Enumerazioni.h"
#include "VelmoFramework/Scripts/foundations/EventoWrapped.h"
#include "VelmoFramework/Scripts/tween/CurvaAnimazione.h"
#include "engine/scene/Component.h"

namespace brenvale {

/// Scales its node evenly by its world coordinate on one axis. Outside every interval the scale stays.
class ScalaInBaseAdAltezza : public Component {
public:
    /// The ends are included, and may come in either order.
    struct IntervalloScala {
        float coordinataA = 0;
        float scalaA = 1;
        float coordinataB = 10;
        float scalaB = 2;
        Curve curvaScala = CurvaAnimazione::Lineare();
        /// Late in each frame spent inside, with the place between the ends, 0 to 1.
        EventoWrappedFloat eventoOnUpdate{};
    };

    Asse asse = Asse::Y;
    /// Where they overlap all raise their event, and the last sets the scale.
    std::vector<IntervalloScala> intervalli;

    float PrendiCoordinata() const;
    IntervalloScala& AggiungiElemento() { return intervalli.emplace_back(); }
    /// As of the last late step.
    float coordinataAttuale() const { return coordinataAttuale_; }

    void onAttach() override { AggiungiElemento(); }
    void onLateFrame() override;

private:
    void Applica(const IntervalloScala& intervallo) const;

    float coordinataAttuale_ = 0;
};

}  // namespace brenvale
