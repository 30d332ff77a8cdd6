#include <gtest/gtest.h>

#include "tests/creatures/GraphBuilder.h"
#include "engine/data/SceneFiles.h"

namespace graphtest {
namespace {

TEST_F(GraphTest, SourcesOfAWayPointInArrayOrder) {
  auto* target = Add({0, 0, 0});
  auto* a = Add({1, 0, 0});
  auto* b = Add({2, 0, 0});
  auto* c = Add({3, 0, 0});
  Link(c, target);
  Link(a, b);
  Link(a, target);
  Link(a, target);
  Link(target, b);
  auto* pm = Build();
  EXPECT_EQ(pm->GetSourceWaypointsOf(target), (std::vector<WayPoint*>{a, c}));
  EXPECT_EQ(pm->GetSourceWaypointsOf(b), (std::vector<WayPoint*>{target, a}));
  EXPECT_TRUE(pm->GetSourceWaypointsOf(c).empty());
}

TEST_F(GraphTest, SourcesSkipDestroyedWayPoints) {
  auto* target = Add({0, 0, 0});
  auto* a = Add({1, 0, 0});
  auto* gone = Add({2, 0, 0});
  Link(a, target);
  Link(gone, target);
  auto* pm = Build();
  engine::Object::DestroyImmediate(gone->sceneObject());
  EXPECT_EQ(pm->GetSourceWaypointsOf(target), (std::vector<WayPoint*>{a}));
  // A destroyed link reads empty; it is not a link to "no way point".
  EXPECT_TRUE(pm->GetSourceWaypointsOf(nullptr).empty());
}

struct WalkCase {
  WalkableBy walker, wayPoint;
  bool expected;
};

void PrintTo(const WalkCase& c, std::ostream* os) {
  *os << "walker " << static_cast<int>(c.walker) << " on " << static_cast<int>(c.wayPoint);
}

class Walkability : public ::testing::TestWithParam<WalkCase> {};

TEST_P(Walkability, Rule) {
  engine::Engine engine;
  auto* wp = engine::SceneObject::Create("WP")->AddComponent<WayPoint>();
  wp->_walkableBy = GetParam().wayPoint;
  EXPECT_EQ(PathManager::IsWalkableBy(wp, GetParam().walker), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Walkability,
    ::testing::Values(WalkCase{WalkableBy::All, WalkableBy::All, true}, WalkCase{WalkableBy::All, WalkableBy::Blorin, true},
                      WalkCase{WalkableBy::All, WalkableBy::Virus, true}, WalkCase{WalkableBy::Blorin, WalkableBy::All, true},
                      WalkCase{WalkableBy::Blorin, WalkableBy::Blorin, true},
                      WalkCase{WalkableBy::Blorin, WalkableBy::Virus, false},
                      WalkCase{WalkableBy::Virus, WalkableBy::All, true},
                      WalkCase{WalkableBy::Virus, WalkableBy::Blorin, false},
                      WalkCase{WalkableBy::Virus, WalkableBy::Virus, true}));

TEST_F(GraphTest, NearestWayPointWithinTheJoiningHeight) {
  auto* low = Add({0, -1.0f, 0});
  auto* near = Add({0.5f, 0.99f, 0});
  auto* far = Add({3, 0, 0});
  auto* virus = Add({0.1f, 0, 0}, WalkableBy::Virus);
  auto* pm = Build();
  // low is exactly 1.0 below: not strictly within the band.
  EXPECT_EQ(pm->GetNearestWayPoint({0, 0, 0}, WalkableBy::Blorin, nullptr), near);
  EXPECT_EQ(pm->GetNearestWayPoint({0, 0, 0}, WalkableBy::Virus, nullptr), virus);
  near->_active = false;
  EXPECT_EQ(pm->GetNearestWayPoint({0, 0, 0}, WalkableBy::Blorin, nullptr), far);
  far->sceneObject()->SetActive(false);
  EXPECT_EQ(pm->GetNearestWayPoint({0, 0, 0}, WalkableBy::Blorin, nullptr), nullptr);
  EXPECT_EQ(pm->GetNearestWayPoint({0, -0.5f, 0}, WalkableBy::Blorin, nullptr), low);
}

TEST_F(GraphTest, NearestWayPointTieKeepsTheFirst) {
  auto* first = Add({1, 0, 0});
  Add({-1, 0, 0});
  auto* pm = Build();
  EXPECT_EQ(pm->GetNearestWayPoint({0, 0, 0}, WalkableBy::Blorin, nullptr), first);
}

TEST_F(GraphTest, DeadEndAndLinkDirections) {
  auto* at = Add({0, 0, 0});
  auto* east = Add({2, 0, 0});
  auto* north = Add({0, 1, 3});
  Link(at, east);
  auto* pm = Build();
  (void)pm;
  EXPECT_TRUE(PathManager::WayPointIsDeadEnd(at));
  EXPECT_TRUE(PathManager::WayPointIsDeadEnd(east));
  Link(at, north);
  EXPECT_FALSE(PathManager::WayPointIsDeadEnd(at));

  EXPECT_TRUE(PathManager::WayPointHasLinkInDir(at, {1, 0, 0}));
  EXPECT_TRUE(PathManager::WayPointHasLinkInDir(at, {0, 2, 6}));
  EXPECT_FALSE(PathManager::WayPointHasLinkInDir(at, {0, 0, 1}));
  EXPECT_FALSE(PathManager::WayPointHasLinkInDir(at, {-1, 0, 0}));

  EXPECT_TRUE(PathManager::WayPointHasPerpendicularLinkInDir(at, {1, 0, 1}));
  EXPECT_FALSE(PathManager::WayPointHasPerpendicularLinkInDir(at, {-1, 0, -1}));
  EXPECT_FALSE(PathManager::WayPointHasPerpendicularLinkInDir(at, {0, 0, -1}));
}

TEST_F(GraphTest, LinkDirectionQueriesSkipDestroyedLinks) {
  auto* at = Add({0, 0, 0});
  auto* gone = Add({2, 0, 0});
  Link(at, gone);
  Build();
  engine::Object::DestroyImmediate(gone->sceneObject());
  EXPECT_FALSE(PathManager::WayPointHasLinkInDir(at, {1, 0, 0}));
  EXPECT_FALSE(PathManager::WayPointHasPerpendicularLinkInDir(at, {1, 0, 0}));
  EXPECT_FALSE(PathManager::WayPointHasLinkInDir(nullptr, {1, 0, 0}));
  EXPECT_FALSE(PathManager::WayPointIsDeadEnd(nullptr));
}

TEST(GraphSceneData, WayPointsAndSettingsLoadFromAScene) {
  engine::Engine engine;
  const auto data = nlohmann::json::parse(R"({"version": 1, "objects": [
      {"name": "Level", "components": [{"type": "PathManager",
        "fields": {"maxDistanceBetweenSelectableSegmentAndCharacterPlane": 0.25}}]},
      {"name": "A", "position": [0, 0, 0], "components": [{"id": "a", "type": "WayPoint",
        "fields": {"_linkedWayPoints": ["@b", "@b"], "_type": 1, "_walkableBy": 0, "isMobile": true}}]},
      {"name": "B", "position": [0, 0, 2], "components": [{"id": "b", "type": "WayPoint",
        "fields": {"_linkedWayPoints": ["@a", null], "_type": 9, "_active": false,
                   "_forceDirOnJoin": true, "_forcedDirIdx": 1}}]}]})");
  engine::SceneManager::RegisterScene("GraphData", [&](engine::Scene& scene, std::string& error) {
    return engine::ReadScene(data, scene, error, "graph.json");
  });
  engine::LogCapture log;
  ASSERT_TRUE(engine::SceneManager::LoadScene("GraphData")) << log.Text();
  auto* scene = engine::SceneManager::GetActiveScene();
  auto* pm = scene->FindComponents<PathManager>(false).at(0);
  EXPECT_FLOAT_EQ(pm->maxDistanceBetweenSelectableSegmentAndCharacterPlane, 0.25f);
  ASSERT_EQ(pm->allWayPoints().size(), 2u);
  WayPoint* a = pm->allWayPoints()[0];
  WayPoint* b = pm->allWayPoints()[1];
  EXPECT_EQ(a->_type, WayPoint::Type::Spawn);
  EXPECT_EQ(a->_walkableBy, WalkableBy::All);
  EXPECT_TRUE(a->isMobile);
  EXPECT_TRUE(a->_active);
  EXPECT_EQ(b->_type, WayPoint::Type::OccupyAsk);
  EXPECT_FALSE(b->_active);
  EXPECT_TRUE(b->_forceDirOnJoin);
  EXPECT_EQ(b->_forcedDirIdx, 1);
  EXPECT_EQ(b->_walkableBy, WalkableBy::Blorin);
  // The null link in B made the level clean its links, duplicates included.
  EXPECT_EQ(log.Count("Fixed 1 null links."), 1);
  EXPECT_EQ(log.Count("Fixed 1 duplicated links."), 1);
  ASSERT_EQ(a->_linkedWayPoints.size(), 1u);
  EXPECT_EQ(a->_linkedWayPoints[0].get(), b);
  EXPECT_EQ(pm->segments().size(), 1u);
}

TEST(GraphDefaults, ClassValues) {
  engine::Engine engine;
  auto* pm = engine::SceneObject::Create("PathManager")->AddComponent<PathManager>();
  auto* wp = engine::SceneObject::Create("WP")->AddComponent<WayPoint>();
  EXPECT_FLOAT_EQ(pm->maxDistanceBetweenSelectableSegmentAndCharacterPlane, 0.1f);
  EXPECT_FLOAT_EQ(PathManager::_maxHightBetweenWayPoints, 1.0f);
  EXPECT_FLOAT_EQ(PathManager::_angleThreshold, 10.0f);
  EXPECT_TRUE(wp->_linkedWayPoints.empty());
  EXPECT_EQ(wp->_type, WayPoint::Type::Path);
  EXPECT_TRUE(wp->_active);
  EXPECT_EQ(wp->_walkableBy, WalkableBy::Blorin);
  EXPECT_FALSE(wp->isMobile);
  EXPECT_FALSE(wp->_forceDirOnJoin);
  EXPECT_EQ(wp->_forcedDirIdx, 0);
  EXPECT_EQ(static_cast<int>(WayPoint::Type::OccupyAsk), 9);
  EXPECT_EQ(static_cast<int>(WayPoint::Type::Exit), 2);
  EXPECT_EQ(static_cast<int>(WalkableBy::Virus), 2);
}

}  // namespace
}  // namespace graphtest
