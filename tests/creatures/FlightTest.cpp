#include <gtest/gtest.h>

#include <cmath>

#include "tests/creatures/AirScene.h"
#include "creatures/Dying.h"
#include "engine/physics/BoxCollider.h"
#include "framework/core/HAnimationCurve.h"

namespace airtest {
namespace {

// A creature launched from the ground as a bumper does: lifted a little, given its velocity and
// switched straight to the flight.
class Flight : public AirTest {
 protected:
  FlyingNoGravity* Launch(Character* c, const Vector3& velocity) {
    CharacterStates* m = c->states();
    auto* flight = static_cast<FlyingNoGravity*>(m->flyingNoGravity.get());
    c->transform()->SetPosition(c->transform()->position() + Vector3(0, flight->upOffset, 0));
    c->rigidBody()->SetVelocity(velocity);
    m->setState(flight);
    return flight;
  }
  void Wall(const Vector3& centre, const Vector3& size) {
    auto* wall = engine::SceneObject::Create("Wall");
    wall->transform()->SetPosition(centre);
    wall->AddComponent<engine::BoxCollider>()->SetSize(size);
  }
  // Steps frames until the creature leaves the flight; the velocity it left with.
  Vector3 UntilJump(Character* c, float maxSeconds) {
    EXPECT_GT(SecondsUntil([&] { return !In(c, c->states()->flyingNoGravity.get()); }, maxSeconds), 0.0f);
    return c->rigidBody()->velocity();
  }
};

TEST_F(Flight, AContactEndsTheFlightWithAJumpUpAndAway) {
  Slab("Ground", Vector3(0, 0, 0), Vector3(4, 0.4f, 8), PlatformType::Path);
  Wall(Vector3(0, 1.5f, 1.7f), Vector3(4, 3, 0.4f));
  Character* c = Idle(Vector3(0, 0.02f, 0));
  CharacterStates* m = c->states();
  Launch(c, Vector3(0, 0, 3));
  EXPECT_FALSE(c->rigidBody()->useGravity());
  EXPECT_FALSE(c->floorDetector()->enabled());
  EXPECT_EQ(c->_currPlatform.get(), nullptr);
  const Vector3 v = UntilJump(c, 1.5f);
  EXPECT_TRUE(In(c, m->jumping.get()));
  EXPECT_TRUE(c->rigidBody()->useGravity());
  // Up at 3 m/s and 1 m/s back from the wall, less one physics step of gravity at most.
  EXPECT_NEAR(v.x, 0.0f, 0.05f);
  EXPECT_NEAR(v.z, -1.0f, 0.05f);
  EXPECT_NEAR(v.y, 3.0f, 0.25f);
  EXPECT_GT(SecondsUntil([&] { return In(c, m->walking.get()); }, 3.0f), 0.0f);
}

TEST_F(Flight, AContactNearAPathHopsOntoIt) {
  Slab("Ground", Vector3(0, 0, 0), Vector3(8, 0.4f, 8), PlatformType::Path);
  WayPoint* a = Way("A", Vector3(-1, 0, -3));
  WayPoint* b = Way("B", Vector3(-1, 0, 3));
  LinkBoth(a, b);
  Graph();
  Wall(Vector3(0.7f, 1.5f, 0), Vector3(0.4f, 3, 4));
  Character* c = Idle(Vector3(0, 0.02f, 0));
  CharacterStates* m = c->states();
  // Walking toward the path, so the wall is no obstacle ahead of the hop.
  c->pathFinder()->_currDir = Vector3(-1, 0, 0);
  Launch(c, Vector3(1, 0, 0));
  const Vector3 v = UntilJump(c, 1.5f);
  EXPECT_TRUE(In(c, m->jumping.get()));
  EXPECT_LT(v.x, 0.0f) << "toward the path";
  ASSERT_GT(SecondsUntil([&] { return In(c, m->walking.get()); }, 2.0f), 0.0f);
  EXPECT_NEAR(c->transform()->position().x, -1.0f, 0.25f);
}

// The creature template's flight keeps its launch speed, so that a bumper throws over a gap.
TEST_F(Flight, TheTemplateFlightKeepsItsLaunchSpeedUntilItMeetsSomething) {
  Slab("Ground", Vector3(0, 0, 0), Vector3(4, 0.4f, 8), PlatformType::Path);
  Character* c = Idle(Vector3(0, 0.02f, 0));
  Launch(c, Vector3(0, 0, 2));
  RunSecondsUntil([] { return false; }, 1.5f);
  ASSERT_TRUE(In(c, c->states()->flyingNoGravity.get()));
  EXPECT_NEAR(c->rigidBody()->velocity().z, 2.0f, 1e-3f);
  EXPECT_NEAR(c->transform()->position().z, 3.0f, 0.1f);
}

// Nothing in the way: the state's own slowing curve brings the flight to rest about 2 m out; the
// flight is then ended by its time limit and the creature drops back to the floor.
TEST_F(Flight, AFlightThatTouchesNothingComesToRestAndEndsAtItsTimeLimit) {
  Slab("Ground", Vector3(0, 0, 0), Vector3(4, 0.4f, 8), PlatformType::Path);
  Character* c = Idle(Vector3(0, 0.02f, 0));
  CharacterStates* m = c->states();
  FlyingNoGravity* flight = Launch(c, Vector3(0, 0, 2));
  flight->speedCurve = Tolvan::HAnimationCurve::Linear02();
  engine.RunFrames(5);
  EXPECT_LT(c->rigidBody()->velocity().z, 2.0f) << "slows with the distance flown";
  RunSecondsUntil([] { return false; }, flight->maxFlightTime - 1.0f);
  ASSERT_TRUE(In(c, m->flyingNoGravity.get()));
  const Vector3 resting = c->transform()->position();
  EXPECT_NEAR(resting.z, 2.0f, 0.15f);
  EXPECT_NEAR(resting.y, 0.12f, 0.05f) << "no gravity";
  engine::LogCapture log;
  UntilJump(c, 1.5f);
  EXPECT_TRUE(In(c, m->jumping.get()));
  EXPECT_EQ(log.Count("without a contact"), 1);
  EXPECT_GT(SecondsUntil([&] { return In(c, m->walking.get()); }, 3.0f), 0.0f);
  EXPECT_TRUE(c->rigidBody()->useGravity());
}

TEST_F(Flight, AVirusFlightDropsAtItsLandingPoint) {
  Slab("Ground", Vector3(0, 0, 0), Vector3(4, 0.4f, 8), PlatformType::Path);
  Character* c = Idle(Vector3(0, 0.02f, 0));
  CharacterStates* m = c->states();
  auto* flight = static_cast<FlyingNoGravity*>(m->flyingNoGravity.get());
  flight->virusMode = true;
  flight->landingPoint = Vector3(0, 0.12f, 1.5f);
  Launch(c, Vector3(0, 0, 2));
  const float start = engine::Time::time();
  const Vector3 v = UntilJump(c, 1.5f);
  // The velocity is left alone on the way: 1.5 m at 2 m/s.
  EXPECT_NEAR(engine::Time::time() - start, 0.75f, 0.05f);
  EXPECT_TRUE(In(c, m->jumping.get()));
  EXPECT_NEAR(v.z, 0.0f, 1e-4f);
  EXPECT_NEAR(v.y, 1.0f, 0.25f);
  EXPECT_NEAR(c->transform()->position().z, 1.5f, 0.06f);
}

// A death in mid-flight leaves gravity and the floor sensor as a creature needs them.
TEST_F(Flight, AFlightLeftAnyOtherWayGivesGravityBack) {
  Slab("Ground", Vector3(0, 0, 0), Vector3(4, 0.4f, 8), PlatformType::Path);
  Character* c = Idle(Vector3(0, 0.02f, 0));
  Launch(c, Vector3(0, 0, 1));
  engine.RunFrames(5);
  c->OnFallingDead(1.0f);
  ASSERT_TRUE(c->states()->IsInState<Dying>());
  EXPECT_TRUE(c->rigidBody()->useGravity());
}

TEST_F(Flight, ALandingBlockSteersTheFlightOntoItsLine) {
  Character* c = Idle(Vector3(0, 5, 0));
  auto* blockObject = engine::SceneObject::Create("LandingBlock");
  blockObject->transform()->SetPosition(Vector3(0, 5, 0));
  auto* target = engine::SceneObject::Create("Target");
  target->transform()->SetPosition(Vector3(0, 5, 10));
  FlyingNoGravity* flight = Launch(c, Vector3(0, 0, 4));
  flight->speedAnimationDistance = 0.1f;
  engine.RunFrames(2);
  c->transform()->SetPosition(Vector3(0.5f, 5.1f, 2));
  flight->SetLandingBlockHorizontal(blockObject->transform(), target->transform());
  engine.Step();
  // The frame's steering, from where the creature is: along the line at its speed, plus a pull
  // toward the line of progress × distance from it / time to the block along it.
  const Vector3 p = c->transform()->position();
  const Vector3 v = c->rigidBody()->velocity();
  const Vector3 rel = p - Vector3(0, 5 + flight->upOffset, 0);
  const float t = rel.z / 10.0f;
  const float k = engine::Magnitude(rel) / v.z;
  EXPECT_NEAR(v.x, -t * rel.x / k, 1e-3f);
  EXPECT_NEAR(v.z, 4.0f, 1e-3f) << "keeps its speed along the line";
  EXPECT_NEAR(v.y, 0.0f, 1e-3f);
  engine.RunFrames(50);
  EXPECT_LT(std::abs(c->transform()->position().x), 0.4f) << "steered toward the line";
  // Past the target the flight no longer aligns.
  engine.RunFrames(60);
  const Vector3 beyond = c->rigidBody()->velocity();
  engine.RunFrames(5);
  EXPECT_TRUE(engine::ApproxEqual(c->rigidBody()->velocity(), beyond));
}

}  // namespace
}  // namespace airtest
