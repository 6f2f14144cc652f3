/*
 * Works out which part of the view belongs to a side or a hand, and makes areas there that answer
 * to fingers. Both area builders put a collider on a child node and pass it to `makeTouchable`,
 * which adds the Touchable.
 */
#include "app/content/kit/touchArea.h"

#include "app/content/Layers.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics3d/BoxCollider3D.h"

namespace brenvale {
namespace {

constexpr int kMostFingers = 10;
/// Seconds that a careful finger may rest before it lifts and still taps.
constexpr float kCarefulTapSeconds = 3;
/// Share of the screen that a careful finger may roll before its touch is a drag.
constexpr float kCarefulTapRoll = 0.05F;

}  // namespace

Reach halfOf(Vec2 field, Giocatore side) {
    const Vec2 view = widestView(field);
    // Red's half lies below the middle. For a view 13.2 by 23.1 its centre is (0, -5.775) and its
    // size 13.2 by 11.55; blue's centre is (0, 5.775).
    return {forSide(side, {0, -view.y / 4}), {view.x, view.y / 2}};
}

Reach quarterOf(Vec2 field, Giocatore side, float hand) {
    const Vec2 size = widestView(field) / 2;
    // `forSide` negates x as well as y, so `hand` keeps its meaning for a player at the far end.
    // With that view and `hand` 1, red's centre is (3.3, -5.775) and blue's (-3.3, 5.775).
    return {forSide(side, Vec2{hand * size.x, -size.y} / 2), size};
}

Ref<Touchable> touchArea2D(Node& parent, Reach reach, Layer layer) {
    return touchArea2D(parent, reach.centre, reach.size, layer);
}

Ref<Touchable> touchArea2D(Node& parent, Vec2 centre, Vec2 size, Layer layer) {
    Node& area = parent.child("Touch area").at(centre).onLayer(layer);
    // A trigger that ignores all layers pushes nothing, yet still gives the Touchable a shape to
    // be hit.
    area.add<BoxCollider2D>(size)->setTrigger().ignoreLayers(LayerMask::all());
    return makeTouchable(area);
}

Ref<Touchable> touchArea3D(Node& parent, Vec3 centre, Vec3 size) {
    Node& area = parent.child("Touch area").at(centre).onLayer(Layers::kTouch);
    area.add<BoxCollider3D>(size)->setTrigger().ignoreLayers(LayerMask::all());
    return makeTouchable(area);
}

Ref<Touchable> makeTouchable(Node& node) {
    const Ref<Touchable> touchable = node.add<Touchable>();
    // Read once, here, so the node must be on its final layer before this call.
    touchable->layerMask = node.layer();
    touchable->tocchiMassimiConsentiti = kMostFingers;
    touchable->tocchiMassimiConsentitiSuQuestoTouchable = kMostFingers;
    return touchable;
}

Touchable& takesCarefulTaps(Touchable& area) {
    area.sogliaTempoTap = kCarefulTapSeconds;
    area.sogliaDistanzaDrag = kCarefulTapRoll;
    area.sogliaTempoDoubleTap = 0;
    return area;
}

}  // namespace brenvale
