#pragma once

#include "VelmoFramework/Scripts/input/Touchable.h"
#include "app/content/Layers.h"
#include "app/match/Giocatore.h"
#include "engine/scene/Node.h"

namespace brenvale {

/// The part of a 2D field in which a finger works one control. Where two overlap, only one of them answers.
struct Reach {
    Vec2 centre;
    Vec2 size;
};

/// The side's half of any screen that shows `field`.
Reach halfOf(Vec2 field, Giocatore side);

/// Half of that again: `hand` is -1 for the player's own left and 1 for their right.
Reach quarterOf(Vec2 field, Giocatore side, float hand);

/// A rectangle of the x-y plane that answers to fingers and takes no part in the physics. It has room for
/// both players' hands, since every finger on the screen takes up one of a Touchable's places. A finger
/// sees only the nearest area of each layer, so give areas that must both answer one finger layers of
/// their own (from Layers::kFirstGameLayer).
Ref<Touchable> touchArea2D(Node& parent, Vec2 centre, Vec2 size, Layer layer = Layers::kTouch);
Ref<Touchable> touchArea2D(Node& parent, Reach reach, Layer layer = Layers::kTouch);

/// The same as a box, for the 3D games.
Ref<Touchable> touchArea3D(Node& parent, Vec3 centre, Vec3 size);

/// Gives a node that has a collider a Touchable with that much room, which sees the node's own layer.
Ref<Touchable> makeTouchable(Node& node);

/// Lets the area take the taps of a player who thinks over a board: a finger may rest for seconds and roll a
/// little before it lifts, and two quick taps are two taps, never one double tap.
Touchable& takesCarefulTaps(Touchable& area);

/// Binds the target's OnPress, OnKeep and OnRelease; a cancelled touch counts as released.
template <class Target>
void bindHold(Touchable& area, Ref<Target> target) {
    area.eventiTocco.onPress.bind(target, &Target::OnPress);
    area.eventiTocco.onKeep.bind(target, &Target::OnKeep);
    area.eventiTocco.onRelease.bind(target, &Target::OnRelease);
    area.eventiTocco.onCancel.bind(target, &Target::OnRelease);
}

}  // namespace brenvale
