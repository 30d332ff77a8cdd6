/*
 * Checks a platform that turns in fixed steps and the parts that depend on its rotation. A turn
 * record goes to the platform, which passes it to its rotator; the body is then turned over
 * several frames and snapped to its target, so tests call Settle before they measure a heading.
 * The derived fixtures add way points that follow the platform, a component that keeps a
 * creature's facing, and a zone where creatures jump off. Some tests set the body's rotation or
 * angular velocity by hand to look at one part without the rotator.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/traps/TrapKindsWorld.h"
#include "creatures/WayPoint.h"
#include "traps/gyro/JumpBlockGyroPlattform.h"
#include "traps/gyro/TrapBodyRotator.h"
#include "traps/gyro/TrapGyroHorizontal.h"
#include "traps/gyro/TrapGyroRotator.h"

namespace trapkinds {
namespace {

// Degrees of a planar direction from +z toward +x.
float Heading(const Vector3& v) { return std::atan2(v.x, v.z) * engine::kRad2Deg; }

// The inverse of Heading for unit vectors: 0 gives +z and 90 gives +x. A positive yaw raises the
// heading by the same number of degrees.
Vector3 Direction(float headingDegrees) {
  return {std::sin(headingDegrees * engine::kDeg2Rad), 0.0f, std::cos(headingDegrees * engine::kDeg2Rad)};
}

// The derived fixtures call this SetUp first, because theirs use the platform it builds.
class GyroTest : public ::testing::Test {
 protected:
  // A gyro platform at the origin, turning about world up in 30 degree steps; its body starts
  // facing +z.
  void SetUp() override {
    auto* root = engine::SceneObject::Create("Gyro");
    root->SetActive(false);
    gyro = root->AddComponent<TrapGyroHorizontal>();
    auto* bodyObject = engine::SceneObject::Create("Body", root->transform());
    body = bodyObject->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    // The body rests as kinematic; the rotator makes it dynamic for the length of a turn only.
    body->SetIsKinematic(true);
    auto* box = bodyObject->AddComponent<engine::BoxCollider>();
    box->SetSize({4, 0.5f, 4});
    rotator = root->AddComponent<TrapBodyRotator>();
    rotator->body = body;
    rotator->toTransform = MakePoint("To", {0, 0, 0}, root->transform());
    auto* axis = MakePoint("Axis", {0, 0, 0}, root->transform());
    // Its x axis is world up.
    axis->SetRotation(engine::Euler(0, 0, 90));
    rotator->axis = axis;
    gyro->trapBodyRotator = rotator;
    root->SetActive(true);
    engine.Step();
  }

  // Steps frames until the rotator has settled.
  void Settle(int maxFrames = 200) {
    // The frame limit turns a rotation that does not settle into a failure instead of a hang. A
    // failed ASSERT here leaves only this helper, not the test that called it.
    for (int i = 0; i < maxFrames && rotator->rotating; ++i) engine.Step();
    ASSERT_FALSE(rotator->rotating);
  }

  float BodyHeading() const { return Heading(body->rotation() * engine::Vec3::forward); }

  static MsgEvtAccelGyroTurned Turn(int direction) {
    MsgEvtAccelGyroTurned turn;
    turn.direction = direction;
    return turn;
  }

  engine::Engine engine;
  TrapGyroHorizontal* gyro = nullptr;
  engine::Rigidbody* body = nullptr;
  TrapBodyRotator* rotator = nullptr;
};

TEST_F(GyroTest, ATurnRecordTurnsThePlatformOneStepAndSnapsIt) {
  EXPECT_EQ(gyro->body(), body);
  gyro->OnAccelerometerTurned(Turn(1));
  // No frame has run yet: the turn is started, and the step already counted, inside the handler.
  // The body's heading follows later.
  EXPECT_TRUE(rotator->rotating);
  EXPECT_FALSE(body->isKinematic());
  EXPECT_EQ(rotator->currentStep, 1);
  EXPECT_EQ(rotator->lastDirection, 1);
  Settle();
  EXPECT_TRUE(body->isKinematic());
  EXPECT_EQ(body->angularVelocity(), Vector3(0, 0, 0));
  EXPECT_NEAR(BodyHeading(), 30.0f, 1e-3f);
  // The body must match the target itself, so leftover error from the physics turn cannot add up
  // from step to step.
  EXPECT_TRUE(engine::ApproxEqual(body->rotation(), rotator->toTransform->rotation()));
}

TEST_F(GyroTest, ASecondTurnWhileFarFromTheTargetIsIgnored) {
  gyro->OnAccelerometerTurned(Turn(1));
  // The body is still a full 30 degrees from its target. The record is dropped and not queued, so
  // after settling the heading is 30 and not 60.
  gyro->OnAccelerometerTurned(Turn(1));
  EXPECT_EQ(rotator->currentStep, 1);
  Settle();
  EXPECT_NEAR(BodyHeading(), 30.0f, 1e-3f);
  gyro->OnAccelerometerTurned(Turn(-1));
  Settle();
  EXPECT_EQ(rotator->currentStep, 0);
  EXPECT_NEAR(BodyHeading(), 0.0f, 1e-3f);
}

TEST_F(GyroTest, StepLimitsKeepTheTurnsWithinTheirRange) {
  rotator->minStep = -1;
  rotator->maxStep = 1;
  struct Case {
    int direction;
    int stepAfter;
  };
  // Each row continues from the one before, starting at step 0: up to 1, two turns refused at the
  // maximum, down through 0 to -1, one refused at the minimum, then back to 0. The order of the
  // rows therefore matters.
  const Case cases[] = {{1, 1}, {1, 1}, {1, 1}, {-1, 0}, {-1, -1}, {-1, -1}, {1, 0}};
  for (const Case& c : cases) {
    gyro->OnAccelerometerTurned(Turn(c.direction));
    Settle();
    EXPECT_EQ(rotator->currentStep, c.stepAfter);
    EXPECT_NEAR(BodyHeading(), 30.0f * static_cast<float>(c.stepAfter), 1e-3f);
  }
}

// Moving along the tangent would lengthen the radius by a factor of sqrt(1 + (pi * dt)^2) at each
// step. To keep it at 2, the velocity has to aim at the next point on the circle.
TEST_F(GyroTest, ACarriedCreatureFollowsTheCircleWithoutDrift) {
  Creature blorin = MakeCreature("Blorin", {2, 0.5f, 0});
  body->SetIsKinematic(false);
  body->SetAngularVelocity({0, engine::kPi, 0});
  const float dt = engine::Time::fixedDeltaTime();
  // Half a turn, one physics step at a time.
  const int steps = static_cast<int>(std::lround(1.0f / dt));
  for (int i = 0; i < steps; ++i) {
    const Vector3 v = gyro->velocity(blorin.character);
    // The creature is moved by hand and the engine is not stepped, so the path depends on the
    // returned velocity alone.
    blorin.character->transform()->SetPosition(blorin.position() + v * dt);
    const Vector3 r = blorin.position() - body->position();
    ASSERT_NEAR(engine::Magnitude(engine::Planar(r)), 2.0f, 1e-3f) << i;
    ASSERT_NEAR(r.y, 0.5f, 1e-5f);
  }
  // At pi radians a second, one second is half a turn, which takes x from 2 to -2. The tolerance
  // is wider to allow for rounding summed over the steps.
  ExpectNear(blorin.position(), {-2, 0.5f, 0}, 2e-3f);
}

TEST_F(GyroTest, AStillPlatformCarriesOnlyItsCombinedTraps) {
  Creature blorin = MakeCreature("Blorin", {2, 0.5f, 0});
  EXPECT_EQ(gyro->velocity(blorin.character), Vector3(0, 0, 0));
  // A creature on the axis of a turning platform stays put too.
  Creature onAxis = MakeCreature("OnAxis", {0, 1, 0});
  body->SetIsKinematic(false);
  body->SetAngularVelocity({0, 2, 0});
  ExpectNear(gyro->velocity(onAxis.character), {0, 0, 0});
}

// Adds the two exits, 3 m in front of and behind the platform.
class GyroExitsTest : public GyroTest {
 protected:
  void SetUp() override {
    GyroTest::SetUp();
    front = MakePoint("Front", {0, 0, 3})->sceneObject()->AddComponent<WayPoint>();
    back = MakePoint("Back", {0, 0, -3})->sceneObject()->AddComponent<WayPoint>();
    gyro->_frontWayPoint = front;
    gyro->_backWayPoint = back;
    // Two separate limits: a landing point counts only within 30 degrees of an exit's straight
    // direction, and the exit then bends toward it by at most 15.
    gyro->maxWayPointRotation = 15.0f;
    gyro->maxSeekWayPointRotation = 30.0f;
  }
  void AddLandingPoint(float headingDegrees, float distance = 6.0f) {
    gyro->possibleLandingPoints.emplace_back(MakePoint("Landing", Direction(headingDegrees) * distance));
  }
  WayPoint* front = nullptr;
  WayPoint* back = nullptr;
};

TEST_F(GyroExitsTest, WithoutALandingPointInReachTheExitsPointStraightOut) {
  // 100 degrees off the front, and 80 off the back but beyond the seek angle.
  AddLandingPoint(100.0f);
  engine.Step();
  ExpectNear(front->position(), {0, 0, 3});
  ExpectNear(back->position(), {0, 0, -3});
}

TEST_F(GyroExitsTest, AnExitBendsTowardItsNearestLandingPointAtMostTheMaximum) {
  struct Case {
    float landing;
    float frontHeading;
  };
  // At 20 the point is within the seek angle but the bend is cut to 15; at -10 the bend is
  // complete; at 40 the point is out of reach and the exit stays straight.
  for (const Case& c : {Case{20.0f, 15.0f}, Case{-10.0f, -10.0f}, Case{40.0f, 0.0f}}) {
    gyro->possibleLandingPoints.clear();
    AddLandingPoint(c.landing);
    // A further point a little more off the exit loses to the nearer angle.
    AddLandingPoint(c.landing + (c.landing >= 0 ? 5.0f : -5.0f));
    engine.Step();
    EXPECT_NEAR(Heading(front->position()), c.frontHeading, 1e-3f) << c.landing;
    // Bending swings the exit around the platform and leaves its distance at 3.
    EXPECT_NEAR(engine::Magnitude(front->position()), 3.0f, 1e-4f);
    ExpectNear(back->position(), {0, 0, -3});
  }
}

TEST_F(GyroExitsTest, TheExitsTurnWithThePlatform) {
  gyro->OnAccelerometerTurned(Turn(1));
  Settle();
  // The way points are placed during a frame, so one more runs after the turn has ended.
  engine.Step();
  EXPECT_NEAR(Heading(front->position()), 30.0f, 1e-3f);
  // The back exit lies opposite the front one: 30 - 180 = -150.
  EXPECT_NEAR(Heading(back->position()), -150.0f, 1e-3f);
}

// Puts the keeper on the same object as the creature's state and gives it that state, through
// which it reaches the creature.
class GyroRotatorTest : public GyroTest {
 protected:
  void SetUp() override {
    GyroTest::SetUp();
    blorin = MakeCreature("Blorin", {1, 0.5f, 0});
    keeper = blorin.state->sceneObject()->AddComponent<TrapGyroRotator>();
    keeper->state = blorin.state;
  }
  Creature blorin;
  TrapGyroRotator* keeper = nullptr;
};

TEST_F(GyroRotatorTest, AStandingCreatureKeepsItsFacingRelativeToThePlatform) {
  struct Case {
    float facing;
    float sign;
  };
  // The sign is -1 for 150, where the creature faces against the platform's forward direction, and
  // 1 for 80 and -20, where it faces along it.
  for (const Case& c : {Case{80.0f, 1.0f}, Case{150.0f, -1.0f}, Case{-20.0f, 1.0f}}) {
    // Init records the starting rotation, so the body is put back to zero and the platform
    // assigned before it is called. The 30 degrees set afterwards are what checkRotation has to
    // add.
    body->SetRotation(engine::Quat::identity);
    blorin.Face(Direction(c.facing));
    blorin.character->_currPlatform = gyro;
    keeper->Init();
    EXPECT_EQ(keeper->sign, c.sign) << c.facing;
    body->SetRotation(engine::Euler(0, 30, 0));
    keeper->checkRotation();
    EXPECT_NEAR(Heading(blorin.character->transform()->forward()), c.facing + 30.0f, 1e-2f) << c.facing;
  }
}

TEST_F(GyroRotatorTest, OffAGyroPlatformNothingChanges) {
  blorin.Face(Direction(45.0f));
  keeper->Init();
  EXPECT_EQ(keeper->sign, 1.0f);
  EXPECT_TRUE(engine::ApproxEqual(keeper->initialRotation, engine::Quat::identity));
  keeper->checkRotation();
  EXPECT_NEAR(Heading(blorin.character->transform()->forward()), 45.0f, 1e-3f);
  // Leaving the platform stops the correction.
  blorin.character->_currPlatform = gyro;
  // This time Init does record a gyro platform. As the creature then leaves it, checkRotation has
  // to look at the current platform and ignore the later 60 degree turn.
  keeper->Init();
  blorin.character->_currPlatform = nullptr;
  body->SetRotation(engine::Euler(0, 60, 0));
  keeper->checkRotation();
  EXPECT_NEAR(Heading(blorin.character->transform()->forward()), 45.0f, 1e-3f);
  // A rotator without a state does not fail.
  auto* lone = engine::SceneObject::Create("Lone")->AddComponent<TrapGyroRotator>();
  lone->Init();
  lone->checkRotation();
}

// Adds a jump zone that covers z from 9 to 11, well clear of the 4 m platform, so creatures enter
// it only when a test moves them there.
class GyroJumpZoneTest : public GyroTest {
 protected:
  void SetUp() override {
    GyroTest::SetUp();
    auto* zoneObject = engine::SceneObject::Create("Edge");
    zoneObject->transform()->SetPosition({0, 0.5f, 10});
    MakeTriggerBox(zoneObject, {2, 2, 2});
    zone = zoneObject->AddComponent<JumpBlockGyroPlattform>();
    zone->acPlatformController = gyro;
    // Despite its name this is the greatest distance at which a landing point is accepted. Near is
    // less than 3 m from the zone's centre; Far is 10 m away. With the value 1, used in a later
    // test, neither is in reach.
    zone->minDistance = 4.0f;
    zone->jumpingTime = 0.8f;
    gyro->possibleLandingPoints = {MakePoint("Far", {0, -1, 20}), MakePoint("Near", {1, -1, 12})};
  }
  // Walks the creature into the zone and steps the physics.
  void Enter(Creature& c) {
    c.character->transform()->SetPosition({0, 0.5f, 10});
    engine.RunFrames(2);
  }
  JumpBlockGyroPlattform* zone = nullptr;
};

TEST_F(GyroJumpZoneTest, ACreatureWalkingOutJumpsOntoTheNearestLandingPoint) {
  Creature blorin = MakeCreature("Blorin", {0, 0.5f, 0});
  Enter(blorin);
  ASSERT_EQ(blorin.state->jumps.size(), 1u);
  const float g = engine::Physics::gravity().y;
  const float t = 0.8f;
  const Vector3 d = Vector3(1, -1, 12) - Vector3(0, 0.5f, 10);
  // The throw that covers d in t seconds: d / t sideways, and upward enough to make up for the
  // fall. Here d is (1, -1.5, 2), so x is 1.25 and z is 2.5; with gravity at -9.81 the upward part
  // is about 2.05.
  ExpectNear(blorin.state->jumps[0].velocity, {d.x / t, (d.y - 0.5f * g * t * t) / t, d.z / t});
  EXPECT_TRUE(blorin.state->jumps[0].rotate);
}

TEST_F(GyroJumpZoneTest, WithNoLandingPointCloseEnoughItHopsOnAlongItsWay) {
  zone->minDistance = 1.0f;
  Creature blorin = MakeCreature("Blorin", {0, 0.5f, 0}, true, true);
  // Facing and path differ, 5 against 20 degrees, so the result shows that the hop follows the
  // path.
  blorin.Face(Direction(5.0f));
  blorin.pathFinder->_currDir = Direction(20.0f);
  Enter(blorin);
  ASSERT_EQ(blorin.state->jumps.size(), 1u);
  const float g = engine::Physics::gravity().y;
  const Vector3 ahead = Direction(20.0f) * 0.75f;
  // An upward speed of half of gravity times 0.8 brings the creature back to its starting height
  // after 0.8 s. At 0.75 m/s it has moved 0.6 m along by then.
  ExpectNear(blorin.state->jumps[0].velocity, {ahead.x, -0.5f * g * 0.8f, ahead.z});
}

TEST_F(GyroJumpZoneTest, CreaturesFacingBackOrInTheAirAreNotHandled) {
  Creature back = MakeCreature("Back", {0, 0.5f, 0});
  back.Face({0, 0, -1});
  Enter(back);
  EXPECT_TRUE(back.state->jumps.empty());
  // The first creature is moved out of the zone again before the second one enters.
  back.character->transform()->SetPosition({0, 0.5f, 0});
  engine.RunFrames(2);
  Creature flying = MakeCreature("Flying", {0, 0.5f, 0}, false);
  Enter(flying);
  EXPECT_TRUE(flying.state->jumps.empty());
}

TEST_F(GyroJumpZoneTest, AJumpOfNoDurationIsNotMadeAndIsReportedOnce) {
  // The jump formula divides by this time, so zero must be caught before a velocity is worked out.
  zone->jumpingTime = 0.0f;
  engine::LogCapture log;
  Creature blorin = MakeCreature("Blorin", {0, 0.5f, 0});
  Enter(blorin);
  EXPECT_TRUE(blorin.state->jumps.empty());
  EXPECT_EQ(log.Count("has a jumping time of 0.000000; nobody jumps"), 1) << log.Text();
}

}  // namespace
}  // namespace trapkinds
