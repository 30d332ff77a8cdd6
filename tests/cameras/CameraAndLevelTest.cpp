#include <gtest/gtest.h>

#include <vector>

#include "cameras/CameraConfig.h"
#include "cameras/LevelCamera.h"
#include "cameras/MainCamera.h"
#include "cameras/RailCamera.h"
#include "creatures/PathManager.h"
#include "engine/core/Core.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "level/BlorinsLevel.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/LevelConfig.h"

namespace bodytest {
namespace {

using namespace Tolvan::Blorins::BlorinsWorld;
using Tolvan::NonPersistentSingleton;

class Rig : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* level = engine::SceneObject::Create("LevelCamera");
    levelCamera = level->AddComponent<LevelCamera>();
    auto* set = engine::SceneObject::Create("CameraSet", level->transform());
    auto* railObject = engine::SceneObject::Create("RailCamera", set->transform());
    rail = railObject->AddComponent<RailCamera>();
  }
  engine::SceneObject* Subject(const char* name) { return engine::SceneObject::Create(name); }
  engine::Engine engine;
  LevelCamera* levelCamera = nullptr;
  RailCamera* rail = nullptr;
};

TEST_F(Rig, LevelCameraFindsItsRailCamera) { EXPECT_EQ(levelCamera->railCamera(), rail); }

TEST_F(Rig, FollowKeepsOneEntryPerObjectInOrder) {
  auto* a = Subject("A");
  auto* b = Subject("B");
  rail->FollowCharacter(a);
  rail->FollowCharacter(b);
  rail->FollowCharacter(a);
  EXPECT_EQ(rail->GetFollowedObjects(), (std::vector<engine::SceneObject*>{a, b}));
  rail->UnfollowCharacter(a);
  rail->UnfollowCharacter(a);
  rail->UnfollowCharacter(Subject("Never followed"));
  EXPECT_EQ(rail->GetFollowedObjects(), (std::vector<engine::SceneObject*>{b}));
}

TEST_F(Rig, SubjectsThatAreGoneOrOffAreSkippedAndNoneIsRefused) {
  auto* a = Subject("A");
  auto* b = Subject("B");
  auto* c = Subject("C");
  rail->FollowCharacter(a);
  rail->FollowCharacter(b);
  rail->FollowCharacter(c);
  rail->FollowCharacter(nullptr);
  engine::Object::DestroyImmediate(a);
  c->SetActive(false);
  EXPECT_EQ(rail->GetFollowedObjects(), (std::vector<engine::SceneObject*>{b}));
  EXPECT_TRUE(rail->IsFollowing(c)) << "a deactivated subject stays listed";
  c->SetActive(true);
  EXPECT_EQ(rail->GetFollowedObjects(), (std::vector<engine::SceneObject*>{b, c}));
  // A new subject after the destroyed one: the dead entry does not linger.
  auto* d = Subject("D");
  rail->FollowCharacter(d);
  EXPECT_EQ(rail->GetFollowedObjects(), (std::vector<engine::SceneObject*>{b, c, d}));
  rail->UnfollowCharacter(nullptr);
  EXPECT_EQ(rail->GetFollowedObjects().size(), 3u);
}

TEST_F(Rig, SpringParametersReachTheJoint) {
  auto* body = engine::SceneObject::Create("CameraBody")->AddComponent<engine::Rigidbody>();
  auto* joint = rail->sceneObject()->AddComponent<engine::SpringJoint>();
  joint->SetConnectedBody(body);
  EXPECT_EQ(rail->springJoint(), joint);
  EXPECT_FLOAT_EQ(rail->springConstant, 2.5f);
  EXPECT_FLOAT_EQ(rail->springDamper, 10.0f);
  rail->SetSpringParams(7.0f, 3.0f);
  EXPECT_FLOAT_EQ(joint->spring, 7.0f);
  EXPECT_FLOAT_EQ(joint->damper, 3.0f);
}

TEST_F(Rig, LevelReachesTheRailCameraThroughItsCameraConfig) {
  auto* levelObject = engine::SceneObject::Create("Level");
  auto* config = engine::SceneObject::Create("CameraConfig", levelObject->transform())->AddComponent<CameraConfig>();
  auto* level = levelObject->AddComponent<BlorinsLevel>();
  ASSERT_EQ(level->cameraConfig(), config);
  ASSERT_EQ(config->levelCamera(), levelCamera);
  EXPECT_EQ(config->levelCamera()->railCamera(), rail);
}

TEST(MainCamera, IsTheFirstActiveObjectTaggedSo) {
  engine::Engine engine;
  EXPECT_EQ(FindMainCamera(), nullptr);
  auto* off = engine::SceneObject::Create("Off");
  off->SetTag("MainCamera");
  off->SetActive(false);
  auto* parent = engine::SceneObject::Create("Rig");
  auto* on = engine::SceneObject::Create("Camera", parent->transform());
  on->SetTag("MainCamera");
  EXPECT_EQ(FindMainCamera(), on);
}

TEST(LevelHub, LookupsAndDefaults) {
  engine::Engine engine;
  auto* levelObject = engine::SceneObject::Create("Level");
  auto* config = levelObject->AddComponent<LevelConfig>();
  auto* commonObject = engine::SceneObject::Create("LevelCommon", levelObject->transform());
  auto* common = commonObject->AddComponent<LevelCommon>();
  auto* stateObject = engine::SceneObject::Create("GameState", commonObject->transform());
  stateObject->SetActive(false);
  auto* state = stateObject->AddComponent<GameState>();
  auto* paths = engine::SceneObject::Create("Paths", commonObject->transform())->AddComponent<PathManager>();
  auto* level = levelObject->AddComponent<BlorinsLevel>();
  EXPECT_EQ(NonPersistentSingleton<BlorinsLevel>::Get(), level);
  EXPECT_EQ(level->levelConfig(), config);
  EXPECT_EQ(level->levelCommon(), common);
  EXPECT_EQ(common->blorinsLevel(), level);
  EXPECT_EQ(common->gameState(), state) << "inactive objects included";
  EXPECT_EQ(common->pathManager(), paths);
  EXPECT_EQ(common->levelControls(), nullptr);
  stateObject->SetActive(true);
  EXPECT_EQ(state->levelCommon(), common);
  auto* camera = engine::SceneObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  EXPECT_EQ(common->mainCamera(), camera);
  engine::Object::DestroyImmediate(camera);
  auto* second = engine::SceneObject::Create("Second Camera");
  second->SetTag("MainCamera");
  EXPECT_EQ(common->mainCamera(), second) << "fetched again once the kept one is gone";

  EXPECT_FLOAT_EQ(config->_spawnTime, 10.0f);
  EXPECT_EQ(config->_spawnMode, LevelConfig::SpawnMode::Sequential);
  EXPECT_EQ(config->_numSpawned, 4);
  EXPECT_EQ(config->maxBlorinsInPlay, 0);
  EXPECT_EQ(config->minBlorinsInPlay, 1);
  EXPECT_FALSE(config->_endlessBlorins);
  EXPECT_FLOAT_EQ(config->_levelTime, 150.0f);
  EXPECT_TRUE(config->_countDown);
  EXPECT_FLOAT_EQ(config->penaltyOnDeath, 0.0f);
  EXPECT_FLOAT_EQ(config->_minimumBlorinsRescuedToWin, 0.5f);
  EXPECT_TRUE(config->_showWinLoseScene);
  EXPECT_EQ(config->seedType, LevelConfig::SeedType::Light);
  EXPECT_FLOAT_EQ(config->seedExplodeTime, 0.0f);
}

}  // namespace
}  // namespace bodytest
