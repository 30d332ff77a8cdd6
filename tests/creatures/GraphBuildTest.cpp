#include <gtest/gtest.h>

#include "tests/creatures/GraphBuilder.h"

namespace graphtest {
namespace {

TEST_F(GraphTest, LinkedBothWaysGivesOneSegment) {
  auto* a = Add({0, 0, 0});
  auto* b = Add({1, 0, 0});
  LinkBoth(a, b);
  auto* pm = Build();
  ASSERT_EQ(pm->segments().size(), 1u);
  EXPECT_EQ(pm->segments()[0].wp1.get(), a);
  EXPECT_EQ(pm->segments()[0].wp2.get(), b);
}

TEST_F(GraphTest, LinkListedTwiceGivesOneSegmentAndStaysListed) {
  engine::LogCapture log;
  auto* a = Add({0, 0, 0});
  auto* b = Add({1, 0, 0});
  Link(a, b);
  Link(a, b);
  auto* pm = Build();
  EXPECT_EQ(pm->segments().size(), 1u);
  // Without a null link anywhere in the level, duplicates are not cleaned.
  EXPECT_EQ(a->_linkedWayPoints.size(), 2u);
  EXPECT_TRUE(log.lines().empty()) << log.Text();
}

TEST_F(GraphTest, OneWayLinkGivesASegmentButOnlyItsSourceOffersIt) {
  auto* a = Add({0, 0, 0});
  auto* b = Add({0, 0, 1});
  Link(a, b);
  auto* pm = Build();
  ASSERT_EQ(pm->segments().size(), 1u);
  EXPECT_EQ(pm->GetNextWayPoint(a, {0, 0, 1}, WalkableBy::Blorin, nullptr, false), b);
  EXPECT_EQ(pm->GetNextWayPoint(b, {0, 0, -1}, WalkableBy::Blorin, nullptr, false), nullptr);
}

TEST_F(GraphTest, SegmentsFollowWayPointAndLinkOrder) {
  auto* a = Add({0, 0, 0});
  auto* b = Add({1, 0, 0});
  auto* c = Add({2, 0, 0});
  auto* d = Add({3, 0, 0});
  Link(a, c);
  Link(a, b);
  LinkBoth(b, c);
  Link(d, c);
  auto* pm = Build();
  ASSERT_EQ(pm->segments().size(), 4u);
  const std::vector<std::pair<WayPoint*, WayPoint*>> expected{{a, c}, {a, b}, {b, c}, {d, c}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(pm->segments()[i].wp1.get(), expected[i].first) << i;
    EXPECT_EQ(pm->segments()[i].wp2.get(), expected[i].second) << i;
  }
  EXPECT_EQ(pm->allWayPoints().size(), 4u);
}

TEST_F(GraphTest, WayPointsOfInactiveObjectsAreLeftOut) {
  auto* a = Add({0, 0, 0});
  auto* b = Add({1, 0, 0});
  auto* hidden = Add({2, 0, 0});
  LinkBoth(a, b);
  LinkBoth(b, hidden);
  hidden->sceneObject()->SetActive(false);
  auto* pm = Build();
  ASSERT_EQ(pm->allWayPoints().size(), 2u);
  // Only the active way points' links make segments; b's link to the hidden one still counts.
  EXPECT_EQ(pm->segments().size(), 2u);
}

struct CleaningCase {
  const char* name;
  int nullLinks;       // null entries added to the first way point's list
  int duplicateLinks;  // repeated entries added to the second way point's list
  std::vector<std::string> expectedLines;
};

void PrintTo(const CleaningCase& c, std::ostream* os) { *os << c.name; }

class LinkCleaning : public GraphTest, public ::testing::WithParamInterface<CleaningCase> {};

TEST_P(LinkCleaning, LogsAndRemoves) {
  const CleaningCase& c = GetParam();
  auto* a = Add({0, 0, 0});
  auto* b = Add({1, 0, 0});
  auto* x = Add({2, 0, 0});
  LinkBoth(a, b);
  Link(b, x);
  for (int i = 0; i < c.nullLinks; ++i) a->_linkedWayPoints.emplace_back(nullptr);
  for (int i = 0; i < c.duplicateLinks; ++i) Link(b, x);
  engine::LogCapture log;
  auto* pm = Build();
  ASSERT_EQ(log.lines().size(), c.expectedLines.size()) << log.Text();
  for (size_t i = 0; i < c.expectedLines.size(); ++i) EXPECT_EQ(log.lines()[i].text, c.expectedLines[i]);
  if (c.nullLinks > 0) {
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(a->_linkedWayPoints.size(), 1u);
    EXPECT_EQ(b->_linkedWayPoints.size(), 2u);
  } else {
    EXPECT_EQ(b->_linkedWayPoints.size(), 2u + static_cast<size_t>(c.duplicateLinks));
  }
  // Segments are built before the cleaning and never rebuilt; nulls never make one.
  EXPECT_EQ(pm->segments().size(), 2u);
}

const char* kNullError = "Null Waypoints found. NO NULL WAYPOINTS ALLOWED AT THIS POINT.";

INSTANTIATE_TEST_SUITE_P(
    Cases, LinkCleaning,
    ::testing::Values(CleaningCase{"Clean", 0, 0, {}}, CleaningCase{"DuplicatesOnly", 0, 2, {}},
                      CleaningCase{"OneNull", 1, 0, {kNullError, "Fixed 1 null links."}},
                      CleaningCase{"OneNullAndDuplicates", 1, 2,
                                   {kNullError, "Fixed 1 null links.", "Fixed 2 duplicated links."}},
                      CleaningCase{"ThreeNulls", 3, 1,
                                   {kNullError, "Fixed 3 null links.", "Fixed 1 duplicated links."}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphTest, LinkToADestroyedWayPointCountsAsNull) {
  auto* a = Add({0, 0, 0});
  auto* b = Add({1, 0, 0});
  auto* gone = Add({2, 0, 0});
  LinkBoth(a, b);
  Link(a, gone);
  engine::Object::DestroyImmediate(gone->sceneObject());
  engine::LogCapture log;
  auto* pm = Build();
  EXPECT_EQ(log.Count(kNullError), 1);
  EXPECT_EQ(log.Count("Fixed 1 null links."), 1);
  EXPECT_EQ(a->_linkedWayPoints.size(), 1u);
  EXPECT_EQ(pm->segments().size(), 1u);
}

// A loaded scene wakes its roots one after the other; the graph must still see the way points of
// the roots after its own.
TEST(GraphSceneLoad, FindsWayPointsOfLaterRoots) {
  engine::Engine engine;
  PathManager* pm = nullptr;
  engine::SceneManager::RegisterScene("Graph", [&](engine::Scene&, std::string&) {
    pm = engine::SceneObject::Create("PathManager")->AddComponent<PathManager>();
    auto* a = engine::SceneObject::Create("A")->AddComponent<WayPoint>();
    auto* content = engine::SceneObject::Create("Content");
    auto* b = engine::SceneObject::Create("B", content->transform())->AddComponent<WayPoint>();
    auto* hidden = engine::SceneObject::Create("Hidden")->AddComponent<WayPoint>();
    hidden->sceneObject()->SetActive(false);
    b->transform()->SetLocalPosition({0, 0, 2});
    a->_linkedWayPoints.emplace_back(b);
    b->_linkedWayPoints.emplace_back(a);
    b->_linkedWayPoints.emplace_back(hidden);
    return true;
  });
  ASSERT_TRUE(engine::SceneManager::LoadScene("Graph"));
  ASSERT_NE(pm, nullptr);
  ASSERT_EQ(pm->allWayPoints().size(), 2u);
  EXPECT_EQ(pm->allWayPoints()[0]->name(), "A");
  EXPECT_EQ(pm->allWayPoints()[1]->name(), "B");
  EXPECT_EQ(pm->segments().size(), 2u);
}

}  // namespace
}  // namespace graphtest
