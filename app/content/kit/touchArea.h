#pragma once

#include "VelmoFramework/Scripts/input/Touchable.h"
#include "engine/scene/Node.h"

namespace brenvale {

/// A rectangle of the x-y plane that answers to fingers and takes no part in the physics. It has room for
/// both players' hands, since every finger on the screen takes up one of a Touchable's places.
Ref<Touchable> touchArea2D(Node& parent, Vec2 centre, Vec2 size);

/// The same as a box, for the 3D games.
Ref<Touchable> touchArea3D(Node& parent, Vec3 centre, Vec3 size);

/// Gives a node that has a collider a Touchable with that much room, which sees the node's own layer.
Ref<Touchable> makeTouchable(Node& node);

/// Binds the target's OnPress, OnKeep and OnRelease; a cancelled touch counts as released.
template <class Target>
void bindHold(Touchable& area, Ref<Target> target) {
    area.eventiTocco.onPress.bind(target, &Target::OnPress);
    area.eventiTocco.onKeep.bind(target, &Target::OnKeep);
    area.eventiTocco.onRelease.bind(target, &Target::OnRelease);
    area.eventiTocco.onCancel.bind(target, &Target::OnRelease);
}

}  // namespace brenvale
