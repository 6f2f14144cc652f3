/*
 * Checks that a body's own gravity and a constant force add up, without touching the 2D world's
 * gravity.
 */
#include "VelmoFramework/Scripts/motion/ApplicaForzaCostante.h"
#include "VelmoFramework/Scripts/motion/GravitySetter.h"
#include "engine/physics2d/Physics2D.h"
#include "tests/support/WorldTest.h"

namespace brenvale {
namespace {

using ForceTest = WorldTest;

TEST_F(ForceTest, AConstantForceAddsToTheGravityThatWasSet) {
    Node& ball = makeNode("Ball");
    ball.add<GravitySetter>()->vettoreGravita = {1, 0, 0};
    const Ref<Body3D> body = ball.add<Body3D>();
    body->setMass(2);
    ball.add<ApplicaForzaCostante>()->GravitaTripla();
    runSeconds(1);
    // The x speed comes from the gravity set above; -9.81 in y takes a force of 19.62 on a mass of
    // 2.
    EXPECT_TRUE(isNear(body->velocity(), {1, -9.81F, 0}, 0.01F));
    EXPECT_EQ(Physics2D::gravity(), Physics2D::kDefaultGravity);
}

}  // namespace
}  // namespace brenvale
