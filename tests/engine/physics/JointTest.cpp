/*
 * Checks spring and fixed joints by letting bodies hang, fall or push against each other and then
 * looking at where they end up. A joint without a connected body holds to a fixed point of the
 * world; with one, it ties the two bodies and turns off the collision between them. Several tests
 * destroy the joint or the connected object halfway, to show that the joint was really what held
 * the bodies and that collisions return without it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/physics/PhysicsScene.h"

using namespace engine;
using namespace physics_test;

namespace {

struct SpringCase {
  const char* name;
  float spring;
  float mass;
  float restLength;
};

class SpringHanging : public ::testing::TestWithParam<SpringCase> {};

// A ball hangs from a fixed point of the world; it settles where the spring's pull beyond the rest
// length carries its weight: rest length + m g / k below the point.
TEST_P(SpringHanging, SettlesAtTheRestLengthPlusItsWeightOverTheStiffness) {
  const SpringCase& c = GetParam();
  Engine engine;
  OneStepPerFrame(engine);
  auto* ball = Sphere("Weight", {0, 5 - c.restLength, 0}, 0.2f);
  auto* rb = Body(ball);
  rb->SetMass(c.mass);
  auto* joint = ball->sceneObject()->AddComponent<SpringJoint>();
  // Automatic placement would put the anchor where the ball starts. Turned off, the point (0, 5,
  // 0) stands, in world space because no body is connected.
  joint->SetAutoConfigureConnectedAnchor(false);
  joint->SetConnectedAnchor({0, 5, 0});
  joint->spring = c.spring;
  // Scaling with the mass gives a linear damper the same rate of decay for each case, so the swing
  // has died out by the end of the run.
  joint->damper = 2.0f * c.mass;
  joint->maxDistance = c.restLength;
  engine.RunFrames(600);
  // For the soft case: 5 - 1 - 9.81 / 20, about 3.51.
  float expected = 5.0f - c.restLength - c.mass * 9.81f / c.spring;
  EXPECT_NEAR(ball->transform()->position().y, expected, 0.01f);
  EXPECT_NEAR(ball->transform()->position().x, 0.0f, 1e-4f);
  EXPECT_NEAR(rb->velocity().y, 0.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpringHanging,
                         ::testing::Values(SpringCase{"stiff", 200.0f, 1.0f, 1.0f},
                                           SpringCase{"soft", 20.0f, 1.0f, 1.0f},
                                           SpringCase{"heavy", 200.0f, 4.0f, 2.0f},
                                           SpringCase{"noRestLength", 100.0f, 1.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SpringJoint, IsSlackWithinItsRangeAndJoinsTwoBodies) {
  Engine engine;
  OneStepPerFrame(engine);
  auto* anchor = Sphere("Anchor", {0, 5, 0}, 0.2f);
  Body(anchor, false, true);
  auto* ball = Sphere("Ball", {0, 4.5f, 0}, 0.2f);
  auto* rb = Body(ball, false);
  auto* joint = ball->sceneObject()->AddComponent<SpringJoint>();
  joint->SetConnectedBody(anchor->GetComponent<Rigidbody>());
  joint->spring = 50.0f;
  joint->minDistance = 0.0f;
  joint->maxDistance = 2.0f;
  // Auto configuration put the connected anchor where the ball's anchor was: the distance starts
  // at 0, within the range, so nothing pulls.
  engine.RunFrames(5);
  // Exact equality: within the range the spring must apply no force at all, not just a small one.
  EXPECT_EQ(ball->transform()->position(), Vector3(0, 4.5f, 0));
  // The connected anchor is local to the connected body: 4.5 - 5 = -0.5.
  EXPECT_NEAR(joint->connectedAnchor().y, -0.5f, 1e-5f);
  // Pulled beyond the range, it is drawn back.
  rb->SetVelocity({0, -10, 0});
  float highest = -10.0f, lowest = 5.0f;
  for (int i = 0; i < 60; ++i) {
    engine.Step();
    highest = std::max(highest, rb->velocity().y);
    lowest = std::min(lowest, ball->transform()->position().y);
  }
  // A positive speed shows that the ball turned back. The slack ends 2 m below its start, at y =
  // 2.5, where the spring begins to pull.
  EXPECT_GT(highest, 0.0f);
  EXPECT_LT(lowest, 3.0f);
}

TEST(FixedJoint, HoldsABodyWhereItStarted) {
  Engine engine;
  OneStepPerFrame(engine);
  auto* ball = Sphere("Lamp", {1, 5, 0}, 0.3f);
  Body(ball);
  // With no connected body set, the joint holds the lamp to the world, against gravity.
  ball->sceneObject()->AddComponent<FixedJoint>();
  engine.RunFrames(100);
  EXPECT_NEAR(ball->transform()->position().y, 5.0f, 0.01f);
  EXPECT_NEAR(ball->transform()->position().x, 1.0f, 0.01f);
}

TEST(FixedJoint, KeepsTwoBodiesTogetherAndTheyDoNotCollide) {
  Engine engine;
  OneStepPerFrame(engine);
  Floor();
  auto* a = Box("A", {0, 2, 0}, {1, 1, 1});
  auto* b = Box("B", {0.9f, 2, 0}, {1, 1, 1});  // overlapping: joined bodies ignore each other
  Body(a);
  auto* rbB = Body(b);
  auto* joint = a->sceneObject()->AddComponent<FixedJoint>();
  joint->SetConnectedBody(rbB);
  engine.RunFrames(150);
  Vector3 d = b->transform()->position() - a->transform()->position();
  // The unit boxes overlap by 0.1 at this distance. If they still collided, they would be pushed
  // towards 1.0 and the joint would fight the contact.
  EXPECT_NEAR(d.x, 0.9f, 0.02f);
  EXPECT_NEAR(d.y, 0.0f, 0.02f);
  EXPECT_NEAR(a->transform()->position().y, 0.5f, 0.05f);
}

TEST(FixedJoint, ConnectedBodyDestroyedLeavesTheJointHoldingToTheWorld) {
  Engine engine;
  OneStepPerFrame(engine);
  auto* a = Sphere("A", {0, 5, 0}, 0.3f);
  Body(a);
  auto* b = Sphere("B", {2, 5, 0}, 0.3f);
  // The second body is kinematic, so it stays in the air and carries the first through the joint.
  auto* rbB = Body(b, false, true);
  auto* joint = a->sceneObject()->AddComponent<FixedJoint>();
  joint->SetConnectedBody(rbB);
  engine.RunFrames(10);
  Object::DestroyImmediate(b->sceneObject());
  engine.RunFrames(50);
  EXPECT_NEAR(a->transform()->position().y, 5.0f, 0.02f);
  // The joint outlived the object it was connected to. Only now does the ball fall, about 0.8 m in
  // 20 frames, which shows that nothing else was holding it up.
  Object::DestroyImmediate(joint);
  engine.RunFrames(20);
  EXPECT_LT(a->transform()->position().y, 4.5f);
}

}  // namespace

namespace {

TEST(FixedJoint, RemovingItLetsTheJoinedBodiesCollideAgain) {
  Engine engine;
  OneStepPerFrame(engine);
  auto* a = Box("A", {0, 0, 0}, {1, 1, 1});
  auto* b = Box("B", {0.5f, 0, 0}, {1, 1, 1});
  // Neither body has gravity, so the distance between them changes through the joint or the
  // contact alone.
  Body(a, false);
  auto* rbB = Body(b, false);
  auto* joint = a->sceneObject()->AddComponent<FixedJoint>();
  joint->SetConnectedBody(rbB);
  engine.RunFrames(10);
  EXPECT_NEAR(b->transform()->position().x - a->transform()->position().x, 0.5f, 1e-3f);
  Object::DestroyImmediate(joint);
  engine.RunFrames(30);
  // The boxes overlap by half their width. Once the joint is gone, the contact pushes them apart
  // to about 1, where their faces meet.
  EXPECT_GT(b->transform()->position().x - a->transform()->position().x, 0.95f);
}

}  // namespace
