/*
 * Late in each frame reads the node's coordinate and lets the intervals that contain it set the
 * scale, in list order.
 */
#include "VelmoFramework/Scripts/interface/ScalaInBaseAdAltezza.h"

#include "VelmoFramework/Scripts/foundations/Numeri.h"
#include "engine/scene/Node.h"

namespace brenvale {

float ScalaInBaseAdAltezza::PrendiCoordinata() const {
    switch (asse) {
        case Asse::X: return node().position().x;
        case Asse::Y: return node().position().y;
        case Asse::Z: return node().position().z;
    }
    return 0;
}

void ScalaInBaseAdAltezza::onLateFrame() {
    // Read once, so a listener that moves the node does not affect the intervals after it.
    coordinataAttuale_ = PrendiCoordinata();
    // By index, because a listener may add an interval.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < intervalli.size(); ++i) Applica(intervalli[i]);
}

void ScalaInBaseAdAltezza::Applica(const IntervalloScala& intervallo) const {
    if (!VelmoFramework::IsCompreso(coordinataAttuale_, intervallo.coordinataA, intervallo.coordinataB))
        return;
    const float t = inverseLerp(intervallo.coordinataA, intervallo.coordinataB, coordinataAttuale_);
    // From 0 to 10 with scales 1 to 2, coordinate 2.5 gives t 0.25 and, on a straight curve, scale
    // 1.25.
    node().scaled(lerp(intervallo.scalaA, intervallo.scalaB, intervallo.curvaScala.evaluate(t)));
    intervallo.eventoOnUpdate.invoke(t);
}

}  // namespace brenvale
