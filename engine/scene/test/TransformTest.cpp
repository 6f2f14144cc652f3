/*
 * Checks that node poses hold up under reparenting, moving ancestors, flat scales and values that
 * are not finite.
 */
#include <limits>

#include "tests/support/WorldTest.h"

namespace brenvale {
namespace {

using Transform = WorldTest;

TEST_F(Transform, ReparentingKeepsTheWorldPose) {
    Node& parent = makeNode("Parent").at({1, 2, 3}).turned({10, 20, 30}).scaled(2);
    Node& node = makeNode("Node").at({-4, 5, 6}).turned(45);
    node.setParent(parent);
    EXPECT_TRUE(isNear(node.position(), {-4, 5, 6}));
    EXPECT_TRUE(node.rotation() == Quat::fromEuler({0, 0, 45}));
    EXPECT_TRUE(isNear(node.worldScale(), Vec3::one()));

    // The node is already below this parent, so the move would close a loop and is refused with a
    // warning.
    parent.setParent(node);
    EXPECT_EQ(takeWarnings("child of itself"), 1);
}

TEST_F(Transform, MovingAnAncestorIsSeenBelowIt) {
    Node& root = makeNode("Root");
    Node& leaf = root.child("Middle").child("Leaf").at({1, 0});
    const auto stamp = leaf.poseStamp();
    // The root is there already, so nothing below it counts as moved.
    root.at({0, 0});
    EXPECT_EQ(leaf.poseStamp(), stamp);
    root.turned(90);
    EXPECT_NE(leaf.poseStamp(), stamp);
    // A quarter turn of the root takes the leaf from {1, 0} to {0, 1}.
    EXPECT_TRUE(isNear(leaf.position(), {0, 1}));
}

TEST_F(Transform, DegenerateInputLeavesThePoseFinite) {
    Node& node = makeNode("Flat").scaled(0).child("Node");
    node.setPosition({1, 1});
    // The new up is the exact opposite of the old one, which leaves the axis of the turn open.
    // Forward must stay as it was.
    node.setUp(Vec3::down());
    EXPECT_TRUE(isNear(node.forward(), Vec3::forward()));
    node.setLocalPosition({std::numeric_limits<float>::quiet_NaN(), 0});
    EXPECT_EQ(takeWarnings("not finite"), 1);
    EXPECT_TRUE(node.localPosition().isFinite());
}

TEST_F(Transform, WritingAPositionBackUnderAFlatParentKeepsTheLocalOne) {
    Node& parent = makeNode("Popping").scaled(0);
    Node& node = parent.child("Node").at({1, 2, 3});
    // At scale zero every local position lands on the same world point, so the local one cannot be
    // worked back and has to be kept.
    node.setPosition(node.position());
    parent.scaled(1);
    EXPECT_TRUE(isNear(node.position(), {1, 2, 3}));
}

}  // namespace
}  // namespace brenvale
