/*
 * Runs creatures over small corridors and junctions and checks how the path follower joins a
 * segment, moves along it, waits, sleeps and turns back. A test lays the floor, adds and links way
 * points, calls Build, and then spawns a creature that gets one frame before it is told to walk.
 * From there it either steps the engine and watches position, source, target and the names
 * gathered in reached, or calls update() directly to look at a single decision through its return
 * value and the proposed velocity. Direct calls matter where a test has just overwritten a field
 * or the clock, since no frame then runs in between.
 */
#include <cmath>
#include <nlohmann/json.hpp>

#include "tests/creatures/PathingScene.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Debug.h"
#include "framework/services/HashBlorins.h"
#include "traps/base/Trap.h"
#include "traps/toggle/TrapToggle.h"

namespace pathing {
namespace {

// Compared character by character with the follower's trace, so both strings have to match its
// output exactly.
constexpr const char* kFrameStart = "FRAME START ::::::::::::::::::::::::::::::::::::::::::::";
constexpr const char* kFrameEnd = "END OF FRAME ::::::::::::::::::::::::::::::::::::::::::::";

// A trap that lets creatures go on at its OccupyAsk way points.
class LettingTrap : public bw::Trap {
  // A true answer means the creature may pass: with this trap the OccupyAsk case goes on to WP3,
  // with a plain bw::Trap it turns back at WP2.
  ENGINE_TYPE(LettingTrap, bw::Trap)
  bool shouldTurnArround() override { return true; }
};

class Follower : public PathingTest {
 protected:
  // Records every way point the creature reaches, by name.
  void Record(Creature& c) {
    // The fixture's address serves as the key of the handler. When a test records two creatures,
    // both write into the same list.
    c.path->onWayPointReachedEvent.Add(static_cast<const void*>(this),
                                       [this](WayPoint* wp) { reached.push_back(wp->sceneObject()->name()); });
  }
  // A straight corridor along z with way points WP0, WP1, ... at the given z.
  std::vector<WayPoint*> Straight(const std::vector<float>& zs) {
    std::vector<Vector3> positions;
    for (float z : zs) positions.push_back({0, 0, z});
    return Corridor(positions);
  }
  // The creature walking from the start of its way after a first frame.
  Creature& Walker(const Vector3& position, const Vector3& forward = {0, 0, 1}) {
    // Recording starts before the first step, so a way point reached as early as the joining
    // decision is not missed.
    Creature& c = Spawn(position, forward);
    Record(c);
    engine.Step();
    c.Walk();
    return c;
  }
  // An unset reference gives "-", so a failed expectation prints a readable difference instead of
  // following a null pointer.
  static std::string Name(const engine::Ref<WayPoint>& wp) { return wp ? wp->sceneObject()->name() : "-"; }

  std::vector<std::string> reached;
};

TEST_F(Follower, JoinsMovesOnAndTurnsBackAtADeadEnd) {
  Floor();
  Straight({0, 4, 8});
  Build();
  Creature& c = Walker({0, 0, 1});
  engine.Step();
  // The first decision joins the segment towards the end the creature faces.
  EXPECT_EQ(Name(c.path->_srcWayPoint), "WP0");
  EXPECT_EQ(Name(c.path->_targetWayPoint), "WP1");
  // Sampled in the predicate, so it holds the largest z seen during the run and not just the last
  // one. The limit of 8.1 leaves a little room for overshoot at the dead end at 8.
  float farthest = 0.0f;
  ASSERT_TRUE(RunFramesUntil(
      [&] {
        farthest = std::max(farthest, c.position().z);
        return reached.size() >= 3;
      },
      600));
  EXPECT_EQ(reached, (std::vector<std::string>{"WP1", "WP2", "WP1"}));
  EXPECT_LT(farthest, 8.1f);
  EXPECT_FALSE(c.path->isTurning());
  EXPECT_EQ(Name(c.path->_targetWayPoint), "WP0");
}

// The expected value is (traslation + additional + powerup) * multiplier: (1.5 + 0 + 1) * 2 = 5
// and (1.5 + 0.5 + 1) * 0.5 = 1.5.
struct SpeedCase {
  float traslation, additional, powerup, multiplier, expected;
};

class ProposedSpeed : public Follower, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(ProposedSpeed, SumOfTheTermsTimesTheMultiplier) {
  const SpeedCase& s = GetParam();
  Floor();
  Straight({0, 4, 8});
  Build();
  Creature& c = Walker({0, 0, 1});
  // A few frames let the creature join its segment first; without a way the proposal would be zero
  // whatever the terms are.
  engine.RunFrames(3);
  c.path->_traslationSpeed = s.traslation;
  c.path->_additionalSpeed = s.additional;
  c.path->_powerupSpeed = s.powerup;
  c.path->_speedMultiplier = s.multiplier;
  EXPECT_TRUE(c.path->update());
  EXPECT_NEAR(engine::Magnitude(c.path->velocity), s.expected, 1e-4f);
  // The creature is on the line of the segment, so no sideways pull takes a share and the whole
  // speed lies along z.
  EXPECT_NEAR(c.path->velocity.z, s.expected, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProposedSpeed,
                         ::testing::Values(SpeedCase{1.5f, 0, 0, 1, 1.5f}, SpeedCase{1.5f, 0.5f, 0, 1, 2.0f},
                                           SpeedCase{1.5f, 0, 1.0f, 2, 5.0f}, SpeedCase{1.5f, 0.5f, 1.0f, 0.5f, 1.5f}));

struct PullCase {
  float offset;  // sideways from the segment
  float k;
};

class PullOntoThePath : public Follower, public ::testing::WithParamInterface<PullCase> {};

// The pull bends the proposal towards the nearest segment; the speed stays.
TEST_P(PullOntoThePath, BendsTheDirection) {
  const PullCase& p = GetParam();
  Floor();
  Straight({0, 4, 8});
  Build();
  Creature& c = Walker({0, 0, 1});
  engine.RunFrames(3);
  c.path->K = p.k;
  c.root->transform()->SetPosition({p.offset, 0, c.position().z});
  ASSERT_TRUE(c.path->update());
  // The pull is the offset times K, pointing back to the line, added to the forward speed of 1.5
  // and scaled back to 1.5. For offset 0.5 and K 3 that is (-1.5, 0, 1.5), so the velocity becomes
  // about (-1.06, 0, 1.06).
  const Vector3 expected = engine::Normalize(Vector3(-p.offset * p.k, 0, 1.5f)) * 1.5f;
  EXPECT_NEAR(c.path->velocity.x, expected.x, 1e-4f);
  EXPECT_NEAR(c.path->velocity.z, expected.z, 1e-4f);
  EXPECT_NEAR(engine::Magnitude(c.path->velocity), 1.5f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, PullOntoThePath,
                         ::testing::Values(PullCase{0, 1}, PullCase{0.5f, 1}, PullCase{0.5f, 3}, PullCase{-0.3f, 1}));

TEST_F(Follower, RejoinsThePathAfterBeingPushedOff) {
  Floor();
  // The first segment is long so that the creature can drift back onto the line well before WP1 at
  // 12.
  Straight({0, 12, 16});
  Build();
  Creature& c = Walker({0, 0, 1});
  engine.RunFrames(20);
  c.root->transform()->SetPosition({0.8f, 0, c.position().z});
  EXPECT_TRUE(RunFramesUntil([&] { return std::fabs(c.position().x) < 0.05f; }, 250));
  EXPECT_EQ(Name(c.path->_targetWayPoint), "WP1");
  EXPECT_TRUE(RunFramesUntil([&] { return !reached.empty(); }, 400));
  EXPECT_EQ(reached.front(), "WP1");
}

TEST_F(Follower, KnockedOffItJoinsTheNearestSegment) {
  Floor();
  Straight({0, 8});
  WayPoint* p = Add({3, 0, 0});
  WayPoint* q = Add({3, 0, 8});
  LinkBoth(p, q);
  Build();
  Creature& c = Walker({0, 0, 1});
  engine.RunFrames(20);
  c.root->transform()->SetPosition({2.4f, 0, 4});
  // Dropping the way forces a fresh join, where a mere push keeps the old target as in the test
  // above. At x = 2.4 the line through p and q is 0.6 away and the old one 2.4, so the creature
  // changes lines; it faces +z, so q is the target.
  c.path->StopWalking();
  engine.Step();
  EXPECT_EQ(c.path->_srcWayPoint.get(), p);
  EXPECT_EQ(c.path->_targetWayPoint.get(), q);
  EXPECT_TRUE(RunFramesUntil([&] { return std::fabs(c.position().x - 3) < 0.05f; }, 200));
  EXPECT_TRUE(RunFramesUntil([&] { return !reached.empty(); }, 300));
  EXPECT_EQ(reached.front(), q->sceneObject()->name());
}

struct ClosedTargetCase {
  // deadEndBehind means that the source links to nothing but the door, so there is nowhere to go
  // back to. walks is the expected return of update(), and turnsBack says whether source and
  // target change places.
  const char* name;
  bool deadEndBehind;
  bool walks;
  bool turnsBack;
};

void PrintTo(const ClosedTargetCase& c, std::ostream* os) { *os << c.name; }

class ClosedTarget : public Follower, public ::testing::WithParamInterface<ClosedTargetCase> {};

// A closed door ahead: back along the segment when the back is free, else a sleep.
TEST_P(ClosedTarget, TurnsBackOrSleeps) {
  const ClosedTargetCase& t = GetParam();
  Floor();
  const auto wps = t.deadEndBehind ? Straight({0, 4, 8}) : Straight({-4, 0, 4, 8});
  // Counted from the end, both layouts give the same pair: source at 0 and door at 4. The longer
  // one merely adds a way point at -4 behind the source.
  WayPoint* src = wps[wps.size() - 3];
  WayPoint* door = wps[wps.size() - 2];
  Build();
  Creature& c = Walker({0, 0, 1});
  engine.RunFrames(3);
  ASSERT_EQ(c.path->_targetWayPoint.get(), door);
  // Closed only after it has become the target; a door closed earlier could have changed what the
  // creature joined.
  door->_active = false;
  EXPECT_EQ(c.path->update(), t.walks);
  // Zero in both cases: the step that turns the creature round returns true but proposes no
  // movement yet.
  EXPECT_EQ(c.path->velocity, Vector3(0.0f));
  EXPECT_EQ(c.path->_srcWayPoint.get(), t.turnsBack ? door : src);
  EXPECT_EQ(c.path->_targetWayPoint.get(), t.turnsBack ? src : door);
  if (!t.turnsBack) {
    // The length of the sleep is chosen within these bounds, so the test can check the range but
    // no exact value.
    EXPECT_GE(c.path->sleep, c.path->sleepMin);
    EXPECT_LE(c.path->sleep, c.path->sleepMax);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ClosedTarget,
                         ::testing::Values(ClosedTargetCase{"BackFree", false, true, true},
                                           ClosedTargetCase{"DeadEndBehind", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Follower, WaitsAtAClosedDoorAndGoesOnWhenItOpens) {
  Floor();
  const auto wps = Straight({0, 4, 8});
  WayPoint* door = wps[1];
  Build();
  Creature& c = Walker({0, 0, 0.3f});
  engine.RunFrames(2);
  door->_active = false;
  // These frames let the creature come to rest, so that the position taken next is a fair base for
  // the check that it stays.
  engine.RunFrames(30);
  // Both ways are blocked (the dead end is within reach behind): it sleeps and stays.
  const float z = c.position().z;
  engine.RunFrames(50);
  EXPECT_NEAR(c.position().z, z, 0.05f);
  EXPECT_TRUE(reached.empty());
  EXPECT_EQ(c.path->_targetWayPoint.get(), door);
  door->_active = true;
  EXPECT_TRUE(RunFramesUntil([&] { return !reached.empty(); }, 200));
  EXPECT_EQ(reached.front(), "WP1");
  EXPECT_TRUE(RunFramesUntil([&] { return c.position().z > 5.0f; }, 100));
}

struct SleepCase {
  double at;
  bool decides;
};

class Sleeping : public Follower, public ::testing::WithParamInterface<SleepCase> {};

// No decision until the game time is past the start of the sleep plus its length.
TEST_P(Sleeping, EndsAfterItsLength) {
  Floor();
  Straight({0, 4, 8});
  Build();
  Creature& c = Walker({0, 0, 1});
  engine.RunFrames(3);
  // A clock set by hand gives the sleep a known start, and with no frame before update() the time
  // is exactly the one in the case.
  engine.time().time = 10.0;
  c.path->doSleep(0.3f);
  engine.time().time = GetParam().at;
  EXPECT_EQ(c.path->update(), GetParam().decides);
}

// The sleep runs from 10.0 for 0.3, so 10.3 itself still sleeps and 10.32 is the first listed time
// that decides.
INSTANTIATE_TEST_SUITE_P(Cases, Sleeping,
                         ::testing::Values(SleepCase{10.0, false}, SleepCase{10.2, false}, SleepCase{10.3, false},
                                           SleepCase{10.32, true}, SleepCase{11.0, true}));

TEST_F(Follower, SleepRunsOnGameTime) {
  Floor();
  Straight({0, 4, 8});
  Build();
  Creature& c = Walker({0, 0, 1});
  engine.RunFrames(3);
  c.path->doSleep(0.3f);
  // At scale 0 the 30 frames add no game time, though they would cover the sleep twice over at
  // normal speed. Afterwards 16 frames of 0.02 add 0.32, just past the 0.3 needed.
  engine::Time::SetTimeScale(0.0f);
  engine.RunFrames(30);
  EXPECT_FALSE(c.path->update());
  engine::Time::SetTimeScale(1.0f);
  engine.RunFrames(16);
  EXPECT_TRUE(c.path->update());
}

TEST_F(Follower, HeldCreatureDecidesNothing) {
  Floor();
  Straight({0, 4, 8});
  Build();
  Creature& c = Walker({0, 0, 1});
  engine.RunFrames(3);
  c.path->_traceState = true;
  c.path->bStopMoving = true;
  engine::LogCapture log;
  EXPECT_FALSE(c.path->update());
  EXPECT_EQ(c.path->velocity, Vector3(0.0f));
  // A held creature leaves the decision right after the check for a way, so neither the later
  // questions nor kFrameEnd are logged.
  ASSERT_EQ(log.lines().size(), 3u) << log.Text();
  EXPECT_EQ(log.lines()[0].text, kFrameStart);
  EXPECT_EQ(log.lines()[1].text, "canMove:True");
  EXPECT_EQ(log.lines()[2].text, "hasWay:True");
  // Held, the creature stays where it is.
  const Vector3 at = c.position();
  log.Clear();
  c.path->_traceState = false;
  engine.RunFrames(30);
  // Some drift is allowed, since the creature was walking when it was held and may need a moment
  // to stop.
  EXPECT_LT(PlanarDistance(c.position(), at), 0.3f);
}

TEST_F(Follower, TraceOfAStepThatMovesOn) {
  Floor();
  Straight({-4, 0, 4, 8});
  Build();
  Creature& c = Walker({0, 0, 1});
  engine.RunFrames(3);
  c.path->_traceState = true;
  engine::LogCapture log;
  EXPECT_TRUE(c.path->update());
  std::vector<std::string> lines;
  for (const auto& l : log.lines()) lines.push_back(l.text);
  // The order of the lines is the order of the checks, so reordering them in the follower breaks
  // this test even if the movement stays the same. The look behind is logged although the way
  // ahead is free.
  EXPECT_EQ(lines, (std::vector<std::string>{kFrameStart, "canMove:True", "hasWay:True", "isTargetActive:True",
                                             "isSomebodyInFront:False", "canMoveForward:True", "isSomebodyBehind:False",
                                             "MoveToTarget:", kFrameEnd}));
}

TEST_F(Follower, WithoutFloorNoDecision) {
  Floor();
  Straight({0, 4, 8});
  Build();
  Creature& c = Walker({0, 0, 1});
  engine.RunFrames(3);
  // Cleared by hand right before update(), with no frame between that might look for the floor
  // again.
  c.floor->_hasFloor = false;
  EXPECT_FALSE(c.path->update());
  EXPECT_EQ(c.path->velocity, Vector3(0.0f));
}

TEST_F(Follower, TwoCreaturesMeetingHeadOnBothTurnBack) {
  Floor();
  // The way points at 4 and 12 lie behind the two creatures and have further ones beyond, so each
  // has somewhere to turn back to.
  Straight({-8, 0, 4, 8, 12, 16, 24});
  Build();
  Creature& a = Spawn({0, 0, 5}, {0, 0, 1});
  Creature& b = Spawn({0, 0, 9}, {0, 0, -1});
  engine.Step();
  a.Walk();
  b.Walk();
  float closest = engine::kInfinity;
  for (int i = 0; i < 150; ++i) {
    engine.Step();
    closest = std::min(closest, PlanarDistance(a.position(), b.position()));
  }
  // The lower bound shows that the two did not run into each other, the upper one that they really
  // met before turning. Starting 4 apart, they would pass the first check even if they had stood
  // still.
  EXPECT_GT(closest, 0.7f);
  EXPECT_LT(closest, 1.5f);
  // Each walks away from the other now.
  EXPECT_LT(a.path->_targetWayPoint->position().z, a.position().z);
  EXPECT_GT(b.path->_targetWayPoint->position().z, b.position().z);
  EXPECT_GT(PlanarDistance(a.position(), b.position()), 2.0f);
}

TEST_F(Follower, WaitsInFrontOfATrapThenTurnsBack) {
  Floor();
  Straight({-4, 0, 12});
  Build();
  auto* trapWall = Wall("TrapWall", {0, 0.5f, 6}, {2, 1, 0.2f});
  trapWall->sceneObject()->AddComponent<bw::Trap>();
  Creature& c = Walker({0, 0, 1});
  c.path->waitForTrapInFront = 2.0f;
  long firstSeen = -1;
  // Both frame numbers start at -1 for "not yet". The turn is recognised by the target changing
  // from the way point at 12 to the one at 0, and that ends the loop.
  long turned = -1;
  for (int i = 0; i < 600 && turned < 0; ++i) {
    engine.Step();
    if (firstSeen < 0 && !c.character->getObstaclesInFront().empty()) firstSeen = engine::Time::frameCount();
    if (c.path->_targetWayPoint && c.path->_targetWayPoint->position().z < 1) turned = engine::Time::frameCount();
  }
  ASSERT_GE(firstSeen, 0);
  ASSERT_GE(turned, 0);
  // One physics step per frame: two seconds are about a hundred.
  EXPECT_NEAR(static_cast<double>(turned - firstSeen), 100.0, 3.0);
  EXPECT_LT(c.position().z, 5.5f);
  engine.RunFrames(60);
  EXPECT_LT(c.position().z, 4.5f);
}

TEST_F(Follower, AnObstacleThatIsNoTrapTurnsTheCreatureBackAtOnce) {
  Floor();
  Straight({-4, 0, 12});
  Build();
  Wall("Wall", {0, 0.5f, 6}, {2, 1, 0.2f});
  Creature& c = Walker({0, 0, 1});
  c.path->waitForTrapInFront = 2.0f;
  ASSERT_TRUE(RunFramesUntil([&] { return c.path->_targetWayPoint && c.path->_targetWayPoint->position().z < 1; }, 400));
  EXPECT_LT(c.position().z, 5.5f);
  // Still empty, so the creature turned in mid-segment because of the wall and not at a way point.
  EXPECT_TRUE(reached.empty());
}

struct ToggleCase {
  const char* name;
  bool deadEnd;  // the way point on the toggle trap leads only back
  float waitVertical;
  float waitEndWay;
  // The wait that applies, in frames at 50 per second: 1.0 s gives 50 and 0.4 s gives 20. The two
  // waits differ in the waiting rows, so using the wrong one would miss the tolerance of 2 frames.
  int expectedFrames;
};

void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.name; }

class ToggleTrapWait : public Follower, public ::testing::WithParamInterface<ToggleCase> {};

// At a way point reached on a toggle trap the creature stands for the wait that fits where it
// goes next, then moves on.
TEST_P(ToggleTrapWait, StandsThenMovesOn) {
  const ToggleCase& t = GetParam();
  // Three slabs in a row along z: plain floor up to 3, the toggle trap from 3 to 5, then plain
  // floor again. The way point at 4 is in the middle of the trap.
  Floor({0, -0.5f, -10}, {10, 1, 26});
  auto* toggleFloor = Floor({0, -0.5f, 4}, {10, 1, 2});
  toggleFloor->sceneObject()->AddComponent<bw::TrapToggle>()->_type = bw::PlatformType::Block;
  Floor({0, -0.5f, 15}, {10, 1, 20});
  if (t.deadEnd)
    Straight({-4, 0, 4});
  else
    Straight({-4, 0, 4, 8});
  Build();
  Creature& c = Walker({0, 0, 1});
  c.path->waitForTrapVertical = t.waitVertical;
  c.path->waitForTrapEndWay = t.waitEndWay;
  // Arrival counts from the position or from the event, whichever comes first, because without a
  // wait the event may come before the position passes the threshold.
  ASSERT_TRUE(RunFramesUntil([&] { return c.position().z >= 4.0f - 1e-3f || !reached.empty(); }, 300));
  const long arrived = engine::Time::frameCount();
  ASSERT_TRUE(RunFramesUntil([&] { return !reached.empty(); }, 300));
  EXPECT_EQ(reached.front(), "WP2");
  EXPECT_NEAR(static_cast<double>(engine::Time::frameCount() - arrived), t.expectedFrames, 2.0);
  EXPECT_LT(c.position().z, 4.2f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ToggleTrapWait,
                         ::testing::Values(ToggleCase{"NoWait", false, 0, 0, 0},
                                           ToggleCase{"OnwardsWaitsVertical", false, 1.0f, 0.3f, 50},
                                           ToggleCase{"BackWaitsEndWay", true, 1.0f, 0.4f, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Follower, ExitWayPointEndsTheWay) {
  Floor();
  const auto wps = Straight({0, 4});
  wps[1]->_type = WayPoint::Type::Exit;
  Build();
  Creature& c = Walker({0, 0, 1});
  ASSERT_TRUE(RunFramesUntil([&] { return !reached.empty(); }, 300));
  const size_t first = reached.size();
  engine.RunFrames(5);
  // Every step that moves on reaches it again, and the way stays.
  EXPECT_GE(reached.size(), first + 4);
  EXPECT_EQ(Name(c.path->_srcWayPoint), "WP0");
  EXPECT_EQ(Name(c.path->_targetWayPoint), "WP1");
  c.path->update();
  EXPECT_EQ(c.path->velocity, Vector3(0.0f));
}

struct JoinAtWayPointCase {
  Vector3 forward;
  const char* next;
};

class JoinAtAWayPoint : public Follower, public ::testing::WithParamInterface<JoinAtWayPointCase> {};

// Joining exactly at a way point counts as reaching it; with two links the creature leaves the
// way it faces.
TEST_P(JoinAtAWayPoint, RaisesReachedAndLeavesTheWayItFaces) {
  Floor();
  Straight({0, 4, 8});
  Build();
  Creature& c = Walker({0, 0, 4}, GetParam().forward);
  engine.Step();
  ASSERT_FALSE(reached.empty());
  EXPECT_EQ(reached.front(), "WP1");
  EXPECT_EQ(Name(c.path->_srcWayPoint), "WP1");
  EXPECT_EQ(Name(c.path->_targetWayPoint), GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(Cases, JoinAtAWayPoint,
                         ::testing::Values(JoinAtWayPointCase{{0, 0, 1}, "WP2"},
                                           JoinAtWayPointCase{{0, 0, -1}, "WP0"}));

class OneWayJoin : public Follower, public ::testing::WithParamInterface<Vector3> {};

TEST_P(OneWayJoin, TargetIsTheLinkedEndWhateverTheCreatureFaces) {
  Floor();
  // The creature stands between the first two, whose link goes one way. Facing back it would look
  // towards the first, but that end can't be walked to from the other.
  WayPoint* from = Add({0, 0, 0});
  WayPoint* to = Add({0, 0, 4});
  WayPoint* on = Add({0, 0, 8});
  Link(from, to);
  LinkBoth(to, on);
  Build();
  Creature& c = Walker({0, 0, 1}, GetParam());
  engine.Step();
  EXPECT_EQ(c.path->_srcWayPoint.get(), from);
  EXPECT_EQ(c.path->_targetWayPoint.get(), to);
}

INSTANTIATE_TEST_SUITE_P(Facings, OneWayJoin, ::testing::Values(Vector3(0, 0, 1), Vector3(0, 0, -1), Vector3(1, 0, 0)));

struct OnlyOneWalkableCase {
  WalkableBy first, second;
  int target;  // index of the expected target end
};

class OnlyOneEndWalkable : public Follower, public ::testing::WithParamInterface<OnlyOneWalkableCase> {};

TEST_P(OnlyOneEndWalkable, IsTheTarget) {
  Floor();
  const auto wps = Straight({0, 4});
  wps[0]->_walkableBy = GetParam().first;
  wps[1]->_walkableBy = GetParam().second;
  Build();
  // Facing the other end, to tell the rule from the facing.
  const Vector3 facing = GetParam().target == 0 ? Vector3(0, 0, 1) : Vector3(0, 0, -1);
  Creature& c = Walker({0, 0, 1}, facing);
  engine.Step();
  EXPECT_EQ(c.path->_targetWayPoint.get(), wps[static_cast<size_t>(GetParam().target)]);
}

// The creature may walk to Blorin and All way points but not to Virus ones, which leaves one
// possible target in each row.
INSTANTIATE_TEST_SUITE_P(Cases, OnlyOneEndWalkable,
                         ::testing::Values(OnlyOneWalkableCase{WalkableBy::Blorin, WalkableBy::Virus, 0},
                                           OnlyOneWalkableCase{WalkableBy::Virus, WalkableBy::All, 1}));

struct ForcedCase {
  int index;
  const char* src;
  const char* target;
};

class ForcedDirectionOnJoin : public Follower, public ::testing::WithParamInterface<ForcedCase> {};

TEST_P(ForcedDirectionOnJoin, SendsTheCreatureAlongTheForcedLink) {
  Floor();
  WayPoint* stem = Add({0, 0, 0});
  WayPoint* junction = Add({0, 0, 4});
  WayPoint* left = Add({-4, 0, 4});
  WayPoint* right = Add({4, 0, 4});
  // The order of these calls sets the index that the cases use: 0 is the stem, 1 the left arm, 2
  // the right arm.
  LinkBoth(junction, stem);
  LinkBoth(junction, left);
  LinkBoth(junction, right);
  junction->_forceDirOnJoin = true;
  junction->_forcedDirIdx = GetParam().index;
  Build();
  // Half a unit short of the junction, on the stem. A forced direction makes the junction the
  // source straight away; without one the creature first walks from WP0 to WP1.
  Creature& c = Walker({0, 0, 3.5f});
  engine.Step();
  EXPECT_EQ(Name(c.path->_srcWayPoint), GetParam().src);
  EXPECT_EQ(Name(c.path->_targetWayPoint), GetParam().target);
}

INSTANTIATE_TEST_SUITE_P(Cases, ForcedDirectionOnJoin,
                         ::testing::Values(ForcedCase{1, "WP1", "WP2"}, ForcedCase{2, "WP1", "WP3"},
                                           // An index outside the links forces nothing.
                                           ForcedCase{7, "WP0", "WP1"}, ForcedCase{-1, "WP0", "WP1"}));

// A way point destroyed under a walking creature ends its way; it joins what is left.
TEST_F(Follower, DestroyedTargetMakesTheCreatureRejoin) {
  Floor();
  const auto wps = Straight({-4, 0, 4, 8});
  Build();
  Creature& c = Walker({0, 0, 1});
  // Both creatures are on the segment from 0 to 4, so destroying its far end takes the target from
  // two followers at once.
  Creature& other = Walker({0, 0, 2.5f});
  engine.RunFrames(5);
  ASSERT_EQ(c.path->_targetWayPoint.get(), wps[2]);
  engine::Object::DestroyImmediate(wps[2]->sceneObject());
  engine.RunFrames(5);
  ASSERT_TRUE(c.path->_targetWayPoint);
  EXPECT_TRUE(c.path->_srcWayPoint);
  EXPECT_TRUE(other.path->_targetWayPoint);
  // Nothing is checked after these frames; they are here to show that both creatures keep running
  // on the shortened path.
  engine.RunFrames(60);
}

// Without a usable segment there is nothing to join: the creature stays off the path.
TEST_F(Follower, NoUsableSegmentNothingToJoin) {
  Floor();
  const auto wps = Straight({0, 4});
  for (WayPoint* wp : wps) wp->_active = false;
  Build();
  Creature& c = Walker({0, 0, 1});
  engine.RunFrames(5);
  EXPECT_FALSE(c.path->_targetWayPoint);
  // Having no way returns true with zero velocity, whereas a sleeping or held creature returns
  // false.
  EXPECT_TRUE(c.path->update());
  EXPECT_EQ(c.path->velocity, Vector3(0.0f));
  wps[0]->_active = true;
  wps[1]->_active = true;
  // One step is enough once the way points are open again: the creature keeps looking for a
  // segment without a new Walk().
  engine.Step();
  EXPECT_EQ(c.path->_targetWayPoint.get(), wps[1]);
}

TEST_F(Follower, SetWayWithAMissingWayPointChangesNothing) {
  Floor();
  const auto wps = Straight({0, 4, 8});
  Build();
  Creature& c = Walker({0, 0, 1});
  engine.Step();
  engine::LogCapture log;
  // Source comes first, then target. Either one missing logs its own error, and both ends keep
  // their old values, so the way is not left half changed.
  c.path->SetWay(nullptr, wps[2], true);
  c.path->SetWay(wps[2], nullptr, true);
  ASSERT_EQ(log.lines().size(), 2u) << log.Text();
  EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
  EXPECT_EQ(log.lines()[0].text, "[PathFinder::SetSourceWayPoint] Setting null waypoint as srcTarget");
  EXPECT_EQ(log.lines()[1].text, "Setting null waypoint as target.");
  EXPECT_EQ(c.path->_srcWayPoint.get(), wps[0]);
  EXPECT_EQ(c.path->_targetWayPoint.get(), wps[1]);
}

TEST_F(Follower, SetWayRaisesTheTargetSetEventAndTraces) {
  Floor();
  auto* parent = engine::SceneObject::Create("Tunnel");
  // Under a parent, the trace names the parent "Tunnel", while the event hands over the way point
  // itself, whose own name is WP0.
  WayPoint* a = Add({0, 0, 0}, parent->transform());
  WayPoint* b = Add({0, 0, 4});
  LinkBoth(a, b);
  Build();
  Creature& c = Walker({0, 0, 1});
  engine.Step();
  std::vector<std::string> set;
  c.path->onWayPointTargetSetEvent.Add(static_cast<const void*>(this),
                                       [&](engine::SceneObject* who, WayPoint* src, WayPoint* target) {
                                         set.push_back(who->name() + ":" + src->name() + ">" + target->name());
                                       });
  c.path->_traceState = true;
  engine::LogCapture log;
  c.path->SetWay(b, a, false);
  EXPECT_EQ(set, std::vector<std::string>{"Blorin0:WP1>WP0"});
  // The source has no parent: its own object's name stands in.
  EXPECT_TRUE(log.Contains("Going from WP1 to Tunnel")) << log.Text();
  EXPECT_NEAR(c.path->_currDir.z, -1.0f, 1e-5f);
  // The handler holds a reference to the local vector, so it has to be gone before the test body
  // returns.
  c.path->onWayPointTargetSetEvent.RemoveKey(static_cast<const void*>(this));
}

struct OccupyCase {
  const char* name;
  bool trapLetsThrough;
  std::vector<std::string> expected;
};

void PrintTo(const OccupyCase& c, std::ostream* os) { *os << c.name; }

class OccupyAsk : public Follower, public ::testing::WithParamInterface<OccupyCase> {};

// The trap above an OccupyAsk way point decides: the creature turns back there unless the trap
// lets it through.
TEST_P(OccupyAsk, TurnsBackOrGoesOn) {
  Floor();
  auto* trapObject = engine::SceneObject::Create("Trap");
  if (GetParam().trapLetsThrough)
    trapObject->AddComponent<LettingTrap>();
  else
    trapObject->AddComponent<bw::Trap>();
  WayPoint* w0 = Add({0, 0, -4});
  WayPoint* w1 = Add({0, 0, 0});
  // The trap is the parent of the way point: it is found through the object hierarchy, not by its
  // place in the scene.
  WayPoint* ask = Add({0, 0, 4}, trapObject->transform());
  WayPoint* w3 = Add({0, 0, 8});
  WayPoint* w4 = Add({0, 0, 12});
  ask->_type = WayPoint::Type::OccupyAsk;
  LinkBoth(w0, w1);
  LinkBoth(w1, ask);
  LinkBoth(ask, w3);
  LinkBoth(w3, w4);
  Build();
  Creature& c = Walker({0, 0, 1});
  float farthest = 0.0f;
  ASSERT_TRUE(RunFramesUntil(
      [&] {
        farthest = std::max(farthest, c.position().z);
        return reached.size() >= GetParam().expected.size();
      },
      1200));
  EXPECT_EQ(reached, GetParam().expected);
  if (!GetParam().trapLetsThrough) {
    EXPECT_LT(farthest, 4.2f);
  }
}

// From z = 1 the creature heads for WP2. Turned back there it passes WP1, turns at the dead end
// WP0, and comes through WP1 to WP2, where the trap turns it a second time.
INSTANTIATE_TEST_SUITE_P(
    Cases, OccupyAsk,
    ::testing::Values(OccupyCase{"TrapSaysTurn", false, {"WP2", "WP1", "WP0", "WP1", "WP2", "WP1"}},
                      OccupyCase{"TrapLetsThrough", true, {"WP2", "WP3", "WP4"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Follower, TurnArroundOnASegmentHeadsBackToTheSource) {
  Floor();
  Straight({-4, 0, 4, 8});
  Build();
  Creature& c = Walker({0, 0, 1});
  engine.RunFrames(3);
  ASSERT_EQ(Name(c.path->_targetWayPoint), "WP2");
  c.path->turnArround();
  // The ends change places although WP2 was not reached, and no reached event is raised for it.
  EXPECT_EQ(Name(c.path->_srcWayPoint), "WP2");
  EXPECT_EQ(Name(c.path->_targetWayPoint), "WP1");
  EXPECT_LT(c.path->_currDir.z, 0.0f);
  EXPECT_TRUE(RunFramesUntil([&] { return !reached.empty(); }, 200));
  EXPECT_EQ(reached.front(), "WP1");
}

TEST_F(Follower, TurnArroundOffThePathOnlyTurns) {
  Floor();
  Straight({0, 4});
  Build();
  // Spawned without a step or Walk(), so it has no way yet and there is just a direction to
  // reverse.
  Creature& c = Spawn({0, 0, 1});
  c.path->_currDir = {1, 0, 0};
  c.path->turnArround();
  EXPECT_EQ(c.path->_currDir, Vector3(-1, 0, 0));
  EXPECT_FALSE(c.path->_targetWayPoint);
}

TEST_F(Follower, LookInAndSpawn) {
  Floor();
  const auto wps = Straight({0, 4});
  Build();
  Creature& c = Spawn({5, 0, 5});
  // A zero vector has no direction and leaves the current one alone; (0, 0, -3) below is stored at
  // unit length.
  c.path->lookIn(Vector3(0.0f));
  EXPECT_EQ(c.path->_currDir, Vector3(0, 0, 1));
  c.path->lookIn({0, 0, -3});
  EXPECT_EQ(c.path->_currDir, Vector3(0, 0, -1));
  auto* pipe = engine::SceneObject::Create("Pipe");
  pipe->transform()->SetPosition({-2, 1, 0});
  c.path->Spawn(wps[0], pipe->transform());
  EXPECT_EQ(c.position(), wps[0]->position());
  // From the pipe at (-2, 1, 0) to the way point is (2, -1, 0). With the height dropped, x is 1;
  // with it kept, x would be about 0.89.
  EXPECT_NEAR(c.root->transform()->forward().x, 1.0f, 1e-5f);
  EXPECT_FALSE(c.path->_targetWayPoint);
}

// A turn state that plays for `length` seconds, then goes back to walking; without an exit it
// never ends.
std::unique_ptr<engine::AnimatorController> TurnController(bool ends, const char* turnState = "Turn180") {
  nlohmann::json turn = {{"name", turnState}, {"clip", "turn"}};
  // An exit time of 1.0 is the full length of the clip, so the turn lasts 0.4 s, about 20 frames.
  if (ends) turn["transitions"] = {{{"to", "walk"}, {"duration", 0.0}, {"hasExitTime", true}, {"exitTime", 1.0}}};
  nlohmann::json controller = {
      {"kind", "AnimatorController"},
      {"name", "turner"},
      {"parameters", {{{"name", "walk"}, {"type", "Bool"}}, {{"name", "turn_180"}, {"type", "Trigger"}}}},
      {"clips", {{{"name", "walk"}, {"length", 0.8}, {"loop", true}}, {{"name", "turn"}, {"length", 0.4}}}},
      {"layers",
       {{{"name", "Base Layer"},
         {"stateMachine",
          {{"default", "walk"},
           {"states",
            {{{"name", "walk"},
              {"clip", "walk"},
              {"transitions",
               {{{"to", turnState},
                 {"duration", 0.0},
                 {"conditions", {{{"mode", "If"}, {"parameter", "turn_180"}}}}}}}},
             turn}}}}}}}};
  return engine::AnimatorController::FromJson(controller);
}

class TurnAnimation : public Follower {
 protected:
  Creature& Animated(bool ends, const char* turnState = "Turn180") {
    // The animator is given a raw pointer, so the fixture keeps the controller alive while the
    // test runs.
    controller = TurnController(ends, turnState);
    Creature& c = Spawn({0, 0, 1});
    auto* model = engine::SceneObject::Create("Model", c.root->transform());
    // The model has to be in place before the first step and Walk(), so that the creature starts
    // out with its animator.
    model->AddComponent<engine::Animator>()->SetController(controller.get());
    model->AddComponent<AnimatorControllerWrapper>();
    Record(c);
    engine.Step();
    c.Walk();
    return c;
  }
  std::unique_ptr<engine::AnimatorController> controller;
};

// At a dead end the creature stands while the animator plays the turn, then walks back.
TEST_F(TurnAnimation, StandsThroughTheTurnThenWalksBack) {
  Floor();
  Straight({0, 4});
  Build();
  Creature& c = Animated(true);
  ASSERT_TRUE(RunFramesUntil([&] { return c.path->isTurning(); }, 300));
  EXPECT_EQ(reached.back(), "WP1");
  // A turning creature has made its decision, so update() returns true, but it proposes no
  // movement.
  EXPECT_TRUE(c.path->update());
  EXPECT_EQ(c.path->velocity, Vector3(0.0f));
  ASSERT_TRUE(RunFramesUntil([&] { return !c.path->isTurning(); }, 60));
  // Standing for about the clip's length.
  EXPECT_TRUE(RunFramesUntil([&] { return c.position().z < 3.0f; }, 120));
}

// An animator without the turn state could never end a turn: the creature turns without one.
TEST_F(TurnAnimation, NoTurnStateNoTurn) {
  Floor();
  Straight({0, 4});
  Build();
  // This state bears the name of the trigger, so the trigger exists and fires into a state, yet
  // there is no Turn180 to wait for.
  Creature& c = Animated(true, "turn_180");
  ASSERT_TRUE(RunFramesUntil([&] { return !reached.empty(); }, 300));
  EXPECT_FALSE(c.path->isTurning());
  EXPECT_TRUE(RunFramesUntil([&] { return c.position().z < 3.0f; }, 120));
}

// A turn cut short by deactivating the creature does not hold it once it is active again.
TEST_F(TurnAnimation, DeactivationEndsAPendingTurn) {
  Floor();
  Straight({0, 4, 12});
  Build();
  Creature& c = Animated(false);
  auto* rotation = c.root->GetComponent<Tolvan::RotationInterpolator>();
  ASSERT_TRUE(RunFramesUntil([&] { return reached.size() >= 1; }, 300));
  // Facing along the way at WP1, the way on is straight: no turn.
  EXPECT_FALSE(c.path->isTurning());
  engine.RunFrames(10);
  // Swapping the ends in mid-segment asks for a half turn, which starts the animation. This
  // controller has no way out of it, so the turn is still on after 60 frames, three times the
  // clip's length.
  c.path->SetWay(c.path->_targetWayPoint.get(), c.path->_srcWayPoint.get(), true);
  ASSERT_TRUE(c.path->isTurning());
  engine.RunFrames(60);
  EXPECT_TRUE(c.path->isTurning());
  // A value unlike the usual one, so the check for 0.1 shows that deactivating the creature puts
  // the interpolation time back.
  rotation->_interpolationTime = 0.7f;
  c.root->SetActive(false);
  c.root->SetActive(true);
  EXPECT_FALSE(c.path->isTurning());
  EXPECT_FLOAT_EQ(rotation->_interpolationTime, 0.1f);
  c.Walk();
  const float z = c.position().z;
  engine.RunFrames(40);
  // The distance counts in either direction; what matters is that the creature walks again and is
  // not held by the old turn.
  EXPECT_GT(std::fabs(c.position().z - z), 0.5f);
}

}  // namespace
}  // namespace pathing
