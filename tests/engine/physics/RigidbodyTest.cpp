/*
 * Tests how a Rigidbody moves, turns, sleeps and shares its pose with the transform, and how
 * colliders join and leave a body. The usual course is to build an object, switch to one fixed
 * step of 0.02 s per frame, run some frames and compare with a value worked out by hand. A
 * velocity, pose or setting is written either before the run or, through a Stepper, inside every
 * fixed step. Where a value must not change at all, the tests compare exactly; elsewhere they
 * allow for rounding or for contacts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/physics/PhysicsScene.h"

using namespace engine;
using namespace physics_test;

namespace {

TEST(Gravity, DefaultsToEarthAndCanBeChanged) {
  Engine engine;
  OneStepPerFrame(engine);
  EXPECT_EQ(Physics::gravity(), Vector3(0.0f, -9.81f, 0.0f));
  auto* ball = Sphere("Ball", {0, 100, 0}, 0.5f);
  auto* rb = Body(ball);
  engine.RunFrames(50);
  // 50 steps are one second, so the speed equals the acceleration; this holds only without drag.
  EXPECT_NEAR(rb->velocity().y, -9.81f, 0.01f);
  Physics::SetGravity({0, 0, -1});
  EXPECT_EQ(Physics::gravity(), Vector3(0, 0, -1));
  engine.RunFrames(50);
  EXPECT_NEAR(rb->velocity().y, -9.81f, 0.01f);
  // The second run adds one second of the new gravity along z, while the y speed from the first
  // run is kept.
  EXPECT_NEAR(rb->velocity().z, -1.0f, 0.01f);
}

TEST(Gravity, BodiesWithoutItFloat) {
  Engine engine;
  OneStepPerFrame(engine);
  auto* ball = Sphere("Ball", {0, 5, 0}, 0.5f);
  auto* rb = Body(ball, false);
  engine.RunFrames(20);
  // Compared exactly: a body without forces must not even drift by rounding.
  EXPECT_EQ(ball->transform()->position(), Vector3(0, 5, 0));
  // Has to work on a body that has been motionless since it was made.
  rb->SetUseGravity(true);
  engine.RunFrames(5);
  EXPECT_LT(ball->transform()->position().y, 5.0f);
}

// The rules with a force of 10, a mass of 2 and a step of 0.02: Force gives 10 / 2 * 0.02 = 0.1,
// Acceleration leaves out the mass and gives 0.2, Impulse leaves out the time and gives 5, and
// VelocityChange leaves out both and gives 10.
struct ForceCase {
  const char* name;
  ForceMode mode;
  float expected;  // velocity after one step of a force of 10 on a body of mass 2
};

class ForceModes : public ::testing::TestWithParam<ForceCase> {};

TEST_P(ForceModes, ChangeTheVelocityByTheirRule) {
  Engine engine;
  OneStepPerFrame(engine);
  auto* box = Box("Crate", {0, 0, 0}, {1, 1, 1});
  auto* rb = Body(box, false);
  rb->SetMass(2.0f);
  // The mass is set before the force, and the effect is read only after the step.
  rb->AddForce({10, 0, 0}, GetParam().mode);
  engine.Step();
  EXPECT_NEAR(rb->velocity().x, GetParam().expected, 1e-4f);
  // Forces last one step; impulses stay.
  engine.Step();
  EXPECT_NEAR(rb->velocity().x, GetParam().expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceModes,
                         ::testing::Values(ForceCase{"force", ForceMode::Force, 10.0f / 2.0f * 0.02f},
                                           ForceCase{"acceleration", ForceMode::Acceleration, 10.0f * 0.02f},
                                           ForceCase{"impulse", ForceMode::Impulse, 10.0f / 2.0f},
                                           ForceCase{"velocityChange", ForceMode::VelocityChange, 10.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Rigidbody, AngularSpeedIsCappedAndTorqueModesWork) {
  Engine engine;
  OneStepPerFrame(engine);
  auto* ball = Sphere("Rotor", {0, 0, 0}, 0.5f);
  auto* rb = Body(ball, false);
  // Without angular drag the speeds below are plain sums of what was added.
  rb->SetAngularDrag(0.0f);
  rb->AddTorque({0, 3, 0}, ForceMode::VelocityChange);
  engine.Step();
  EXPECT_NEAR(rb->angularVelocity().y, 3.0f, 1e-4f);
  // 10 rad/s² over one step of 0.02 s adds 0.2 to the 3 already there, whatever the inertia of the
  // ball.
  rb->AddTorque({0, 10, 0}, ForceMode::Acceleration);
  engine.Step();
  EXPECT_NEAR(rb->angularVelocity().y, 3.2f, 1e-4f);
  rb->SetAngularVelocity({0, 50, 0});
  engine.Step();
  // The default limit of 7 rad/s cuts the 50 that was written.
  EXPECT_NEAR(glm::length(rb->angularVelocity()), 7.0f, 1e-3f);
  rb->SetMaxAngularVelocity(50.0f);
  // Written again, because the earlier value is already cut down; raising the limit doesn't
  // restore it.
  rb->SetAngularVelocity({0, 50, 0});
  engine.Step();
  EXPECT_NEAR(rb->angularVelocity().y, 50.0f, 1e-3f);
  // The transform turns with it.
  EXPECT_NE(ball->transform()->rotation(), Quaternion(1, 0, 0, 0));
}

TEST(Rigidbody, DragSlowsTheBody) {
  Engine engine;
  OneStepPerFrame(engine);
  auto* rb = Body(Sphere("Ball", {0, 0, 0}, 0.5f), false);
  rb->SetDrag(1.0f);
  rb->SetVelocity({10, 0, 0});
  engine.RunFrames(50);
  // Each step multiplies the speed by 1 - drag * 0.02 = 0.98, which leaves about 3.64 after 50
  // steps. This is the stepwise rule, not the smooth exponential, which would give 3.68.
  EXPECT_NEAR(rb->velocity().x, 10.0f * std::pow(1.0f - 0.02f, 50.0f), 1e-3f);
}

// positionFrozen goes by axis: x, y, z. The force and torque are applied anew before each step.
struct FreezeCase {
  const char* name;
  RigidbodyConstraints constraints;
  bool gravity;
  Vector3 force;
  Vector3 torque;
  bool positionFrozen[3];
  bool rotationFrozen;
};

class Freezes : public ::testing::TestWithParam<FreezeCase> {};

TEST_P(Freezes, KeepFrozenAxesExactlyInPlaceUnderForce) {
  const FreezeCase& c = GetParam();
  Engine engine;
  OneStepPerFrame(engine);
  auto* box = Box("Crate", {1, 2, 3}, {1, 1, 1});
  auto* rb = Body(box, c.gravity);
  rb->SetConstraints(c.constraints);
  Vector3 start = box->transform()->position();
  Quaternion startRot = box->transform()->rotation();
  for (int i = 0; i < 30; ++i) {
    // Both use the default mode, which lasts one step, so they have to be repeated in the loop.
    rb->AddForce(c.force);
    rb->AddTorque(c.torque);
    engine.Step();
  }
  Vector3 end = box->transform()->position();
  for (int axis = 0; axis < 3; ++axis) {
    // A frozen axis must keep its exact start value. A free one must have moved if something
    // pushed it, and gravity counts as a push on y. A free axis without a push isn't checked, such
    // as z in positionYUnderGravity.
    if (c.positionFrozen[axis]) {
      EXPECT_EQ(end[axis], start[axis]) << "axis " << axis;
    } else if (c.force[axis] != 0.0f || (axis == 1 && c.gravity)) {
      EXPECT_NE(end[axis], start[axis]) << "axis " << axis;
    }
  }
  if (c.rotationFrozen) {
    EXPECT_EQ(box->transform()->rotation(), startRot);
  } else if (c.torque != Vector3(0.0f)) {
    EXPECT_NE(box->transform()->rotation(), startRot);
  }
}

using RC = RigidbodyConstraints;
// Flags are combined with |. The case rotationFreeUnfrozen uses the same torque as the frozen one
// and shows that it really would turn the box.
INSTANTIATE_TEST_SUITE_P(
    Cases, Freezes,
    ::testing::Values(
        FreezeCase{"positionX", RC::FreezePositionX, false, {10, 10, 10}, {0, 0, 0}, {true, false, false}, false},
        FreezeCase{"positionYUnderGravity", RC::FreezePositionY, true, {5, 0, 0}, {0, 0, 0}, {false, true, false}, false},
        FreezeCase{"positionXZ", RC::FreezePositionX | RC::FreezePositionZ, true, {10, 0, 10}, {0, 0, 0},
                   {true, false, true}, false},
        FreezeCase{"allPosition", RC::FreezePosition, true, {10, 10, 10}, {0, 0, 0}, {true, true, true}, false},
        FreezeCase{"rotation", RC::FreezeRotation, false, {0, 0, 0}, {3, 3, 3}, {false, false, false}, true},
        FreezeCase{"rotationFreeUnfrozen", RC::None, false, {0, 0, 0}, {3, 3, 3}, {false, false, false}, false},
        FreezeCase{"all", RC::FreezeAll, true, {10, 10, 10}, {3, 3, 3}, {true, true, true}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Freezes, SingleRotationAxisStaysStill) {
  Engine engine;
  OneStepPerFrame(engine);
  auto* rb = Body(Box("Crate", {0, 0, 0}, {1, 1, 1}), false);
  rb->SetConstraints(RigidbodyConstraints::FreezeRotationY);
  rb->SetAngularVelocity({2, 5, 0});
  // The frozen part is dropped when the velocity is written, before a step has run; the x part
  // passes unchanged.
  EXPECT_EQ(rb->angularVelocity().y, 0.0f);
  EXPECT_NEAR(rb->angularVelocity().x, 2.0f, 1e-5f);
}

enum class Push { Transform, MovePosition };

class KinematicPush : public ::testing::TestWithParam<Push> {};

// Moving a kinematic body by its transform or by MovePosition must look the same to the bodies it
// meets.
TEST_P(KinematicPush, PushesADynamicBodyAndReportsTheVelocityOfTheMove) {
  Engine engine;
  OneStepPerFrame(engine);
  auto* pusher = Box("Pusher", {-2, 0, 0}, {1, 1, 1});
  auto* kinematic = Body(pusher, false, true);
  auto* ball = Sphere("Ball", {0.5f, 0, 0}, 0.5f);
  auto* rb = Body(ball, false);
  auto* stepper = pusher->sceneObject()->AddComponent<Stepper>();
  // At this distance per step the pusher covers 50 * 0.04 = 2 m and ends at x = 0.
  const float dx = 2.0f * 0.02f;  // 2 m/s
  if (GetParam() == Push::Transform)
    stepper->step = [pusher, dx] { pusher->transform()->Translate({dx, 0, 0}, true); };
  else
    stepper->step = [kinematic, dx] { kinematic->MovePosition(kinematic->position() + Vector3(dx, 0, 0)); };
  engine.RunFrames(50);
  EXPECT_NEAR(pusher->transform()->position().x, -2.0f + 50 * dx, 1e-3f);
  // Nothing sets this velocity; it comes from the move, 0.04 m in 0.02 s.
  EXPECT_NEAR(kinematic->velocity().x, 2.0f, 1e-3f);
  // In contact the centres are 0.5 + 0.5 = 1 m apart; 0.9 allows for a little overlap while
  // pushing.
  EXPECT_GT(ball->transform()->position().x, pusher->transform()->position().x + 0.9f);
  EXPECT_GT(rb->velocity().x, 1.5f);
}

INSTANTIATE_TEST_SUITE_P(Ways, KinematicPush, ::testing::Values(Push::Transform, Push::MovePosition));

TEST(Rigidbody, KinematicTeleportThroughItsPositionDoesNotPush) {
  Engine engine;
  OneStepPerFrame(engine);
  auto* kinematic = Body(Box("Gate", {0, 0, 0}, {1, 1, 1}), false, true);
  engine.Step();
  // SetPosition is a jump, not a move: reckoned as a move, 10 m in one step would be 500 m/s.
  kinematic->SetPosition({10, 0, 0});
  engine.Step();
  EXPECT_EQ(kinematic->velocity(), Vector3(0.0f));
}

TEST(Rigidbody, DynamicMovePositionPlacesTheBody) {
  Engine engine;
  OneStepPerFrame(engine);
  auto* ball = Sphere("Ball", {0, 0, 0}, 0.5f);
  auto* rb = Body(ball, false);
  rb->SetVelocity({1, 0, 0});
  rb->MovePosition({5, 0, 0});
  // MovePosition waits for the next step, so the transform still shows the old place.
  EXPECT_EQ(ball->transform()->position(), Vector3(0.0f));
  engine.Step();
  // The step places the body at 5 and its velocity of 1 m/s adds 0.02.
  EXPECT_NEAR(ball->transform()->position().x, 5.02f, 1e-4f);
}

TEST(Rigidbody, SleepsAtRestAndWakesOnAVelocityWrite) {
  Engine engine;
  OneStepPerFrame(engine);
  Floor();
  auto* ball = Sphere("Ball", {0, 0.5f, 0}, 0.5f);
  auto* rb = Body(ball);
  EXPECT_FALSE(rb->IsSleeping());
  engine.RunFrames(200);
  EXPECT_TRUE(rb->IsSleeping());
  // Writing a velocity has to wake the body, or it would lie there with a speed that is never
  // used.
  rb->SetVelocity({1, 0, 0});
  EXPECT_FALSE(rb->IsSleeping());
  engine.RunFrames(10);
  // Free travel would be 0.2 m in 10 steps; half of it is asked for, to leave room for friction
  // with the floor.
  EXPECT_GT(ball->transform()->position().x, 0.1f);

  // Put to sleep while it rolls: the velocity is cleared at once and the position must then hold
  // exactly, until WakeUp.
  rb->Sleep();
  EXPECT_TRUE(rb->IsSleeping());
  EXPECT_EQ(rb->velocity(), Vector3(0.0f));
  Vector3 at = ball->transform()->position();
  engine.RunFrames(5);
  EXPECT_EQ(ball->transform()->position(), at);
  rb->WakeUp();
  EXPECT_FALSE(rb->IsSleeping());
}

TEST(Rigidbody, CentreOfMassComesFromTheCollidersUnlessSet) {
  Engine engine;
  auto* capsule = Spawn("Creature", {0, 0, 0})->AddComponent<CapsuleCollider>();
  capsule->SetCenter({0, 1, 0});
  auto* rb = Body(capsule);
  EXPECT_EQ(rb->centerOfMass(), Vector3(0, 1, 0));
  // The object stands at the origin without rotation or scale, so the local and world centres are
  // equal.
  EXPECT_EQ(rb->worldCenterOfMass(), Vector3(0, 1, 0));
  rb->SetCenterOfMass({0, 0.2f, 0});
  EXPECT_EQ(rb->centerOfMass(), Vector3(0, 0.2f, 0));
  // Ends the override; otherwise the colliders added and changed next would have no effect on the
  // centre.
  rb->ResetCenterOfMass();
  // Two equal spheres: half way between them.
  Sphere("Extra", {2, 1, 0}, 0.5f, capsule->transform())->SetRadius(0.5f);
  capsule->SetHeight(1.0f);  // a sphere of radius 0.5 too
  // The spheres are centred at x = 0 and x = 2, both at y = 1. The centre is worked out again
  // after the collider changes, with no step in between.
  EXPECT_NEAR(rb->centerOfMass().x, 1.0f, 1e-4f);
  EXPECT_NEAR(rb->centerOfMass().y, 1.0f, 1e-4f);
}

TEST(Rigidbody, WritesItsPoseBackAndFollowsTransformWrites) {
  Engine engine;
  OneStepPerFrame(engine);
  auto* ball = Sphere("Ball", {0, 10, 0}, 0.5f);
  auto* rb = Body(ball);
  engine.RunFrames(10);
  float y = ball->transform()->position().y;
  EXPECT_LT(y, 10.0f);
  EXPECT_EQ(rb->position(), ball->transform()->position());
  Vector3 v = rb->velocity();
  ball->transform()->SetPosition({3, 20, 0});
  engine.Step();
  // Teleported, with its velocity kept.
  EXPECT_NEAR(ball->transform()->position().x, 3.0f, 1e-5f);
  // The step first adds gravity to the velocity and then moves by the new velocity. From about
  // -1.96 it goes to -2.16, which puts the ball at about 19.957.
  EXPECT_NEAR(ball->transform()->position().y, 20.0f + (v.y - 9.81f * 0.02f) * 0.02f, 1e-3f);
}

TEST(Rigidbody, ChildObjectOfADynamicBodyMovesWithIt) {
  Engine engine;
  OneStepPerFrame(engine);
  auto* ball = Sphere("Ball", {0, 10, 0}, 0.5f);
  Body(ball);
  // The position is local to the ball, so the sensor's top is 1 + 0.25 above the ball's centre.
  // The ray from above meets it before the ball, trigger or not.
  auto* sensor = Box("Sensor", {0, 1, 0}, {0.5f, 0.5f, 0.5f}, ball->transform());
  sensor->SetIsTrigger(true);
  engine.RunFrames(20);
  float y = ball->transform()->position().y;
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 30, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider.get(), sensor);
  EXPECT_NEAR(hit.point.y, y + 1.25f, 1e-3f);
}

TEST(Rigidbody, RemovingTheBodyLeavesStaticColliders) {
  Engine engine;
  OneStepPerFrame(engine);
  auto* ball = Sphere("Ball", {0, 10, 0}, 0.5f);
  auto* rb = Body(ball);
  EXPECT_EQ(ball->attachedRigidbody(), rb);
  // The pointer rb must not be used after this; what follows asks only the collider.
  Object::DestroyImmediate(rb);
  EXPECT_EQ(ball->attachedRigidbody(), nullptr);
  engine.RunFrames(10);
  // With gravity on, the body would have dropped by now; an exact match shows that the ball has
  // become static.
  EXPECT_EQ(ball->transform()->position(), Vector3(0, 10, 0));
  EXPECT_TRUE(Physics::Raycast({0, 20, 0}, {0, -1, 0}));
}

TEST(Rigidbody, ChildWithItsOwnBodyIsNotPartOfTheParent) {
  Engine engine;
  auto* parent = Sphere("Parent", {0, 0, 0}, 0.5f);
  auto* parentBody = Body(parent, false);
  auto* child = Sphere("Child", {3, 0, 0}, 0.5f, parent->transform());
  EXPECT_EQ(child->attachedRigidbody(), parentBody);
  // Until now the child belonged to the body of its parent; a body on its own object takes
  // precedence, and the parent keeps its own.
  auto* childBody = Body(child, false, true);
  EXPECT_EQ(child->attachedRigidbody(), childBody);
  EXPECT_EQ(parent->attachedRigidbody(), parentBody);
}

TEST(Rigidbody, ReparentedColliderJoinsTheNewBody) {
  Engine engine;
  OneStepPerFrame(engine);
  auto* holder = Sphere("Holder", {0, 0, 0}, 0.5f);
  auto* rb = Body(holder, false);
  auto* seed = Box("Seed", {3, 0, 0}, {0.2f, 0.2f, 0.2f});
  EXPECT_EQ(seed->attachedRigidbody(), nullptr);
  // Changing the parent alone is enough to join the body, with no step needed, and leaving the
  // parent below undoes it just as directly.
  seed->transform()->SetParent(holder->transform());
  EXPECT_EQ(seed->attachedRigidbody(), rb);
  rb->SetVelocity({0, 1, 0});
  engine.RunFrames(10);
  // 10 steps at 1 m/s carry the body, and the seed with it, 0.2 m up.
  EXPECT_NEAR(seed->transform()->position().y, 0.2f, 1e-3f);
  seed->transform()->SetParent(nullptr);
  EXPECT_EQ(seed->attachedRigidbody(), nullptr);
}

TEST(Collider, BoundsFollowSizeAndScaleAndClosestPointClamps) {
  Engine engine;
  auto* box = Box("Crate", {1, 0, 0}, {1, 2, 3});
  Bounds b = box->bounds();
  EXPECT_NEAR(b.size().x, 1.0f, 1e-4f);
  EXPECT_NEAR(b.size().y, 2.0f, 1e-4f);
  EXPECT_NEAR(b.size().z, 3.0f, 1e-4f);
  EXPECT_NEAR(b.center.x, 1.0f, 1e-4f);
  box->transform()->SetLocalScale({2, 2, 2});
  EXPECT_NEAR(box->bounds().size().z, 6.0f, 1e-4f);
  box->SetEnabled(false);
  // A disabled collider has bounds of zero size, so enabling it again matters for the checks that
  // follow.
  EXPECT_EQ(box->bounds().size(), Vector3(0.0f));
  box->SetEnabled(true);

  // A point inside the shape is its own closest point.
  EXPECT_EQ(box->ClosestPoint({1, 0.5f, 0}), Vector3(1, 0.5f, 0));
  Vector3 p = box->ClosestPoint({10, 0, 0});
  // The box is centred at x = 1, and at double scale its half width is 1, so the face is at 2.
  EXPECT_NEAR(p.x, 2.0f, 1e-5f);
  auto* ball = Sphere("Ball", {0, 5, 0}, 1.0f);
  p = ball->ClosestPoint({0, 10, 0});
  EXPECT_NEAR(p.y, 6.0f, 1e-5f);
  auto* capsule = Spawn("Pill", {0, -5, 0})->AddComponent<CapsuleCollider>();
  p = capsule->ClosestPoint({3, -4.8f, 0});
  // The point is level with the straight part of the pill, so it is clamped sideways to the
  // default radius of 0.5.
  EXPECT_NEAR(p.x, 0.5f, 1e-5f);
  EXPECT_NEAR(p.y, -4.8f, 1e-5f);
  p = capsule->ClosestPoint({0, -10, 0});
  // The default height is 2, so the lower tip is 1 below the centre at -5.
  EXPECT_NEAR(p.y, -6.0f, 1e-5f);
}

TEST(Collider, GrowingOnTheFloorLiftsItsBody) {
  Engine engine;
  OneStepPerFrame(engine);
  Floor();
  auto* ball = Sphere("Ball", {0, 0.5f, 0}, 0.5f);
  Body(ball);
  engine.RunFrames(20);
  // The resting ball suddenly reaches 0.5 m into the floor; the contact has to push it out until
  // its centre is at the new radius.
  ball->SetRadius(1.0f);
  engine.RunFrames(60);
  EXPECT_NEAR(ball->transform()->position().y, 1.0f, 0.05f);
}

TEST(Rigidbody, SettingsReadFromFileFields) {
  Engine engine;
  auto* o = SceneObject::Create("Loaded");
  // Kept inactive while the fields are read, so that the settings are in place before the object
  // becomes active.
  o->SetActive(false);
  auto* rb = o->AddComponent<Rigidbody>();
  // Enum settings are stored as numbers: 112 must read as FreezeRotation and 2 as
  // ContinuousDynamic, so renumbering those enumerators would change what saved fields mean.
  nlohmann::json fields = {{"mass", 3.0}, {"isKinematic", true}, {"useGravity", false}, {"constraints", 112},
                           {"collisionDetectionMode", 2}};
  Reflector reader(Reflector::Mode::Read, fields, nullptr);
  // Reflect is static and gets its object from the reader, so the target has to be set before the
  // call.
  reader.SetTarget(rb);
  Rigidbody::Reflect(reader);
  EXPECT_TRUE(reader.errors().empty());
  o->SetActive(true);
  EXPECT_FLOAT_EQ(rb->mass(), 3.0f);
  EXPECT_TRUE(rb->isKinematic());
  EXPECT_FALSE(rb->useGravity());
  EXPECT_EQ(rb->constraints(), RigidbodyConstraints::FreezeRotation);
  EXPECT_EQ(rb->collisionDetectionMode(), CollisionDetectionMode::ContinuousDynamic);
}

TEST(Rigidbody, ContinuousModeKeepsAFastBallFromTunnelling) {
  Engine engine;
  OneStepPerFrame(engine);
  Box("Wall", {5, 0, 0}, {0.1f, 4, 4});
  auto* ball = Sphere("Bullet", {0, 0, 0}, 0.1f);
  auto* rb = Body(ball, false);
  rb->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
  // 200 m/s is 4 m per step. Checked only at the ends of steps, the ball would go from 4 to 8 and
  // never be seen in the wall between 4.95 and 5.05.
  rb->SetVelocity({200, 0, 0});
  engine.RunFrames(5);
  EXPECT_LT(ball->transform()->position().x, 5.0f);
}

}  // namespace

namespace {

TEST(Rigidbody, WithoutCollisionDetectionItFallsThroughAndReportsNothing) {
  Engine engine;
  OneStepPerFrame(engine);
  auto* floor = Floor();
  auto* floorLog = Log(floor);
  auto* ball = Sphere("Ball", {0, 1, 0}, 0.5f);
  auto* rb = Body(ball);
  rb->SetDetectCollisions(false);
  engine.RunFrames(40);
  // 40 steps are 0.8 s, enough to fall about 3.2 m from y = 1.
  EXPECT_LT(ball->transform()->position().y, -1.5f);
  EXPECT_TRUE(floorLog->lines.empty());
  rb->SetDetectCollisions(true);
  // The ball is below the floor and fast by now, so both its place and its speed are reset before
  // the second drop.
  rb->SetPosition({0, 1, 0});
  rb->SetVelocity({0, 0, 0});
  engine.RunFrames(40);
  EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.03f);
  // Exactly one enter: none is left over from the first fall, and settling on the floor must not
  // report another.
  EXPECT_EQ(floorLog->Count("CollisionEnter"), 1);
}

TEST(Rigidbody, KinematicMoveRotationTurnsItAndReportsTheSpin) {
  Engine engine;
  OneStepPerFrame(engine);
  auto* paddle = Box("Paddle", {0, 0, 0}, {4, 0.2f, 0.5f});
  auto* rb = Body(paddle, false, true);
  auto* stepper = paddle->sceneObject()->AddComponent<Stepper>();
  // Each step turns the paddle by 90 * 0.02 = 1.8 degrees from its current rotation; 25 steps make
  // 45 degrees.
  stepper->step = [rb] { rb->MoveRotation(AngleAxis(90.0f * 0.02f, Vec3::up) * rb->rotation()); };
  engine.RunFrames(25);
  EXPECT_NEAR(Angle(paddle->transform()->rotation(), AngleAxis(45.0f, Vec3::up)), 0.0f, 0.05f);
  // The spin comes from the turn, 90 degrees per second or about 1.571 rad/s. Only its size is
  // compared, not its sign.
  EXPECT_NEAR(std::abs(rb->angularVelocity().y), 90.0f * kDeg2Rad, 1e-3f);
}

TEST(Rigidbody, DisabledChildColliderLeavesTheBodyUntilEnabledAgain) {
  Engine engine;
  auto* root = Sphere("Root", {0, 0, 0}, 0.5f);
  Body(root, false);
  auto* arm = Box("Arm", {3, 0, 0}, {1, 1, 1}, root->transform());
  EXPECT_TRUE(Physics::Raycast({3, 5, 0}, {0, -1, 0}));
  arm->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast({3, 5, 0}, {0, -1, 0}));
  // Only the arm is gone; the rest of the body still answers.
  EXPECT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}));
  arm->SetEnabled(true);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({3, 5, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider.get(), arm);
}

TEST(Rigidbody, JointAddedBeforeItsBodyIsBuiltWhenTheBodyArrives) {
  Engine engine;
  OneStepPerFrame(engine);
  auto* lamp = Sphere("Lamp", {0, 5, 0}, 0.3f);
  // The joint is added while the object has no body to hold, so it can only take hold once Body
  // runs.
  lamp->sceneObject()->AddComponent<FixedJoint>();
  Body(lamp);
  engine.RunFrames(50);
  // Without a working joint the lamp would fall about 5 m in these 50 steps.
  EXPECT_NEAR(lamp->transform()->position().y, 5.0f, 0.01f);
}

}  // namespace
