/*
 * Checks the two searches for the way segment nearest to a position, one plain and one that also
 * takes a direction and a reach. Each case builds a small graph from pairs of points, runs a query
 * and turns the returned segment back into its index in the graph. The plain search picks the
 * closest segment the walker may use; the directional one prefers the best aligned of its
 * candidates, and falls back on the plain search when there are fewer than three.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "tests/creatures/GraphBuilder.h"

namespace graphtest {
namespace {

struct SegmentSpec {
  Vector3 from;
  Vector3 to;
};

// Each segment is its own pair of way points linked one way, so segment i is segments()[i].
class SegmentGraphTest : public GraphTest {
 protected:
  // Every spec adds two points of its own, so points[2i] and points[2i + 1] are the ends of
  // segment i; the set-up functions of the cases rely on this when they index p.
  PathManager* BuildSegments(const std::vector<SegmentSpec>& specs) {
    for (const auto& s : specs) Link(Add(s.from), Add(s.to));
    return Build();
  }
  // The index of the segment among the built ones, -1 for none.
  static int SegmentIndex(const PathManager* pm, const std::optional<WaySegment>& segment) {
    if (!segment) return -1;
    for (size_t i = 0; i < pm->segments().size(); ++i)
      if (pm->segments()[i].EquivalentTo(*segment)) return static_cast<int>(i);
    // A segment came back that is not in the graph. No case expects -2, so the test fails instead
    // of taking it for "none".
    return -2;
  }
};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

struct PlainCase {
  const char* name;
  std::vector<SegmentSpec> segments;
  std::function<void(std::vector<WayPoint*>&)> setup;
  Vector3 pos;
  WalkableBy walker;
  int expected;
  Vector3 expectedPoint;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of PlainCase;
// failures then show the case's name instead of raw bytes.
void PrintTo(const PlainCase& c, std::ostream* os) { *os << c.name; }

class PlainNearest : public SegmentGraphTest, public ::testing::WithParamInterface<PlainCase> {};

TEST_P(PlainNearest, Finds) {
  const PlainCase& c = GetParam();
  auto* pm = BuildSegments(c.segments);
  // Runs after the build, so the flags it changes have to be read at query time.
  if (c.setup) c.setup(points);
  // Both outputs start with wrong values: when nothing is usable, the call must clear the segment
  // and set the point to the query position.
  std::optional<WaySegment> segment = WaySegment(points[0], points[1]);
  Vector3 point{99, 99, 99};
  pm->GetNearestWaySegmentAndPoint(c.pos, segment, point, c.walker);
  EXPECT_EQ(SegmentIndex(pm, segment), c.expected);
  ExpectNear(point, c.expectedPoint);
}

// From (1, 0, 0) the rails are 1 and 2 m away, so the first wins unless a case makes it unusable.
// From (9, 0, 1) the nearest point is clamped to x = 5, which is 4 m away against 5 m for the
// second rail.
const std::vector<SegmentSpec> kTwoRails{{{-5, 0, 1}, {5, 0, 1}}, {{-5, 0, -2}, {5, 0, -2}}};

INSTANTIATE_TEST_SUITE_P(
    Cases, PlainNearest,
    ::testing::Values(
        PlainCase{"Nearer", kTwoRails, nullptr, {1, 0, 0}, WalkableBy::Blorin, 0, {1, 0, 1}},
        PlainCase{"OtherSide", kTwoRails, nullptr, {1, 0, -1}, WalkableBy::Blorin, 1, {1, 0, -2}},
        PlainCase{"ClampedToTheEnd", kTwoRails, nullptr, {9, 0, 1}, WalkableBy::Blorin, 0, {5, 0, 1}},
        PlainCase{"ExactTieKeepsTheFirst", {{{-5, 0, 1}, {5, 0, 1}}, {{-5, 0, -1}, {5, 0, -1}}}, nullptr,
                  {0, 0, 0}, WalkableBy::Blorin, 0, {0, 0, 1}},
        PlainCase{"ClearedFlagIsUnusable", kTwoRails, [](auto& p) { p[0]->_active = false; }, {1, 0, 0},
                  WalkableBy::Blorin, 1, {1, 0, -2}},
        PlainCase{"DisabledEndIsUnusable", kTwoRails, [](auto& p) { p[1]->SetEnabled(false); }, {1, 0, 0},
                  WalkableBy::Blorin, 1, {1, 0, -2}},
        PlainCase{"OneWalkableEndIsEnough", kTwoRails, [](auto& p) { p[0]->_walkableBy = WalkableBy::Virus; },
                  {1, 0, 0}, WalkableBy::Blorin, 0, {1, 0, 1}},
        PlainCase{"NoWalkableEnd", kTwoRails,
                  [](auto& p) {
                    p[0]->_walkableBy = WalkableBy::Virus;
                    p[1]->_walkableBy = WalkableBy::Virus;
                  },
                  {1, 0, 0}, WalkableBy::Blorin, 1, {1, 0, -2}},
        PlainCase{"AllWalkerWalksVirusSegments", kTwoRails,
                  [](auto& p) {
                    p[0]->_walkableBy = WalkableBy::Virus;
                    p[1]->_walkableBy = WalkableBy::Virus;
                  },
                  {1, 0, 0}, WalkableBy::All, 0, {1, 0, 1}},
        PlainCase{"NoUsableSegment", kTwoRails,
                  [](auto& p) {
                    p[0]->_active = false;
                    p[2]->_active = false;
                  },
                  {1, 2, 0}, WalkableBy::Blorin, -1, {1, 2, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

struct DirectionalCase {
  const char* name;
  std::vector<SegmentSpec> segments;
  Vector3 pos;
  Vector3 direction;
  float maxDistance;
  int expected;
  // The query position itself when alignment decides, even if the chosen rail runs 0.5 m aside;
  // the closest point on the rail when the plain search decides.
  Vector3 expectedPoint;
};

void PrintTo(const DirectionalCase& c, std::ostream* os) { *os << c.name; }

class DirectionalNearest : public SegmentGraphTest, public ::testing::WithParamInterface<DirectionalCase> {};

TEST_P(DirectionalNearest, Finds) {
  const DirectionalCase& c = GetParam();
  auto* pm = BuildSegments(c.segments);
  std::optional<WaySegment> segment;
  Vector3 point{99, 99, 99};
  pm->GetNearestWaySegmentAndPoint(c.pos, c.direction, c.maxDistance, segment, point, WalkableBy::Blorin);
  EXPECT_EQ(SegmentIndex(pm, segment), c.expected);
  ExpectNear(point, c.expectedPoint);
}

// Around the origin: a crossing rail 0.3 ahead (the plain nearest), a rail along +z on the right
// whose near end is behind (so it runs with the direction) and one on the left running against it.
const SegmentSpec kCross{{-3, 0, 0.3f}, {3, 0, 0.3f}};
const SegmentSpec kWith{{0.5f, 0, -2}, {0.5f, 0, 3}};
const SegmentSpec kAgainst{{-0.6f, 0, 2}, {-0.6f, 0, -3}};
// Works on a copy, so the shared rails keep their height.
SegmentSpec Raised(SegmentSpec s, float dy) {
  s.from.y += dy;
  s.to.y += dy;
  return s;
}

// The rails lie 0.3, 0.5 and 0.6 m from the origin. A reach of 0.55 drops the third, and with two
// candidates left the nearest, kCross, wins. A horizontal rail 0.2 m above is no candidate, but
// the fallback still considers it: kCross raised by 0.2 is about 0.36 m away and beats 0.5 and
// 0.6. Raised by only 0.05 it counts as the third candidate, so alignment decides and index 2
// wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, DirectionalNearest,
    ::testing::Values(
        DirectionalCase{"ThreeCandidatesBestAligned", {kCross, kWith, kAgainst}, {0, 0, 0}, {0, 0, 1}, 1.0f, 1,
                        {0, 0, 0}},
        DirectionalCase{"AgainstTheDirectionScoresLess", {kCross, kAgainst, kWith}, {0, 0, 0}, {0, 0, -1}, 1.0f,
                        1, {0, 0, 0}},
        DirectionalCase{"EqualScoresKeepTheFirst", {kCross, kWith, {{0.7f, 0, -2}, {0.7f, 0, 3}}}, {0, 0, 0},
                        {0, 0, 1}, 1.0f, 1, {0, 0, 0}},
        DirectionalCase{"TwoCandidatesFallBackToNearest", {kCross, kWith}, {0, 0, 0}, {0, 0, 1}, 1.0f, 0,
                        {0, 0, 0.3f}},
        DirectionalCase{"OutOfReachLeavesTwo", {kCross, kWith, kAgainst}, {0, 0, 0}, {0, 0, 1}, 0.55f, 0,
                        {0, 0, 0.3f}},
        DirectionalCase{"FallBackSearchesAllSegments", {Raised(kCross, 0.2f), kWith, kAgainst}, {0, 0, 0},
                        {0, 0, -1}, 1.0f, 0, {0, 0.2f, 0.3f}},
        DirectionalCase{"HorizontalJustAboveIsACandidate", {Raised(kCross, 0.05f), kAgainst, kWith}, {0, 0, 0},
                        {0, 0, 1}, 1.0f, 2, {0, 0, 0}},
        DirectionalCase{"HorizontalFarBelowIsACandidate",
                        {kCross, Raised(kWith, -5.0f), Raised(kAgainst, 0.2f), {{-3, -0.5f, -0.4f}, {3, -0.5f, -0.4f}}},
                        {0, 0, 0}, {0, 0, 1}, 10.0f, 1, {0, 0, 0}},
        DirectionalCase{"SlopedAboveAlwaysPasses", {kCross, {{0.5f, 0.4f, -2}, {0.5f, 0.6f, 3}}, kAgainst},
                        {0, 0, 0}, {0, 0, 1}, 1.0f, 1, {0, 0, 0}},
        DirectionalCase{"NoSegments", {}, {1, 2, 3}, {0, 0, 1}, 1.0f, -1, {1, 2, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SegmentGraphTest, HorizontalSegmentTwoTenthsAboveIsNeverACandidate) {
  // With it, three segments would be in range; without it only two, so the plain search decides.
  auto* pm = BuildSegments({kCross, Raised(kWith, 0.2f), kAgainst});
  std::optional<WaySegment> segment;
  Vector3 point;
  pm->GetNearestWaySegmentAndPoint({0, 0, 0}, {0, 0, 1}, 1.0f, segment, point, WalkableBy::Blorin);
  // Index 1 would mean that the raised rail had counted as a candidate and won on alignment.
  EXPECT_EQ(SegmentIndex(pm, segment), 0);
  ExpectNear(point, {0, 0, 0.3f});
}

TEST_F(SegmentGraphTest, SegmentWithADestroyedEndIsUnusableAndLogged) {
  auto* pm = BuildSegments(kTwoRails);
  engine::Object::DestroyImmediate(points[0]->sceneObject());
  engine::LogCapture log;
  std::optional<WaySegment> segment;
  Vector3 point;
  pm->GetNearestWaySegmentAndPoint({1, 0, 0}, segment, point, WalkableBy::Blorin);
  EXPECT_EQ(SegmentIndex(pm, segment), 1);
  ExpectNear(point, {1, 0, -2});
  EXPECT_EQ(log.Count("Segment has null waypoints!"), 1);
  log.Clear();
  pm->GetNearestWaySegmentAndPoint({1, 0, 0}, {0, 0, 1}, 5.0f, segment, point, WalkableBy::Blorin);
  EXPECT_EQ(SegmentIndex(pm, segment), 1);
  // At least one, not exactly one: with a single usable rail the directional search falls back on
  // the plain one, and that second pass may log again.
  EXPECT_GE(log.Count("Segment has null waypoints!"), 1);
}

}  // namespace
}  // namespace graphtest
