#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/traps/BumperScene.h"
#include "traps/jump/LandingBlockHorizontal.h"

namespace bumpertest {
namespace {

// A creature shot along +z from 0.8 m beside the line x = 0, through a horizontal landing block
// at z = -2 whose target stands at z = 3 facing +z; a path runs along the line through the target
// and a wall stands just beyond it.
class LandingBlockHorizontalTest : public BumperTest {
 protected:
  LandingBlockHorizontal* Block(const Vector3& position, engine::Transform* target) {
    auto* object = engine::SceneObject::Create("LandingBlockHorizontal");
    object->SetLayer(kIgnoreRaycast);
    object->transform()->SetPosition(position);
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetSize(Vector3(3, 1.5f, 1));
    box->SetIsTrigger(true);
    auto* block = object->AddComponent<LandingBlockHorizontal>();
    block->target = target;
    return block;
  }
  engine::Transform* Target(const Vector3& position, const Vector3& forward) {
    auto* object = engine::SceneObject::Create("Target");
    object->transform()->SetPosition(position);
    object->transform()->SetRotation(engine::LookRotation(forward));
    return object->transform();
  }
  // The scene around the line; the creature idles beside it, in the bumper's mouth.
  Character* Scene(const Vector3& launchDirection) {
    Slab("Ground", Vector3(0, 0, 0), Vector3(10, 0.4f, 14), PlatformType::Path);
    WayPoint* a = Way("A", Vector3(0, 0, 1.5f));
    WayPoint* b = Way("B", Vector3(0, 0, 3.2f));
    LinkBoth(a, b);
    Graph();
    Wall(Vector3(0, 1.5f, 3.6f), Vector3(10, 3, 0.4f));
    Character* c = Idle(Vector3(0.8f, 0.02f, -3));
    // The launch speed is kept.
    Flight(c)->speedCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    Flight(c)->speedAnimationDistance = 0.1f;
    // Looking away from the wall, so that no mid-air bounce turns the flight before the contact.
    c->pathFinder()->_currDir = Vector3(0, 0, -1);
    bumper = Bumper(Vector3(0.8f, 0, -3), launchDirection);
    engine.RunFrames(2);
    return c;
  }

  TrapBumper* bumper = nullptr;
};

TEST_F(LandingBlockHorizontalTest, AFlightCrossingTheBlockIsSteeredOntoItsLineAndLandsOnTheTarget) {
  engine::Transform* target = Target(Vector3(0, 0.02f, 3), Vector3(0, 0, 1));
  Block(Vector3(0, 0.02f, -2), target);
  Character* c = Scene(Vector3(0, 0, 1));
  Fire(bumper, 0.5f);
  ASSERT_TRUE(Flying(c));
  ASSERT_TRUE(RunSecondsUntil([&] { return c->transform()->position().z > 2.5f || !Flying(c); }, 3.0f));
  ASSERT_TRUE(Flying(c));
  // The pull grows with the progress along the line: by the target the flight has closed more
  // than half the distance to it.
  EXPECT_LT(std::abs(c->transform()->position().x), 0.4f) << "toward the block's line";
  EXPECT_NEAR(c->rigidBody()->velocity().z, 4.0f, 1e-3f) << "keeps its speed along the line";
  ASSERT_GT(SecondsUntil([&] { return c->states()->IsInState<Walking>(); }, 4.0f), 0.0f);
  const Vector3 feet = c->transform()->position();
  // The contact hops it onto the path at the target.
  EXPECT_LT(engine::Magnitude(engine::Planar(feet - target->position())), 0.2f) << engine::ToString(feet);
}

struct IgnoredCase {
  std::string name;
  Vector3 launch;
  // The target faces along this.
  Vector3 targetForward;
  bool withTarget;
};

class LandingBlockIgnored : public LandingBlockHorizontalTest, public ::testing::WithParamInterface<IgnoredCase> {};

// The flight then keeps its launch velocity through the block.
TEST_P(LandingBlockIgnored, TheFlightIsNotSteered) {
  const IgnoredCase& p = GetParam();
  engine::Transform* target = Target(Vector3(0, 0.02f, 3), p.targetForward);
  Block(Vector3(0, 0.02f, -2), p.withTarget ? target : nullptr);
  Character* c = Scene(p.launch);
  engine::LogCapture log;
  Fire(bumper, 0.5f);
  const Vector3 launched = c->rigidBody()->velocity();
  ASSERT_TRUE(RunSecondsUntil([&] { return c->transform()->position().z > -1.0f || !Flying(c); }, 2.0f));
  ASSERT_TRUE(Flying(c));
  ExpectNear(c->rigidBody()->velocity(), launched, 1e-3f);
  EXPECT_EQ(log.Count("no target"), p.withTarget ? 0 : 1) << log.Text();
}

const float kSin50 = std::sin(50.0f * 0.017453292f);
const float kCos50 = std::cos(50.0f * 0.017453292f);

INSTANTIATE_TEST_SUITE_P(
    Table, LandingBlockIgnored,
    ::testing::Values(IgnoredCase{"FiftyDegreesOff", Vector3(-kSin50, 0, kCos50), Vector3(0, 0, 1), true},
                      IgnoredCase{"TargetFacingBack", Vector3(0, 0, 1), Vector3(0, 0, -1), true},
                      IgnoredCase{"NoTarget", Vector3(0, 0, 1), Vector3(0, 0, 1), false}),
    [](const ::testing::TestParamInfo<IgnoredCase>& info) { return info.param.name; });

// Forty degrees off the target's forward direction is within the block's reach.
TEST_F(LandingBlockHorizontalTest, AFlightFortyDegreesOffIsSteered) {
  engine::Transform* target = Target(Vector3(0, 0.02f, 3), Vector3(0, 0, 1));
  Block(Vector3(0, 0.02f, -2), target);
  const float a = 40.0f * 0.017453292f;
  Character* c = Scene(Vector3(-std::sin(a), 0, std::cos(a)));
  Fire(bumper, 0.5f);
  const Vector3 launched = c->rigidBody()->velocity();
  ASSERT_TRUE(RunSecondsUntil([&] { return c->transform()->position().z > -1.0f || !Flying(c); }, 2.0f));
  ASSERT_TRUE(Flying(c));
  EXPECT_FALSE(engine::ApproxEqual(c->rigidBody()->velocity(), launched));
}

// A creature that is not flying walks through the block untouched.
TEST_F(LandingBlockHorizontalTest, AWalkingCreatureIsLeftAlone) {
  engine::Transform* target = Target(Vector3(0, 0.02f, 3), Vector3(0, 0, 1));
  Block(Vector3(0, 0.02f, -3), target);
  Character* c = Scene(Vector3(0, 0, 1));
  engine.RunFrames(5);
  EXPECT_FALSE(Flying(c));
  // Launched later from inside the block, it entered the block before its flight: not steered.
  Fire(bumper, 0.5f);
  const Vector3 launched = c->rigidBody()->velocity();
  engine.RunFrames(10);
  ASSERT_TRUE(Flying(c));
  ExpectNear(c->rigidBody()->velocity(), launched, 1e-3f);
}

}  // namespace
}  // namespace bumpertest
