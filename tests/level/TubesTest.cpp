#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/level/RosterLevel.h"
#include "cameras/RailCamera.h"
#include "creatures/CharacterCountingGroup.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "level/StartExtent.h"

namespace rostertest {
namespace {

TEST(TubeStartTest, TurningOnAndOffPlaysAndStopsEveryParticleSystem) {
  engine::Engine e;
  auto* tube = engine::SceneObject::Create("Tube")->AddComponent<TubeStart>();
  auto* a = engine::SceneObject::Create("A", tube->transform())->AddComponent<engine::ParticleSystem>();
  auto* b = engine::SceneObject::Create("B", tube->transform())->AddComponent<engine::ParticleSystem>();
  // An entry whose object is gone is passed over.
  tube->particleSystems = {a, nullptr, b};
  tube->animators = {nullptr};
  e.Step();
  tube->TurnOn();
  EXPECT_TRUE(a->isPlaying());
  EXPECT_TRUE(b->isPlaying());
  tube->TurnOff();
  EXPECT_FALSE(a->isPlaying());
  EXPECT_FALSE(b->isPlaying());
  EXPECT_FALSE(tube->freezeSpawn());
}

class Tubes : public RosterTest {
 protected:
  // A start extent under the test level's start tube, named by the tube.
  void AddStartExtent(const std::string& tubeId, const std::string& extentId) {
    nlohmann::json& tube = Object(tubeId);
    tube["children"].push_back({{"id", extentId},
                                {"name", "StartExtent"},
                                {"position", {0.0, 1.0, 0.0}},
                                {"components", {{{"type", "StartExtent"}, {"id", extentId + "Comp"}}}}});
    for (auto& c : tube["components"])
      if (c["type"] == "TubeStart") c["fields"]["startExtent"] = "@" + extentId + "Comp";
  }
  // A second start tube, with nothing but its extent.
  void AddSecondTube() {
    nlohmann::json& content = Object("Content");
    content["children"].push_back({{"id", "TubeStart2"},
                                   {"name", "TubeStart2"},
                                   {"position", {0.0, -0.2, 6.0}},
                                   {"components", {{{"type", "TubeStart"}, {"fields", {{"spawnOrder", 1}}}}}}});
    AddStartExtent("TubeStart2", "extent2");
  }
  void SetExtentStart(bool on) { Fields("RailCameraConfig")["_extentStart"] = on; }

  static std::vector<StartExtent*> Extents() {
    return engine::SceneManager::GetActiveScene()->FindComponents<StartExtent>(true);
  }
  static RailCamera* Rail() {
    auto found = engine::SceneManager::GetActiveScene()->FindComponents<RailCamera>(true);
    return found.empty() ? nullptr : found.front();
  }
  bool RunUntilPlaying() {
    return RunSecondsUntil([] { return CurrentSubstate() == "PlayingSubstate"; }, 20.0f);
  }
};

// Something standing in the tube's mouth holds the releases; they go on once it has left.
TEST_F(Tubes, CharacterInTheMouthFreezesTheTubeUntilItLeaves) {
  Boot();
  LoadLevel();
  TubeStart* tube = StartTube();
  ASSERT_NE(tube, nullptr);
  auto* stander = engine::SceneObject::Create("Stander");
  stander->transform()->SetPosition(engine::Vector3(0.0f, 0.7f, 0.0f));
  stander->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  stander->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(0.3f));
  stander->AddComponent<Character>();
  ASSERT_TRUE(RunUntilPlaying());
  EXPECT_TRUE(tube->freezeSpawn());

  // Well past several spawn intervals: nobody came out, and the tick is still due.
  RunSecondsUntil([] { return false; }, 8.0f);
  EXPECT_TRUE(tube->freezeSpawn());
  EXPECT_EQ(Counts(), (std::vector<int>{4, 0, 0, 0}));
  EXPECT_LT(Playing()->_spawnTimer, 0.0f);

  stander->transform()->SetPosition(engine::Vector3(0.0f, 0.7f, -20.0f));
  ASSERT_TRUE(RunSecondsUntil([tube] { return !tube->freezeSpawn(); }, 0.5f));
  ASSERT_TRUE(RunSecondsUntil([] { return Counts()[0] == 3; }, 0.2f)) << "no release at the first free frame";
  // The new creature stands in the mouth itself.
  EXPECT_TRUE(RunSecondsUntil([tube] { return tube->freezeSpawn(); }, 0.5f));
}

// The released creatures freeze the tube while they come out of it, and free it as they walk off.
TEST_F(Tubes, ReleasedCreatureFreezesTheTubeWhileItComesOut) {
  Boot();
  LoadLevel();
  TubeStart* tube = StartTube();
  ASSERT_TRUE(RunUntilPlaying());
  ASSERT_TRUE(RunSecondsUntil([] { return Counts()[1] == 1; }, 5.0f));
  EXPECT_TRUE(RunSecondsUntil([tube] { return tube->freezeSpawn(); }, 0.5f));
  EXPECT_TRUE(RunSecondsUntil([tube] { return !tube->freezeSpawn(); }, 5.0f));
  CharacterCountingGroup* group = tube->spawnerTriggerGroup.get();
  ASSERT_NE(group, nullptr);
  EXPECT_TRUE(group->IsGroupEmpty());
}

TEST_F(Tubes, WithoutStartExtentsInTheCameraConfigEveryTubeLosesItsExtent) {
  Boot();
  SetExtentStart(false);
  AddStartExtent("TubeStart", "extent1");
  AddSecondTube();
  LoadLevel();
  engine_.Step();
  EXPECT_TRUE(Extents().empty());
  for (TubeStart* t : engine::SceneManager::GetActiveScene()->FindComponents<TubeStart>(true))
    EXPECT_FALSE(t->startExtent) << t->sceneObject()->name();
  RailCamera* rail = Rail();
  ASSERT_NE(rail, nullptr);
  for (engine::SceneObject* o : rail->GetFollowedObjects()) EXPECT_NE(o->name(), "StartExtent");
}

TEST_F(Tubes, WithStartExtentsInTheCameraConfigEveryTubeKeepsItsExtent) {
  Boot();
  SetExtentStart(true);
  AddStartExtent("TubeStart", "extent1");
  AddSecondTube();
  LoadLevel();
  engine_.Step();
  EXPECT_EQ(Extents().size(), 2u);
  for (TubeStart* t : engine::SceneManager::GetActiveScene()->FindComponents<TubeStart>(true))
    EXPECT_TRUE(t->startExtent) << t->sceneObject()->name();
}

// The rail camera keeps the tube in view until the last creature is out, and again after a
// resurrection.
TEST_F(Tubes, StartExtentIsFollowedWhileCreaturesAreToComeAndAfterAResurrection) {
  Boot();
  SetExtentStart(true);
  AddStartExtent("TubeStart", "extent1");
  LoadLevel();
  engine_.Step();
  RailCamera* rail = Rail();
  ASSERT_NE(rail, nullptr);
  ASSERT_EQ(Extents().size(), 1u);
  engine::SceneObject* extent = Extents().front()->sceneObject();
  EXPECT_TRUE(rail->IsFollowing(extent));

  ASSERT_TRUE(RunSecondsUntil([] { return Counts()[0] == 1; }, 30.0f));
  EXPECT_TRUE(rail->IsFollowing(extent)) << "one creature still to come";
  ASSERT_TRUE(RunSecondsUntil([] { return Counts()[0] == 0; }, 10.0f));
  EXPECT_FALSE(rail->IsFollowing(extent));

  PlayingSubstate::onBlorinResurrectedEvent.Raise(Blorins(BlorinInGameState::Spawned).front());
  EXPECT_TRUE(rail->IsFollowing(extent));

  // Switched off, the extent no longer listens.
  rail->UnfollowCharacter(extent);
  extent->SetActive(false);
  PlayingSubstate::onBlorinResurrectedEvent.Raise(nullptr);
  EXPECT_FALSE(rail->IsFollowing(extent));
}

// Without a rail camera an extent has nobody to tell, and play goes on as without it.
TEST_F(Tubes, StartExtentWithoutARailCameraDoesNothing) {
  Boot();
  SetExtentStart(true);
  AddStartExtent("TubeStart", "extent1");
  nlohmann::json& camera = Object("RailCamera");
  nlohmann::json kept = nlohmann::json::array();
  for (auto& c : camera["components"])
    if (c["type"] != "RailCamera") kept.push_back(c);
  camera["components"] = kept;
  LoadLevel();
  ASSERT_EQ(Rail(), nullptr);
  ASSERT_EQ(Extents().size(), 1u);
  ASSERT_TRUE(RunSecondsUntil([] { return Counts()[0] == 0; }, 30.0f)) << log_.Text();
  PlayingSubstate::onBlorinResurrectedEvent.Raise(nullptr);
  EXPECT_EQ(Extents().size(), 1u);
}

}  // namespace
}  // namespace rostertest
