/*
 * Builds small way point graphs and checks which neighbour GetNextWayPoint picks for a walker that
 * has reached one way point and faces a given direction. The table covers the choice by angle,
 * ties, link order, and the filters on walker and active state. Add appends to the fixture's
 * points vector in row order, so links, setup and the expected result can all refer to way points
 * by index. Way points and links go in first, and Build then supplies the object that is asked.
 * The tests after the table cover a way point subclass, a destroyed link, a null start and the
 * trace log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tests/creatures/GraphBuilder.h"

namespace graphtest {
namespace {

// A point at `degrees` from +z (the walking direction of most cases), positive to the right.
Vector3 AtAngle(float degrees) {
  // Sine goes to x and cosine to z: 0 gives (0, 0, 1), 90 gives (1, 0, 0) and -30 gives about
  // (-0.5, 0, 0.87).
  const float r = degrees * engine::kDeg2Rad;
  return {std::sin(r), 0.0f, std::cos(r)};
}

struct NextCase {
  const char* name;
  std::vector<Vector3> points;  // points[0] is the way point reached
  std::vector<int> links;       // links of points[0], in list order
  // Need be neither flat nor of unit length: the last row passes (0, -7, 2) and expects the same
  // arm as for kForward.
  Vector3 currDir;
  WalkableBy walker;
  // Runs after linking and before Build; nullptr leaves the graph as linked.
  std::function<void(std::vector<WayPoint*>&)> setup;
  int expected;  // index into points, -1 for none
};

// GoogleTest finds this overload by argument type and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const NextCase& c, std::ostream* os) { *os << c.name; }

class NextWayPoint : public GraphTest, public ::testing::WithParamInterface<NextCase> {};

TEST_P(NextWayPoint, Chooses) {
  const NextCase& c = GetParam();
  for (const auto& p : c.points) Add(p);
  // These links lead out of points[0] and not back, which is enough because the choice is made
  // from that way point's own list.
  for (int link : c.links) Link(points[0], points[static_cast<size_t>(link)]);
  if (c.setup) c.setup(points);
  auto* pm = Build();
  EXPECT_EQ(IndexOf(pm->GetNextWayPoint(points[0], c.currDir, c.walker, nullptr, false)), c.expected);
}

const Vector3 kForward{0, 0, 1};
// Junction at the origin, reached from its stem behind it; arms left and right.
const std::vector<Vector3> kT{{0, 0, 0}, {0, 0, -1}, {-1, 0, 0}, {1, 0, 0}};

// The smallest planar angle to the direction wins, and near ties go to the right. In kT both arms
// are at 90 degrees and the stem at 180, so the right arm wins. With links at 0, 9 and 18 degrees,
// 9 displaces 0 and then 18 displaces 9, as each is within 10 of the best so far. In reverse, 9
// loses to 18 as less far right, then 0 is 18 away and wins by its smaller angle. Angles of 30 and
// 45 are 15 apart, so the side no longer matters.
INSTANTIATE_TEST_SUITE_P(
    Cases, NextWayPoint,
    ::testing::Values(
        NextCase{"TJunctionRightArmListedFirst", kT, {1, 3, 2}, kForward, WalkableBy::Blorin, nullptr, 3},
        NextCase{"TJunctionLeftArmListedFirst", kT, {1, 2, 3}, kForward, WalkableBy::Blorin, nullptr, 3},
        NextCase{"TJunctionStemListedLast", kT, {2, 3, 1}, kForward, WalkableBy::Blorin, nullptr, 3},
        NextCase{"DeadEndTurnsBack", {{0, 0, 0}, {0, 0, -1}}, {1}, kForward, WalkableBy::Blorin, nullptr, 1},
        NextCase{"NoLinks", {{0, 0, 0}}, {}, kForward, WalkableBy::Blorin, nullptr, -1},
        NextCase{"StraightAboveCountsAsAhead", {{0, 0, 0}, {0, 3, 0}, {1, 0, 0.2f}}, {2, 1}, kForward,
                 WalkableBy::Blorin, nullptr, 1},
        NextCase{"StraightBelowBeatsTheWayBack", {{0, 0, 0}, {0, 0, -1}, {0, -2, 0}}, {1, 2}, kForward,
                 WalkableBy::Blorin, nullptr, 2},
        NextCase{"OneWayLinkIsNotOfferedBack", {{0, 0, 1}, {0, 0, 0}}, {}, {0, 0, 1}, WalkableBy::Blorin,
                 [](auto& p) { p[1]->_linkedWayPoints.emplace_back(p[0]); }, -1},
        NextCase{"VirusWayPointNotForBlorins", {{0, 0, 0}, {0, 0, -1}, {0, 0, 1}}, {1, 2}, kForward,
                 WalkableBy::Blorin, [](auto& p) { p[2]->_walkableBy = WalkableBy::Virus; }, 1},
        NextCase{"VirusWayPointForViruses", {{0, 0, 0}, {0, 0, -1}, {0, 0, 1}}, {1, 2}, kForward,
                 WalkableBy::Virus, [](auto& p) { p[2]->_walkableBy = WalkableBy::Virus; }, 2},
        NextCase{"VirusWayPointForAllWalkers", {{0, 0, 0}, {0, 0, -1}, {0, 0, 1}}, {1, 2}, kForward,
                 WalkableBy::All, [](auto& p) { p[2]->_walkableBy = WalkableBy::Virus; }, 2},
        NextCase{"BlorinWayPointNotForViruses", {{0, 0, 0}, {0, 0, -1}, {0, 0, 1}}, {1, 2}, kForward,
                 WalkableBy::Virus, [](auto& p) { p[1]->_walkableBy = WalkableBy::All; }, 1},
        NextCase{"InactiveObjectNotOffered", {{0, 0, 0}, {0, 0, -1}, {0, 0, 1}}, {1, 2}, kForward,
                 WalkableBy::Blorin, [](auto& p) { p[2]->sceneObject()->SetActive(false); }, 1},
        NextCase{"InactiveParentNotOffered", {{0, 0, 0}, {0, 0, -1}, {0, 0, 1}}, {1, 2}, kForward,
                 WalkableBy::Blorin,
                 [](auto& p) {
                   auto* parent = engine::SceneObject::Create("Closed");
                   // The way point's own object stays switched on; it is inactive through its
                   // parent alone.
                   p[2]->transform()->SetParent(parent->transform());
                   parent->SetActive(false);
                 },
                 1},
        NextCase{"ClearedFlagNotOffered", {{0, 0, 0}, {0, 0, -1}, {0, 0, 1}}, {1, 2}, kForward,
                 WalkableBy::Blorin, [](auto& p) { p[2]->_active = false; }, 1},
        NextCase{"DisabledComponentStillOffered", {{0, 0, 0}, {0, 0, -1}, {0, 0, 1}}, {1, 2}, kForward,
                 WalkableBy::Blorin, [](auto& p) { p[2]->SetEnabled(false); }, 2},
        NextCase{"NothingEligible", {{0, 0, 0}, {0, 0, -1}, {0, 0, 1}}, {1, 2}, kForward, WalkableBy::Blorin,
                 [](auto& p) {
                   // With the stem closed too, not even the way back is left, unlike in
                   // DeadEndTurnsBack, so the result is none.
                   p[1]->_active = false;
                   p[2]->_active = false;
                 },
                 -1},
        NextCase{"HeightDoesNotMatterOnThePath", {{0, 0, 0}, {0, 0, -1}, {0, 5, 1}}, {1, 2}, kForward,
                 WalkableBy::Blorin, nullptr, 2},
        // Within the 10-degree band the link further right wins, whatever the order.
        NextCase{"BandLeftListedFirst", {{0, 0, 0}, AtAngle(-5), AtAngle(5)}, {1, 2}, kForward,
                 WalkableBy::Blorin, nullptr, 2},
        NextCase{"BandRightListedFirst", {{0, 0, 0}, AtAngle(-5), AtAngle(5)}, {2, 1}, kForward,
                 WalkableBy::Blorin, nullptr, 2},
        // The band moves with the best angle, so the result depends on the link order.
        NextCase{"BandDriftsRightInListOrder", {{0, 0, 0}, AtAngle(0), AtAngle(9), AtAngle(18)}, {1, 2, 3},
                 kForward, WalkableBy::Blorin, nullptr, 3},
        NextCase{"BandDriftInReverseOrder", {{0, 0, 0}, AtAngle(0), AtAngle(9), AtAngle(18)}, {3, 2, 1},
                 kForward, WalkableBy::Blorin, nullptr, 1},
        NextCase{"OutsideTheBandTheSmallerAngleWins", {{0, 0, 0}, AtAngle(-30), AtAngle(45)}, {2, 1}, kForward,
                 WalkableBy::Blorin, nullptr, 1},
        NextCase{"OnlyThePlanarDirectionCounts", kT, {1, 2, 3}, {0, -7, 2}, WalkableBy::Blorin, nullptr, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphTest, StateOfTheCreatureDecidesThroughTheVirtualTest) {
  auto* at = Add({0, 0, 0});
  auto* back = Add({0, 0, -1});
  auto* ahead = Add<ClosedWayPoint>({0, 0, 1});
  Link(at, back);
  Link(at, ahead);
  auto* pm = Build();
  EXPECT_EQ(pm->GetNextWayPoint(at, kForward, WalkableBy::Blorin, nullptr, false), back);
  // The flag is still set, so the refusal came from the subclass's own test and not from the field
  // that the table rows clear.
  EXPECT_TRUE(ahead->_active);
}

TEST_F(GraphTest, DestroyedLinkIsSkipped) {
  auto* at = Add({0, 0, 0});
  auto* back = Add({0, 0, -1});
  auto* ahead = Add({0, 0, 1});
  Link(at, back);
  Link(at, ahead);
  auto* pm = Build();
  // Destroyed after Build, so the link list was complete when the graph was made and the choice
  // itself has to pass over the dead entry.
  engine::Object::DestroyImmediate(ahead->sceneObject());
  EXPECT_EQ(pm->GetNextWayPoint(at, kForward, WalkableBy::Blorin, nullptr, false), back);
}

TEST_F(GraphTest, NoWayPointGivesNone) {
  Add({0, 0, 0});
  auto* pm = Build();
  // Tracing is on here because the trace names the starting way point, which a null start doesn't
  // have.
  EXPECT_EQ(pm->GetNextWayPoint(nullptr, kForward, WalkableBy::Blorin, nullptr, true), nullptr);
}

TEST_F(GraphTest, TraceLogsEachStep) {
  for (const auto& p : kT) Add(p);
  points[0]->sceneObject()->SetName("Junction");
  points[1]->sceneObject()->SetName("Stem");
  points[2]->sceneObject()->SetName("Left");
  points[3]->sceneObject()->SetName("Right");
  Link(points[0], points[1]);
  Link(points[0], points[2]);
  Link(points[0], points[3]);
  auto* pm = Build();
  // Capturing starts after Build, so the exact line count covers the choice alone. Left at 90
  // degrees beats Stem at 180, then Right ties with Left and wins by side, hence its different
  // last line.
  engine::LogCapture log;
  EXPECT_EQ(pm->GetNextWayPoint(points[0], kForward, WalkableBy::Blorin, nullptr, true), points[3]);
  const std::vector<std::string> expected{
      "-----Getting next waypoint in dir (0.00, 0.00, 1.00) from WP Junction",
      "--Checking wp Stem in dir (0.00, 0.00, -1.00)",
      "Is Candidate",
      "--Checking wp Left in dir (-1.00, 0.00, 0.00)",
      "Is Candidate",
      "--Checking wp Right in dir (1.00, 0.00, 0.00)",
      "Is Better Candidate in same angle",
  };
  ASSERT_EQ(log.lines().size(), expected.size()) << log.Text();
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(log.lines()[i].text, expected[i]);
}

TEST_F(GraphTest, NoTraceLogsNothing) {
  for (const auto& p : kT) Add(p);
  Link(points[0], points[1]);
  Link(points[0], points[3]);
  auto* pm = Build();
  engine::LogCapture log;
  pm->GetNextWayPoint(points[0], kForward, WalkableBy::Blorin, nullptr, false);
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace graphtest
