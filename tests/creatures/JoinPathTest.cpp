/*
 * Drops creatures through a trigger volume and checks that one which has landed and walks is put
 * on the path segment that best fits its facing. The fixture links the way points, then builds the
 * graph and the volume; Drop() brings a creature to the floor, and the tests read the outcome from
 * the captured log and the path finder. The join depends on an order of events: cross the volume
 * in the air, land, then walk. Other tests break that order, or the trigger's set-up, and expect
 * no join.
 */
#include <gtest/gtest.h>

#include "tests/creatures/VolumesScene.h"
#include "creatures/JoinPathTrigger.h"
#include "creatures/PathFinder.h"
#include "creatures/Walking.h"
#include "creatures/WayPoint.h"

namespace volumetest {
namespace {

// Way points round (5, 0, 5): Ahead straight along the creatures' facing (+z), Left off to the
// side; Ahead is reached from Back (behind the landing spot), Side and Left. The volume spans
// 1 to 2 m above the floor there, so a creature dropped from 3 m crosses it in mid-air.
class JoinPathTest : public VolumesTest {
 protected:
  void SetUp() override {
    VolumesTest::SetUp();
    left = Way("Left", Vector3(2, 0, 8));
    ahead = Way("Ahead", Vector3(5, 0, 8));
    back = Way("Back", Vector3(5, 0, 2));
    side = Way("Side", Vector3(8, 0, 8));
    LinkBoth(side, ahead);
    LinkBoth(back, ahead);
    LinkBoth(left, ahead);
    Graph();
    join = Volume<JoinPathTrigger>("JoinPath", Vector3(5, 1.5f, 5), Vector3(2, 1, 2));
    // Left comes first in the list, so taking the first candidate would fail the join test; Ahead
    // has to win by its angle, 0 degrees against 45 for Left.
    join->candidateWaypoints = {left, ahead};
  }

  // Dropped into the volume; returns once it stands on the slab again.
  Character* Drop() {
    Character* lander = Creature(Vector3(5, 3, 5), "Lander");
    // EXPECT_TRUE, not ASSERT_TRUE, because a fatal gtest assertion needs a function that returns
    // void.
    EXPECT_TRUE(RunSecondsUntil([&] { return lander->IsTouchingGround(); }, 3.0f));
    engine.RunFrames(5);
    return lander;
  }

  WayPoint* left = nullptr;
  WayPoint* ahead = nullptr;
  WayPoint* back = nullptr;
  WayPoint* side = nullptr;
  JoinPathTrigger* join = nullptr;
};

TEST_F(JoinPathTest, ALandedCreatureJoinsThePathAlongItsFacingOnceItWalks) {
  // Capture starts before the drop, so the first check also covers the fall and the landing.
  engine::LogCapture log;
  Character* lander = Drop();
  EXPECT_FALSE(log.Contains("[JoinPathTrigger]")) << "not before it walks";
  lander->states()->doWalk();
  ASSERT_TRUE(lander->states()->IsInState<Walking>());
  ASSERT_TRUE(RunSecondsUntil([&] { return log.Contains("joinning path"); }, 0.5f));
  EXPECT_TRUE(log.Contains("[JoinPathTrigger] Character 'Lander' joinning path-> src: Back target: Ahead"));
  EXPECT_TRUE(log.Contains("[JoinPathTrigger] Source candidates where: Back "));
  // Back at z = 2 is the source whose link to Ahead at z = 8 runs through the landing spot at z =
  // 5.
  EXPECT_EQ(lander->pathFinder()->_srcWayPoint.get(), back);
  EXPECT_EQ(lander->pathFinder()->_targetWayPoint.get(), ahead);
  engine.RunFrames(30);
  EXPECT_EQ(log.Count("joinning path"), 1) << "one join per landing";
}

TEST_F(JoinPathTest, AWalkerEnteringOnItsFeetIsLeftAlone) {
  engine::LogCapture log;
  // Lowered to span 0 to 1 m, the volume reaches the floor, so a walker can be inside it without
  // having fallen through it.
  join->transform()->SetPosition(Vector3(0, 0.5f, 0));
  m->doWalk();
  engine.RunFrames(20);
  EXPECT_FALSE(log.Contains("joinning path"));
}

TEST_F(JoinPathTest, TheComparerRanksByTheAngleWithTheFacingSeenFromAbove) {
  Character* lander = Creature(Vector3(5, 0.02f, 5), "Lander");
  const Vector3 from(5, 7, 5);
  EXPECT_LT(JoinPathTrigger::MinorAngleWithForwardComparer(lander, from, ahead, left), 0.0f);
  EXPECT_GT(JoinPathTrigger::MinorAngleWithForwardComparer(lander, from, side, ahead), 0.0f);
  // Seen from Ahead, Side and Left lie 3 m to either side, both 90 degrees off the facing, so left
  // and right rank the same.
  EXPECT_FLOAT_EQ(JoinPathTrigger::MinorAngleWithForwardComparer(lander, ahead->position(), side, left), 0.0f);
  // A way point right above or below the reference point has no angle at all.
  EXPECT_FLOAT_EQ(JoinPathTrigger::MinorAngleWithForwardComparer(lander, Vector3(5, 3, 8), ahead, ahead), 0.0f);
  EXPECT_LT(JoinPathTrigger::MinorAngleWithForwardComparer(lander, Vector3(5, 3, 8), ahead, side), 0.0f);
}

struct BrokenCase {
  const char* name;
  bool emptyCandidates;
  const char* error;
};

class BrokenJoin : public JoinPathTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenJoin, KeepsTheCreaturesOwnPathAndSaysWhy) {
  if (GetParam().emptyCandidates) {
    join->candidateWaypoints.clear();
  } else {
    // Lonely has no links, so as a target it has no way point to come from.
    join->candidateWaypoints = {Way("Lonely", Vector3(5, 0, 9))};
  }
  engine::LogCapture log;
  Character* lander = Drop();
  lander->states()->doWalk();
  engine.RunFrames(10);
  EXPECT_TRUE(log.Contains(GetParam().error)) << log.Text();
  EXPECT_FALSE(log.Contains("joinning path"));
  EXPECT_TRUE(lander->states()->IsInState<Walking>());
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenJoin,
                         ::testing::Values(BrokenCase{"NoCandidates", true, "has no candidate way points"},
                                           BrokenCase{"NoSource", false, "no way point links to 'Lonely'"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JoinPathTest, ACreatureDestroyedBeforeItWalksEndsItsWait) {
  engine::LogCapture log;
  Character* lander = Drop();
  engine::Object::Destroy(lander->sceneObject());
  engine.RunFrames(10);
  EXPECT_FALSE(log.Contains("joinning path"));
}

}  // namespace
}  // namespace volumetest
