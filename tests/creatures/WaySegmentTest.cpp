#include <gtest/gtest.h>

#include <optional>

#include "tests/creatures/GraphBuilder.h"

namespace graphtest {
namespace {

TEST_F(GraphTest, SegmentVectorRunsFromFirstToSecond) {
  WaySegment s(Add({1, 0, 0}), Add({4, 2, -1}));
  EXPECT_EQ(s.GetAsVector(), Vector3(3, 2, -1));
}

TEST_F(GraphTest, EquivalenceIgnoresTheOrderOfTheEnds) {
  auto* a = Add({0, 0, 0});
  auto* b = Add({1, 0, 0});
  auto* c = Add({2, 0, 0});
  WaySegment ab(a, b);
  EXPECT_TRUE(ab.EquivalentTo(WaySegment(a, b)));
  EXPECT_TRUE(ab.EquivalentTo(WaySegment(b, a)));
  EXPECT_FALSE(ab.EquivalentTo(WaySegment(a, c)));
  EXPECT_FALSE(ab.EquivalentTo(std::optional<WaySegment>()));
  EXPECT_TRUE(ab.EquivalentTo(std::optional<WaySegment>(WaySegment(b, a))));
}

struct NearCase {
  const char* name;
  Vector3 position;
  int nearEnd;  // 1 or 2
};

void PrintTo(const NearCase& c, std::ostream* os) { *os << c.name; }

class SegmentEnds : public GraphTest, public ::testing::WithParamInterface<NearCase> {};

TEST_P(SegmentEnds, NearAndFar) {
  const NearCase& c = GetParam();
  auto* a = Add({0, 0, 0});
  auto* b = Add({2, 0, 0});
  WaySegment s(a, b);
  EXPECT_EQ(s.NearWayPoint(c.position), c.nearEnd == 1 ? a : b);
  EXPECT_EQ(s.FarWayPoint(c.position), c.nearEnd == 1 ? b : a);
}

INSTANTIATE_TEST_SUITE_P(Cases, SegmentEnds,
                         ::testing::Values(NearCase{"NearFirst", {0.5f, 0, 0}, 1},
                                           NearCase{"NearSecond", {1.5f, 0, 0}, 2},
                                           NearCase{"MidpointGivesSecond", {1, 0, 0}, 2},
                                           NearCase{"OffTheSegment", {-1, 5, 0}, 1},
                                           NearCase{"Beyond", {9, 0, 0}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ActiveCase {
  const char* name;
  bool firstActive, secondActive, firstEnabled, secondEnabled;
  bool expected;
};

void PrintTo(const ActiveCase& c, std::ostream* os) { *os << c.name; }

class SegmentActive : public GraphTest, public ::testing::WithParamInterface<ActiveCase> {};

TEST_P(SegmentActive, ReadsFlagsAndEnabledState) {
  const ActiveCase& c = GetParam();
  auto* a = Add<ClosedWayPoint>({0, 0, 0});
  auto* b = Add({1, 0, 0});
  a->_active = c.firstActive;
  b->_active = c.secondActive;
  a->SetEnabled(c.firstEnabled);
  b->SetEnabled(c.secondEnabled);
  EXPECT_EQ(WaySegment(a, b).IsActive(), c.expected);
}

// The first end refuses every creature through the virtual test; the segment reads the flags.
INSTANTIATE_TEST_SUITE_P(Cases, SegmentActive,
                         ::testing::Values(ActiveCase{"Both", true, true, true, true, true},
                                           ActiveCase{"FirstFlagCleared", false, true, true, true, false},
                                           ActiveCase{"SecondFlagCleared", true, false, true, true, false},
                                           ActiveCase{"FirstDisabled", true, true, false, true, false},
                                           ActiveCase{"SecondDisabled", true, true, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphTest, SegmentWithoutWayPointsIsInactiveAndSafe) {
  engine::LogCapture log;
  WaySegment empty;
  EXPECT_FALSE(empty.IsActive());
  EXPECT_EQ(log.Count("Segment has null waypoints!"), 1);
  EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
  EXPECT_EQ(empty.GetAsVector(), Vector3(0, 0, 0));
  EXPECT_EQ(empty.NearWayPoint({0, 0, 0}), nullptr);
  EXPECT_EQ(empty.FarWayPoint({0, 0, 0}), nullptr);
  EXPECT_TRUE(empty.EquivalentTo(WaySegment()));
}

TEST_F(GraphTest, SegmentWithADestroyedEndKeepsTheOther) {
  auto* a = Add({0, 0, 0});
  auto* b = Add({2, 0, 0});
  WaySegment ab(a, b);
  WaySegment ba(b, a);
  engine::Object::DestroyImmediate(b->sceneObject());
  engine::LogCapture log;
  EXPECT_FALSE(ab.IsActive());
  EXPECT_EQ(log.Count("Segment has null waypoints!"), 1);
  EXPECT_EQ(ab.GetAsVector(), Vector3(0, 0, 0));
  // A missing end is never the near one: position (3, 0, 0) was nearer to it.
  EXPECT_EQ(ab.NearWayPoint({3, 0, 0}), a);
  EXPECT_EQ(ab.FarWayPoint({3, 0, 0}), nullptr);
  EXPECT_EQ(ba.NearWayPoint({3, 0, 0}), a);
  EXPECT_EQ(ba.FarWayPoint({3, 0, 0}), nullptr);
}

}  // namespace
}  // namespace graphtest
