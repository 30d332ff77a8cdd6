/*
 * Builds a small level through LevelRig and checks what its hub announces and what it does to the
 * scene on loading, pausing and ending. Event listeners and a noting substate write into one
 * shared journal, so a single comparison checks both which calls came and their order. Tests that
 * look at later events clear the journal first, because building the level already writes to it.
 * The last tests need no rig: they cover a hub made on demand, the re-parenting of level groups
 * and the defaults of the level settings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/LevelRig.h"
#include "engine/core/Core.h"
#include "level/BlorinsLevel.h"
#include "level/GameState.h"
#include "level/GameSubstates.h"
#include "level/LevelCommon.h"
#include "level/LevelConfig.h"
#include "level/LevelSpace.h"
#include "level/LevelSpaceCategoryBase.h"
#include "traps/base/Trap.h"
#include "traps/controls/LevelControls.h"

namespace {

using namespace Tolvan::Blorins::BlorinsWorld;

// Shared by the listeners and the substate, and outlives each fixture, so SetUp empties it before
// anything can write.
std::vector<std::string> journal;

// Notes the calls a substate receives among the level's events, which makes their relative order
// visible.
class NotingSubstate : public GameSubstate {
  ENGINE_TYPE(NotingSubstate, GameSubstate)
  void Init() override { journal.push_back("init"); }
  void TimeFasterEvent(bool how) override { journal.push_back(how ? "faster on" : "faster off"); }
};

class BlorinsLevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    journal.clear();
    // The listeners are added before the rig is built, since the level reports itself loaded
    // during that construction and a later listener would miss it. The fixture's address is the
    // key under which TearDown removes them.
    BlorinsLevel::onLevelLoadedEvent.Add(this, [] { journal.push_back("loaded"); });
    BlorinsLevel::onLevelPreparedToEndEvent.Add(this, [] { journal.push_back("prepared"); });
    BlorinsLevel::onLevelEndEvent.Add(this, [](bool won) { journal.push_back(won ? "end won" : "end lost"); });
    BlorinsLevel::onGamePauseEvent.Add(this, [](bool paused) { journal.push_back(paused ? "paused" : "resumed"); });

    testsupport::LevelRigOptions options;
    // Both callbacks store what they create in the fixture, and they have run by the time the
    // rig's constructor returns.
    options.content = [this](testsupport::LevelRig& rig) {
      trap = engine::SceneObject::Create("Trap", rig.content->transform())->AddComponent<Trap>();
    };
    options.substates = [this](testsupport::LevelRig& rig) { substate = rig.AddSubstate<NotingSubstate>("Intro"); };
    // The rig is local to SetUp, so the pointers the tests need are copied out of it. The objects
    // themselves remain after the rig is gone.
    const testsupport::LevelRig rig(options);
    levelObject = rig.level;
    content = rig.content;
    space = rig.space;
    controls = rig.controls->sceneObject();
    holder = rig.holder;
    level = rig.hub;
  }

  void TearDown() override {
    // The events are static and would otherwise keep calling listeners registered by a fixture
    // that no longer exists.
    BlorinsLevel::onLevelLoadedEvent.RemoveKey(this);
    BlorinsLevel::onLevelPreparedToEndEvent.RemoveKey(this);
    BlorinsLevel::onLevelEndEvent.RemoveKey(this);
    BlorinsLevel::onGamePauseEvent.RemoveKey(this);
  }

  engine::Engine engine;
  engine::SceneObject* levelObject = nullptr;
  engine::SceneObject* content = nullptr;
  engine::SceneObject* controls = nullptr;
  Trap* trap = nullptr;
  LevelSpace* space = nullptr;
  GameSubstates* holder = nullptr;
  NotingSubstate* substate = nullptr;
  BlorinsLevel* level = nullptr;
};

TEST_F(BlorinsLevelTest, WakingBuildsTheLevelThenReportsItLoaded) {
  // The substates are initialised before the level is reported loaded, so a listener to that event
  // can rely on them.
  EXPECT_EQ(journal, (std::vector<std::string>{"init", "loaded"}));
  EXPECT_EQ(Tolvan::NonPersistentSingleton<BlorinsLevel>::Get(), level);
  EXPECT_EQ(level->levelSpace(), space);
  ASSERT_NE(level->levelCommon(), nullptr);
  EXPECT_EQ(level->levelCommon()->blorinsLevel(), level);
}

TEST_F(BlorinsLevelTest, ContentRootListsItsTrapsAndMakesTheEffectsParent) {
  ASSERT_EQ(space->GetTraps().size(), 1u);
  EXPECT_EQ(space->GetTraps()[0].get(), trap);
  engine::Transform* effects = space->GetEffectInstancesParent();
  ASSERT_NE(effects, nullptr);
  EXPECT_EQ(effects->sceneObject()->name(), "EffectInstances");
  EXPECT_EQ(effects->parent(), content->transform());
  EXPECT_EQ(effects->localPosition(), glm::vec3(0.0f));
  EXPECT_EQ(effects->localScale(), glm::vec3(1.0f));
}

TEST_F(BlorinsLevelTest, PauseEndsDoubleSpeedThroughTheCurrentSubstate) {
  // Pause reaches the substate that is current, so the noting one has to be made current first.
  // Its "faster off" comes before "paused", and Resume does not switch the higher speed on again.
  holder->ChangeState(substate);
  journal.clear();
  level->Pause();
  level->Resume();
  EXPECT_EQ(journal, (std::vector<std::string>{"faster off", "paused", "resumed"}));
}

TEST_F(BlorinsLevelTest, PreparingTheEndHidesTheControls) {
  journal.clear();
  level->PrepareSceneToFinishLevel();
  EXPECT_FALSE(controls->activeSelf());
  EXPECT_EQ(journal, (std::vector<std::string>{"prepared"}));
}

TEST_F(BlorinsLevelTest, WinDeactivatesTheContentRootLossKeepsIt) {
  journal.clear();
  // The loss has to come first: a win deactivates the content root, after which the check that a
  // loss leaves it active could not pass.
  level->LevelFinished(false);
  EXPECT_TRUE(content->activeSelf());
  level->LevelFinished(true);
  EXPECT_FALSE(content->activeSelf());
  EXPECT_EQ(journal, (std::vector<std::string>{"end lost", "end won"}));
}

TEST(BareLevelHubTest, HubMadeOnDemandBuildsNothingAndStillReportsLoaded) {
  engine::Engine engine;
  int loaded = 0;
  BlorinsLevel::onLevelLoadedEvent.Add(&loaded, [&loaded] { ++loaded; });
  // No hub exists yet, so Get() creates one, and the loaded event is raised inside this call. The
  // listener is removed before the assertions, because a failed ASSERT leaves the test at once and
  // would leave behind a callback to a local counter.
  BlorinsLevel* level = Tolvan::NonPersistentSingleton<BlorinsLevel>::Get();
  BlorinsLevel::onLevelLoadedEvent.RemoveKey(&loaded);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->levelCommon(), nullptr);
  EXPECT_EQ(loaded, 1);
}

TEST(LevelSpaceCategoryTest, RootOnStartMovesUnderTheTopKeepingThePlacement) {
  engine::Engine engine;
  auto* top = engine::SceneObject::Create("Top");
  auto* group = engine::SceneObject::Create("Group", top->transform());
  group->transform()->SetLocalPosition(glm::vec3(1.0f, 2.0f, 3.0f));
  auto* moved = engine::SceneObject::Create("Art", group->transform());
  moved->transform()->SetLocalPosition(glm::vec3(1.0f, 0.0f, 0.0f));
  moved->AddComponent<LevelSpaceArt>()->rootOnStart = true;
  auto* kept = engine::SceneObject::Create("Traps", group->transform());
  kept->AddComponent<LevelSpaceTraps>();
  // The move happens when the components start, which takes a frame. Art is at (1, 0, 0) inside a
  // group at (1, 2, 3), so its world position (2, 2, 3) must survive the change of parent. Traps
  // keeps the flag's default and stays in the group.
  engine.Step();
  EXPECT_EQ(moved->transform()->parent(), top->transform());
  EXPECT_EQ(moved->transform()->position(), glm::vec3(2.0f, 2.0f, 3.0f));
  EXPECT_EQ(kept->transform()->parent(), group->transform());
}

TEST(LevelConfigTest, DefaultsDescribeAnUntouchedLevel) {
  engine::Engine engine;
  // No frame runs before the checks, so these are the values a component has as soon as it is
  // added.
  auto* config = engine::SceneObject::Create("Config")->AddComponent<LevelConfig>();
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
}

}  // namespace
