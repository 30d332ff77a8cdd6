#include "tests/creatures/PathingScene.h"

namespace pathing {
namespace {

constexpr int kAirLayer = 15;

struct BoxCase {
  const char* name;
  float distance;  // from the creature's centre to the wall's near face
  bool ahead;      // the wall stands ahead, else behind
  float scale;     // the creature's x scale
  bool seen;
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class ObstacleBox : public PathingTest, public ::testing::WithParamInterface<BoxCase> {};

// The box runs from the creature's surface out to the reach, 1.0 ahead and 1.5 behind.
TEST_P(ObstacleBox, SeesWhatIsWithinReach) {
  const BoxCase& c = GetParam();
  Floor();
  const float z = c.ahead ? c.distance + 0.05f : -c.distance - 0.05f;
  Wall("Wall", {0, 0.5f, z}, {2, 1, 0.1f});
  Creature& creature = Spawn({0, 0, 0}, {0, 0, 1}, false);
  creature.root->transform()->SetLocalScale({c.scale, 1, 1});
  const auto found = c.ahead ? creature.obstacles->getObstaclesInFront({0, 0, 1}, true)
                             : creature.obstacles->getObstaclesBehind({0, 0, -1}, true);
  EXPECT_EQ(found.size(), c.seen ? 1u : 0u);
  if (c.seen && !found.empty()) {
    EXPECT_EQ(found[0]->sceneObject()->name(), "Wall");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ObstacleBox,
                         ::testing::Values(BoxCase{"Near", 0.5f, true, 1, true},
                                           BoxCase{"JustWithin", 0.95f, true, 1, true},
                                           BoxCase{"BeyondReach", 1.1f, true, 1, false},
                                           BoxCase{"BehindWithin", 1.3f, false, 1, true},
                                           BoxCase{"BehindBeyond", 1.6f, false, 1, false},
                                           // Twice as wide, the surface is 0.6 out: nearer counts for nothing.
                                           BoxCase{"InsideAWideCreature", 0.5f, true, 2, false},
                                           BoxCase{"OutsideAWideCreature", 0.8f, true, 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PathingTest, ObstacleBoxLooksAlongTheHorizontalDirection) {
  Floor();
  Wall("Wall", {0, 0.5f, 0.7f}, {2, 1, 0.1f});
  Wall("Side", {0.7f, 0.5f, 0}, {0.1f, 1, 2});
  Creature& c = Spawn({0, 0, 0}, {0, 0, 1}, false);
  // Only the heading counts, not the slope of the direction.
  const auto ahead = c.obstacles->getObstaclesInFront({0, 5, 1}, true);
  ASSERT_EQ(ahead.size(), 1u);
  EXPECT_EQ(ahead[0]->sceneObject()->name(), "Wall");
  const auto right = c.obstacles->getObstaclesInFront({1, 0, 0}, true);
  ASSERT_EQ(right.size(), 1u);
  EXPECT_EQ(right[0]->sceneObject()->name(), "Side");
  EXPECT_TRUE(c.obstacles->getObstaclesInFront({-1, 0, 0}, true).empty());
}

TEST_F(PathingTest, ObstacleLayersDependOnTheFloor) {
  Floor();
  engine::LayerMask::SetLayerName(kAirLayer, "Air");
  Wall("Ground", {0, 0.5f, 0.7f}, {2, 1, 0.1f});
  Wall("Air", {0, 0.5f, -0.9f}, {2, 1, 0.1f}, kAirLayer);
  Creature& c = Spawn({0, 0, 0}, {0, 0, 1}, false);
  c.obstacles->onPathLayerMask = 1 << kObstacleLayer;
  c.obstacles->noFloorLayerMask = 1 << kAirLayer;
  EXPECT_EQ(c.obstacles->getObstaclesInFront({0, 0, 1}, true).size(), 1u);
  EXPECT_TRUE(c.obstacles->getObstaclesInFront({0, 0, 1}, false).empty());
  EXPECT_TRUE(c.obstacles->getObstaclesBehind({0, 0, -1}, true).empty());
  EXPECT_EQ(c.obstacles->getObstaclesBehind({0, 0, -1}, false).size(), 1u);
}

struct RiderCase {
  bw::PlatformType platform;
  bool obstacle;
};

class OtherCreatureAhead : public PathingTest, public ::testing::WithParamInterface<RiderCase> {};

// Another creature is an obstacle, unless it rides an elevator; the sensor's own body never is.
TEST_P(OtherCreatureAhead, IsAnObstacleUnlessOnAnElevator) {
  Floor();
  Creature& c = Spawn({0, 0, 0}, {0, 0, 1}, false);
  Creature& other = Spawn({0, 0, 0.9f}, {0, 0, 1}, false);
  other.character->_currentPlatformType = GetParam().platform;
  const auto found = c.obstacles->getObstaclesInFront({0, 0, 1}, true);
  EXPECT_EQ(found.size(), GetParam().obstacle ? 1u : 0u);
  auto* own = c.root->GetComponent<engine::CapsuleCollider>();
  EXPECT_FALSE(c.obstacles->ObstacleIsValid(own));
  EXPECT_EQ(c.obstacles->ObstacleIsValid(other.root->GetComponent<engine::CapsuleCollider>()), GetParam().obstacle);
  EXPECT_FALSE(c.obstacles->ObstacleIsValid(nullptr));
}

INSTANTIATE_TEST_SUITE_P(Cases, OtherCreatureAhead,
                         ::testing::Values(RiderCase{bw::PlatformType::Path, true},
                                           RiderCase{bw::PlatformType::None, true},
                                           RiderCase{bw::PlatformType::Elevator, false}));

// The body asks along the path follower's direction: ahead and behind swap when it turns.
TEST_F(PathingTest, CreatureAsksAlongItsWalkingDirection) {
  Floor();
  Wall("Wall", {0, 0.5f, 0.7f}, {2, 1, 0.1f});
  Creature& c = Spawn({0, 0, 0}, {0, 0, 1}, false);
  engine.Step();
  EXPECT_TRUE(c.character->isObstacleFront());
  EXPECT_FALSE(c.character->isObstacleBack());
  c.path->_currDir = {0, 0, -1};
  EXPECT_FALSE(c.character->isObstacleFront());
  EXPECT_TRUE(c.character->isObstacleBack());
}

}  // namespace
}  // namespace pathing

namespace pathing {
namespace {

// The probe straight down finds a creature by its head collider, and nothing else.
TEST_F(PathingTest, CreatureBelowIsFoundByItsHead) {
  Floor();
  Creature& below = Spawn({0, 0, 0}, {0, 0, 1}, false);
  auto* head = engine::SceneObject::Create("Hat", below.root->transform());
  head->SetLayer(kBlorinLayer);
  head->transform()->SetLocalPosition({0, 1.0f, 0});
  head->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.1f, 0.4f});
  head->AddComponent<bw::HatCollider>()->character = below.character;
  Creature& above = Spawn({0, 1.2f, 0}, {0, 0, 1}, false);
  above.body->SetIsKinematic(true);
  above.detector->characterBellowDetectionMask = 1 << kBlorinLayer;
  const engine::Vector4 tint(1, 0, 0, 1);
  EXPECT_EQ(above.detector->GetBlorinBellow(0.35f, tint), below.character);
  // Too short a probe, or a mask without the creatures' layer, finds nobody.
  EXPECT_EQ(above.detector->GetBlorinBellow(0.1f, tint), nullptr);
  above.detector->characterBellowDetectionMask = 1 << kFloorLayer;
  EXPECT_EQ(above.detector->GetBlorinBellow(0.35f, tint), nullptr);
  // The floor under a creature is no head.
  below.detector->characterBellowDetectionMask = ~0;
  EXPECT_EQ(below.detector->GetBlorinBellow(0.35f, tint), nullptr);
}

}  // namespace
}  // namespace pathing
