#include "app/content/kit/touchArea.h"

#include "app/content/Layers.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics3d/BoxCollider3D.h"

namespace brenvale {
namespace {

constexpr int kMostFingers = 10;

}  // namespace

Ref<Touchable> touchArea2D(Node& parent, Vec2 centre, Vec2 size) {
    Node& area = parent.child("Touch area").at(centre).onLayer(Layers::kTouch);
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
    touchable->layerMask = node.layer();
    touchable->tocchiMassimiConsentiti = kMostFingers;
    touchable->tocchiMassimiConsentitiSuQuestoTouchable = kMostFingers;
    return touchable;
}

}  // namespace brenvale
