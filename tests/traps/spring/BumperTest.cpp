/*
 * Checks how a bumper throws a creature that stands in its mouth: the pull picks the speed, the
 * aim picks the direction, and one creature goes per release. The tests build a small scene, run
 * frames so that the mouth counter can list the creature, and then fire. Results are read from the
 * creature's body and state machine and from the fixture's manipulator, whose released flag shows
 * that the plate was let go. Later tests remove parts or feed bad values and expect a warning, a
 * fallback or a plain release.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tests/traps/BumperScene.h"
#include "creatures/Idling.h"

namespace bumpertest {
namespace {

struct SpeedCase {
  std::string name;
  float compression;
  Vector3 forward;
  // Expected launch speed; the test multiplies it by the unit vector forward to get the whole
  // velocity.
  float speed;
};

class BumperSpeed : public BumperTest, public ::testing::WithParamInterface<SpeedCase> {};

// Speeds {2, 4, 6}: the entry floor(compression × 3), the last one for a full pull.
TEST_P(BumperSpeed, TheCreatureInTheMouthFliesAheadAtTheSpeedOfItsCompression) {
  const SpeedCase& p = GetParam();
  Slab("Ground", Vector3(0, 0, 0), Vector3(8, 0.4f, 8), PlatformType::Path);
  Character* c = Idle(Vector3(0, 0.02f, 0));
  TrapBumper* bumper = Bumper(Vector3(0, 0, 0), p.forward);
  // The creature must be listed in the mouth before the shot, so frames run first and the
  // assertion stops the test if it is not.
  engine.RunFrames(2);
  ASSERT_TRUE(Counted(c));
  const Vector3 before = c->transform()->position();
  Fire(bumper, p.compression);
  ASSERT_TRUE(Flying(c));
  ExpectNear(c->rigidBody()->velocity(), p.forward * p.speed);
  ExpectNear(c->transform()->position(), before + Vector3(0, Flight(c)->upOffset, 0));
  EXPECT_FALSE(Flight(c)->virusMode);
  EXPECT_TRUE(manipulator->released);
}

// The pulls sit on both sides of the steps: 0.3 × 3 = 0.9 gives entry 0, 0.34 × 3 = 1.02 gives
// entry 1, 0.67 × 3 = 2.01 gives entry 2. A full pull gives 3, one past the end, and must be held
// to entry 2. GoogleTest needs the case names to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, BumperSpeed,
    ::testing::Values(SpeedCase{"NoPull", 0.0f, Vector3(0, 0, 1), 2.0f},
                      SpeedCase{"JustBelowAThird", 0.3f, Vector3(0, 0, 1), 2.0f},
                      SpeedCase{"JustAboveAThird", 0.34f, Vector3(1, 0, 0), 4.0f},
                      SpeedCase{"Half", 0.5f, Vector3(0, 0, -1), 4.0f},
                      SpeedCase{"JustAboveTwoThirds", 0.67f, Vector3(-1, 0, 0), 6.0f},
                      SpeedCase{"FullPull", 1.0f, Vector3(0, 0, 1), 6.0f}),
    [](const ::testing::TestParamInfo<SpeedCase>& info) { return info.param.name; });

// A creature walking along its path into the mouth is shot sideways into a wall; the contact ends
// the flight with a hop back onto the path, where it walks on.
TEST_F(BumperTest, ACreatureWalkingIntoTheBumperIsLaunchedAndHopsBackOntoItsPath) {
  Slab("Ground", Vector3(0, 0, 0), Vector3(6, 0.4f, 16), PlatformType::Path);
  WayPoint* a = Way("A", Vector3(0, 0, -6));
  WayPoint* b = Way("B", Vector3(0, 0, 6));
  LinkBoth(a, b);
  Graph();
  TrapBumper* bumper = Bumper(Vector3(0, 0, 0), Vector3(1, 0, 0));
  Character* c = Creature(Vector3(0, 0.02f, -5));
  engine.RunFrames(3);
  // The creature has to be in Walking before the wait below; it then has about 5 m to cover from z
  // = -5 to the mouth, with 6 s allowed.
  c->OnAppearingPipeExit();
  CharacterStates* m = c->states();
  ASSERT_TRUE(m->IsInState<Walking>());
  ASSERT_TRUE(RunSecondsUntil([&] { return Counted(c); }, 6.0f)) << "never walked into the mouth";
  // A short wall beside the path, behind the creature's front, so that only the contact ends
  // the flight and no mid-air bounce follows.
  const float z = c->transform()->position().z;
  // The wall spans z - 0.5 to z - 0.1 and its near face is at x = 1.2, so at 6 m/s the creature
  // meets it within about 0.2 s, well inside the 1.5 s limit below.
  Wall(Vector3(1.4f, 1.5f, z - 0.3f), Vector3(0.4f, 3, 0.4f));
  Fire(bumper, 1.0f);
  ASSERT_TRUE(Flying(c));
  ExpectNear(c->rigidBody()->velocity(), Vector3(6, 0, 0));
  // Gravity is off during the flight and must be back on for the hop, or the creature would not
  // come down to its path.
  EXPECT_FALSE(c->rigidBody()->useGravity());
  ASSERT_GT(SecondsUntil([&] { return !Flying(c); }, 1.5f), 0.0f);
  EXPECT_TRUE(In(c, m->jumping.get()));
  EXPECT_GT(c->transform()->position().x, 0.5f) << "reached the wall";
  EXPECT_LT(c->rigidBody()->velocity().x, 0.0f) << "hops back toward the path";
  EXPECT_TRUE(c->rigidBody()->useGravity());
  ASSERT_GT(SecondsUntil([&] { return m->IsInState<Walking>(); }, 3.0f), 0.0f);
  EXPECT_NEAR(c->transform()->position().x, 0.0f, 0.25f);
}

// Mouth point at the origin: the nearest creature goes, the others stay; of two at the same
// distance the one listed later goes.
TEST_F(BumperTest, OnlyTheCreatureNearestToTheMouthIsLaunched) {
  Slab("Ground", Vector3(0, 0, 0), Vector3(8, 0.4f, 8), PlatformType::Path);
  TrapBumper* bumper = Bumper(Vector3(0, 0, 0), Vector3(0, 0, 1));
  Character* far = Idle(Vector3(-0.6f, 0.02f, 0), "Far");
  Character* near = Idle(Vector3(0.3f, 0.02f, 0), "Near");
  engine.RunFrames(2);
  ASSERT_TRUE(Counted(far) && Counted(near));
  Fire(bumper, 1.0f);
  EXPECT_TRUE(Flying(near));
  EXPECT_FALSE(Flying(far));
}

TEST_F(BumperTest, OfTwoAtTheSameDistanceTheOneListedLaterIsLaunched) {
  Slab("Ground", Vector3(0, 0, 0), Vector3(8, 0.4f, 8), PlatformType::Path);
  TrapBumper* bumper = Bumper(Vector3(0, 0, 0), Vector3(0, 0, 1));
  Character* first = Idle(Vector3(-0.4f, 0.02f, 0), "First");
  // Frames run between the two arrivals so that First is listed before Second. Both stand 0.4 from
  // the mouth point, so the list order alone decides who goes.
  engine.RunFrames(2);
  Character* second = Idle(Vector3(0.4f, 0.02f, 0), "Second");
  engine.RunFrames(2);
  const auto& inside = mouthCounter->GetCharactersList();
  ASSERT_EQ(inside.size(), 2u);
  ASSERT_EQ(inside[0].get(), first);
  Fire(bumper, 1.0f);
  EXPECT_TRUE(Flying(second));
  EXPECT_FALSE(Flying(first));
}

TEST_F(BumperTest, AReleaseWithAnEmptyMouthOnlyLetsThePlateGo) {
  Slab("Ground", Vector3(0, 0, 0), Vector3(8, 0.4f, 8), PlatformType::Path);
  Character* outside = Idle(Vector3(0, 0.02f, 3), "Outside");
  TrapBumper* bumper = Bumper(Vector3(0, 0, 0), Vector3(0, 0, 1));
  engine.RunFrames(2);
  // Capturing starts after the setup, so the log speaks for the release alone: an empty mouth is a
  // normal case and earns no warning.
  engine::LogCapture log;
  Fire(bumper, 1.0f);
  EXPECT_FALSE(Flying(outside));
  EXPECT_TRUE(manipulator->released);
  EXPECT_EQ(log.lines().size(), 0u) << log.Text();
}

// The faults a scene can hold: each is logged once per release, and the creature stays put.
enum class Fault { NoSpeeds, NoFlightState };

class BumperFault : public BumperTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(BumperFault, ACreatureThatCannotBeLaunchedStaysWithAWarning) {
  Slab("Ground", Vector3(0, 0, 0), Vector3(8, 0.4f, 8), PlatformType::Path);
  Character* c = Idle(Vector3(0, 0.02f, 0));
  TrapBumper* bumper = Bumper(Vector3(0, 0, 0), Vector3(0, 0, 1));
  const char* expected = "";
  switch (GetParam()) {
    case Fault::NoSpeeds:
      bumper->initialSpeeds.clear();
      expected = "initialSpeeds is empty";
      break;
    case Fault::NoFlightState:
      c->states()->flyingNoGravity = nullptr;
      expected = "has no FlyingNoGravity state";
      break;
  }
  engine.RunFrames(2);
  const Vector3 before = c->transform()->position();
  engine::LogCapture log;
  Fire(bumper, 1.0f);
  EXPECT_EQ(log.Count(expected), 1) << log.Text();
  // Asked of the state machine by type, because in one of the two cases there is no flight state
  // left to inspect.
  EXPECT_TRUE(c->states()->IsInState<Idling>());
  ExpectNear(c->transform()->position(), before);
  EXPECT_TRUE(manipulator->released);
}

INSTANTIATE_TEST_SUITE_P(Table, BumperFault, ::testing::Values(Fault::NoSpeeds, Fault::NoFlightState));

// A compression that is not a number counts as none: the first speed.
TEST_F(BumperTest, ACompressionThatIsNotANumberTakesTheFirstSpeed) {
  Slab("Ground", Vector3(0, 0, 0), Vector3(8, 0.4f, 8), PlatformType::Path);
  Character* c = Idle(Vector3(0, 0.02f, 0));
  TrapBumper* bumper = Bumper(Vector3(0, 0, 0), Vector3(0, 0, 1));
  engine.RunFrames(2);
  // NaN fails every ordered comparison, so a plain clamp can let it through, and converting it to
  // an integer index is undefined in C++. It has to be dealt with before the speed is looked up.
  manipulator->compression = std::numeric_limits<float>::quiet_NaN();
  bumper->Launch();
  ASSERT_TRUE(Flying(c));
  ExpectNear(c->rigidBody()->velocity(), Vector3(0, 0, 2));
}

TEST_F(BumperTest, WithoutAMouthPointTheBumpersOwnTransformAimsTheLaunch) {
  Slab("Ground", Vector3(0, 0, 0), Vector3(8, 0.4f, 8), PlatformType::Path);
  Character* c = Idle(Vector3(0, 0.02f, 0));
  // Capturing begins before the bumper is built because the warning belongs to start-up, not to
  // the shot. The throw still works: 0.5 × 3 = 1.5 picks entry 1, speed 4, along the bumper's own
  // forward.
  engine::LogCapture log;
  TrapBumper* bumper = Bumper(Vector3(0, 0, 0), Vector3(1, 0, 0), Options{.withReference = false});
  engine.RunFrames(2);
  EXPECT_EQ(log.Count("reference or direction not set"), 1) << log.Text();
  Fire(bumper, 0.5f);
  ASSERT_TRUE(Flying(c));
  ExpectNear(c->rigidBody()->velocity(), Vector3(4, 0, 0));
}

TEST_F(BumperTest, WithoutAMouthVolumeNobodyIsLaunched) {
  Slab("Ground", Vector3(0, 0, 0), Vector3(8, 0.4f, 8), PlatformType::Path);
  Character* c = Idle(Vector3(0, 0.02f, 0));
  TrapBumper* bumper = Bumper(Vector3(0, 0, 0), Vector3(0, 0, 1), Options{.withMouth = false});
  engine.RunFrames(2);
  Fire(bumper, 1.0f);
  EXPECT_FALSE(Flying(c));
  EXPECT_TRUE(manipulator->released);
}

TEST_F(BumperTest, WithoutAPlateDriverTheBumperSaysSoAndIgnoresRecords) {
  auto* object = engine::SceneObject::Create("Bumper");
  engine::LogCapture log;
  auto* bumper = object->AddComponent<TrapBumper>();
  engine.RunFrames(2);
  EXPECT_EQ(log.Count("no SpringPlatformManipulator"), 1) << log.Text();
  // Neither call may crash without a manipulator; returning from both is the whole check.
  Fire(bumper, 1.0f);
  bumper->Launch();
}

}  // namespace
}  // namespace bumpertest
