/*
 * Checks two halves of the spring trap: the way point that one creature can hold at a time, and
 * the plate that a player pulls down and lets go. In the plate tests, input records go straight
 * into the manipulator, which tracks the pull in released and compression, while the plate below
 * it follows through its body and tween. A pull runs in a fixed order: one record starts it, later
 * ones move the plate, and a release launches. Tests read the plate's position only after running
 * enough frames for the tween to finish.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/traps/TrapKindsWorld.h"
#include "framework/core/PositionInterpolator.h"
#include "traps/spring/SpringPlatformManipulator.h"
#include "traps/spring/SpringPlattform.h"
#include "traps/spring/SpringWayPoint.h"

namespace trapkinds {
namespace {

class SpringWayPointTest : public ::testing::Test {
 protected:
  void SetUp() override {
    spring = MakePoint("Spring", {0, 0, 0})->sceneObject()->AddComponent<SpringWayPoint>();
    spring->_type = WayPoint::Type::Spring;
    a = MakeCreature("A", {-2, 0, 0});
    b = MakeCreature("B", {2, 0, 0});
  }
  // Declared before the creatures, so it is constructed before them and destroyed after them. The
  // raw pointers in the fixture point to objects that live in this engine.
  engine::Engine engine;
  SpringWayPoint* spring = nullptr;
  Creature a;
  Creature b;
};

TEST_F(SpringWayPointTest, AFreeWayPointIsActiveForEveryone) {
  EXPECT_TRUE(spring->isActive(a.character));
  EXPECT_TRUE(spring->isActive(b.character));
  // Asking on behalf of nobody is allowed: a free way point answers true for null as well.
  EXPECT_TRUE(spring->isActive(nullptr));
  spring->_active = false;
  EXPECT_FALSE(spring->isActive(a.character));
  // Taking a switched-off way point does not switch it on: _active is a condition of its own, and
  // being the holder does not override it.
  spring->take(a.character);
  EXPECT_FALSE(spring->isActive(a.character));
}

TEST_F(SpringWayPointTest, AHeldWayPointIsActiveOnlyForItsHolderUntilReleased) {
  spring->take(a.character);
  EXPECT_EQ(spring->character.get(), a.character);
  EXPECT_TRUE(spring->isActive(a.character));
  EXPECT_FALSE(spring->isActive(b.character));
  spring->release();
  EXPECT_EQ(spring->character.get(), nullptr);
  EXPECT_TRUE(spring->isActive(b.character));
  // Releasing a free way point does not fail.
  spring->release();
  EXPECT_TRUE(spring->isActive(a.character));
}

TEST_F(SpringWayPointTest, AGoneHolderFreesTheWayPoint) {
  spring->take(a.character);
  // The holder disappears without release() being called, so the way point itself has to treat a
  // destroyed holder as no holder. Otherwise it would stay blocked for the rest of the level.
  engine::Object::DestroyImmediate(a.character->sceneObject());
  EXPECT_TRUE(spring->isActive(b.character));
}

TEST_F(SpringWayPointTest, ACreatureTakesItWhenHeadingThereAndReleasesItOnArrival) {
  auto* start = MakePoint("Start", {-4, 0, 0})->sceneObject()->AddComponent<WayPoint>();
  // The creature is told that it leaves start for spring. That call alone takes the way point,
  // before the creature has moved, so b is shut out for the whole approach and not just on
  // contact.
  a.character->OnWayPointTargetSet(a.character->sceneObject(), start, spring);
  EXPECT_EQ(spring->character.get(), a.character);
  EXPECT_FALSE(spring->isActive(b.character));
  a.character->OnWayPointReached(spring);
  EXPECT_TRUE(spring->isActive(b.character));
}

class SpringPlateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* root = engine::SceneObject::Create("Bumper");
    // The root stays inactive until the body, tween and limit are wired, so the components come
    // alive with their references already set. The single Step afterwards lets them start before a
    // test sends records.
    root->SetActive(false);
    manipulator = root->AddComponent<SpringPlatformManipulator>();
    auto* plateObject = engine::SceneObject::Create("Plate", root->transform());
    auto* body = plateObject->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    // All axes begin frozen, so an axis found free later was freed by the plate or the
    // manipulator.
    body->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
    tween = plateObject->AddComponent<Tolvan::PositionInterpolator>();
    tween->_interpolationTime = 0.1f;
    plate = plateObject->AddComponent<SpringPlattform>();
    plate->body = body;
    plate->bottomLimit = MakePoint("Bottom", {0, -1, 0}, root->transform());
    // Stores the compression as it reads during the callback. It is back to 0 once the release has
    // been handled, so reading it after the call would lose the launch strength.
    manipulator->onLaunch.Add(this, [this]() { launchedAt.push_back(manipulator->compression); });
    root->SetActive(true);
    engine.Step();
  }

  static MsgEvtSpringManipulated Pull(float compression) {
    MsgEvtSpringManipulated record;
    record.pressing = true;
    // Must be cleared explicitly, because a freshly made record counts as a release.
    record.justReleased = false;
    record.compression = compression;
    return record;
  }
  static MsgEvtSpringManipulated LetGo() {
    MsgEvtSpringManipulated record;
    record.justReleased = true;
    return record;
  }
  // Six frames at a thirtieth of a second are 0.2 s, twice the tween's 0.1 s, so a move started
  // just before has surely ended.
  void Tween() { engine.RunFrames(6); }

  engine::Engine engine;
  SpringPlatformManipulator* manipulator = nullptr;
  SpringPlattform* plate = nullptr;
  Tolvan::PositionInterpolator* tween = nullptr;
  std::vector<float> launchedAt;
};

TEST_F(SpringPlateTest, ThePlateRestsALittleAlongXAndIsFreedAlongTheManipulatorsAxis) {
  // The plate was created at the origin, so the 0.1 along x is added by the plate when it starts.
  ExpectNear(plate->initialPosition, {0.1f, 0, 0});
  EXPECT_FALSE(engine::Any(plate->body->constraints() & engine::RigidbodyConstraints::FreezePositionZ));
  EXPECT_TRUE(engine::Any(plate->body->constraints() & engine::RigidbodyConstraints::FreezePositionX));
}

TEST_F(SpringPlateTest, TheRecordThatStartsAPullDoesNotMoveThePlate) {
  // This record only opens the pull: the body turns kinematic and the range is measured, but its
  // 0.8 is dropped and compression stays 0.
  manipulator->OnSpringManipulated(Pull(0.8f));
  EXPECT_FALSE(manipulator->released);
  EXPECT_EQ(manipulator->compression, 0.0f);
  EXPECT_TRUE(plate->body->isKinematic());
  // The bottom limit lies 1 m straight below the plate's parent, which gives a range of 1 and a
  // direction of (0, -1, 0).
  EXPECT_FLOAT_EQ(plate->maxDisplacement, 1.0f);
  ExpectNear(plate->compressionDirection, {0, -1, 0});
  Tween();
  // Still at the origin and not at the 0.1 rest offset, which shows that no tween was started by
  // the opening record.
  ExpectNear(plate->transform()->localPosition(), {0, 0, 0});

  manipulator->OnSpringManipulated(Pull(0.5f));
  EXPECT_EQ(manipulator->compression, 0.5f);
  Tween();
  // The target is the initial position plus direction times range times compression: (0.1, 0, 0) +
  // (0, -1, 0) × 1 × 0.5 = (0.1, -0.5, 0).
  ExpectNear(plate->transform()->localPosition(), {0.1f, -0.5f, 0});
  // Beyond full the pull is clamped.
  manipulator->OnSpringManipulated(Pull(3.0f));
  EXPECT_EQ(manipulator->compression, 1.0f);
  Tween();
  ExpectNear(plate->transform()->localPosition(), {0.1f, -1.0f, 0});
  EXPECT_TRUE(launchedAt.empty());
}

TEST_F(SpringPlateTest, LettingGoLaunchesWithThePullsCompressionAndFreesThePlate) {
  // Opens the pull. Without this record the 0.7 below would be swallowed as the opening one, and
  // the launch would have no strength.
  manipulator->OnSpringManipulated(Pull(0.0f));
  manipulator->OnSpringManipulated(Pull(0.7f));
  manipulator->OnSpringManipulated(LetGo());
  ASSERT_EQ(launchedAt.size(), 1u);
  // The strength comes from the last pull record, since LetGo sets no compression of its own.
  EXPECT_FLOAT_EQ(launchedAt[0], 0.7f);
  EXPECT_EQ(manipulator->compression, 0.0f);
  EXPECT_TRUE(manipulator->released);
  EXPECT_FALSE(plate->body->isKinematic());
  // The tween has to be stopped along with the kinematic state; a running one would go on setting
  // the position of a plate that physics now moves.
  EXPECT_FALSE(tween->interpolating());
}

TEST_F(SpringPlateTest, RecordsWithoutAPullInProgressDoNothing) {
  // A new record reads released; with no pull it is ignored.
  manipulator->OnSpringManipulated(MsgEvtSpringManipulated{});
  MsgEvtSpringManipulated idle;
  idle.justReleased = false;
  manipulator->OnSpringManipulated(idle);
  EXPECT_TRUE(manipulator->released);
  EXPECT_TRUE(launchedAt.empty());
  // During a pull, a record with neither flag changes nothing.
  manipulator->OnSpringManipulated(Pull(0.0f));
  manipulator->OnSpringManipulated(Pull(0.4f));
  // A pull ends on a release record and not on a mere absence of pressing, so released stays false
  // and the 0.4 is kept.
  manipulator->OnSpringManipulated(idle);
  EXPECT_FALSE(manipulator->released);
  EXPECT_FLOAT_EQ(manipulator->compression, 0.4f);
}

// A driver with no plate below it says so once and ignores every record instead of failing.
TEST(SpringDriver, WithoutAPlateRecordsAreIgnored) {
  engine::Engine engine;
  engine::LogCapture log;
  auto* driver = engine::SceneObject::Create("Driver")->AddComponent<SpringPlatformManipulator>();
  int launches = 0;
  driver->onLaunch.Add(driver, [&launches] { ++launches; });
  engine.Step();
  // The message is expected after the first Step, before any record arrives.
  EXPECT_EQ(log.Count("has no SpringPlattform below it"), 1) << log.Text();
  MsgEvtSpringManipulated press;
  press.pressing = true;
  press.justReleased = false;
  press.compression = 0.5f;
  driver->OnSpringManipulated(press);
  MsgEvtSpringManipulated release;
  // A default record reads as a release. With a plate, this press and release would make a launch;
  // here the count must stay 0.
  driver->OnSpringManipulated(release);
  EXPECT_EQ(launches, 0);
}

// A plate missing its parts says so once and follows the spring as far as its parts allow.
TEST(SpringPlateMissingPartsTest, APlateWithoutBodyLimitOrTweenIsReportedAndNeverFails) {
  engine::Engine engine;
  engine::LogCapture log;
  auto* root = engine::SceneObject::Create("Spring");
  root->SetActive(false);
  auto* manipulator = root->AddComponent<SpringPlatformManipulator>();
  auto* plate = engine::SceneObject::Create("Plate", root->transform())->AddComponent<SpringPlattform>();
  root->SetActive(true);
  engine.Step();
  EXPECT_EQ(log.Count("[SpringPlattform] Plate lacks its body, bottom limit or position interpolator"), 1)
      << log.Text();
  MsgEvtSpringManipulated pull;
  pull.pressing = true;
  pull.justReleased = false;
  pull.compression = 0.7f;
  manipulator->OnSpringManipulated(pull);
  // With no bottom limit there is nothing to measure, so the range stays 0 and a compression of
  // 0.7 amounts to no displacement.
  EXPECT_EQ(plate->maxDisplacement, 0.0f);
  // The same record again: the first opened the pull, so this one takes the path that moves the
  // plate, here without a tween to move it.
  manipulator->OnSpringManipulated(pull);
  manipulator->OnSpringManipulated(MsgEvtSpringManipulated{});
  // The manipulator's own state completes the cycle even though the plate has no body to free.
  EXPECT_TRUE(manipulator->released);
  engine.RunFrames(3);
  ExpectNear(plate->transform()->localPosition(), {0, 0, 0});
}

}  // namespace
}  // namespace trapkinds
