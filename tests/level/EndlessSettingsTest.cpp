#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/level/ItemsLevel.h"
#include "engine/core/Debug.h"
#include "framework/core/TimeScaler.h"
#include "level/ItemPowerup.h"
#include "level/ItemSeed.h"
#include "level/PowerUpHammerSpawner.h"
#include "level/SP_EndlessLevel.h"
#include "level/SeedSpawner.h"

namespace variantstest {
namespace {

using namespace Tolvan::Blorins::BlorinsWorld;

// A second endless variant in the loaded endless level, with the test's own tables and spawners.
// It is driven rescue by rescue; the level stays in its intro, so the spawners only change when
// the variant changes them.
class EndlessSettingsTest : public itemstest::ItemsLevelTest {
 protected:
  void SetUp() override {
    Load("Endless_01");
    auto* object = engine::SceneObject::Create("TestEndless", engine::SceneManager::GetActiveScene());
    // Before the spawners: the variant starts ahead of them, as in the game's scene.
    endless = object->AddComponent<SP_EndlessLevel>();
    SP_EndlessLevel::onLevelUpEvent.Add(static_cast<const void*>(this), [this](int32_t level) {
      levelUps.push_back(level);
      speeds.push_back(Tolvan::TimeScaler::Get()->defaultValue);
      for (auto& [spawner, states] : seen) states.push_back(State(spawner));
      if (auto found = afterLevelUp.find(level); found != afterLevelUp.end()) found->second();
    });
  }
  void TearDown() override { SP_EndlessLevel::onLevelUpEvent.RemoveKey(static_cast<const void*>(this)); }

  template <class Spawner, class Item = ItemPowerup>
  Spawner* Watch(const std::string& name, ItemType type, float respawnTime, ItemState initial) {
    auto* spawner = AddSpawner<Spawner, Item>(name, type, respawnTime);
    spawner->itemState = initial;
    seen[spawner];
    return spawner;
  }
  // The spawner after a level-up: its state and respawn time, and whether its item shows.
  static std::string State(const ItemSpawnerBase* spawner) {
    static const char* const kStates[] = {"Disabled", "Ready", "Spawning", "Spawned", "Catched", "Respawning"};
    char respawn[16];
    std::snprintf(respawn, sizeof(respawn), "%g", double(spawner->respawnTime));
    const bool shown = spawner->GetItem() && spawner->GetItem()->sceneObject()->activeSelf();
    return std::string(kStates[static_cast<int>(spawner->GetItemState())]) + "/" + respawn + (shown ? " shown" : "");
  }
  std::vector<int> LevelsIn(const ItemSpawnerBase* spawner, const std::string& state) {
    std::vector<int> levels;
    const std::vector<std::string>& states = seen[spawner];
    for (size_t level = 0; level < states.size(); ++level)
      if (states[level].rfind(state, 0) == 0) levels.push_back(int(level));
    return levels;
  }
  // Starts the variant (level-up 0), then rescues creatures one by one up to `rescues`.
  void Play(int rescues) {
    engine_.Step();
    // Level-up 0 comes before the spawners' own start; what it left shows once they have started.
    for (auto& [spawner, states] : seen)
      if (!states.empty()) states.front() = State(spawner);
    for (int n = 1; n <= rescues; ++n) endless->OnBlorinRescued(n, nullptr);
  }

  SP_EndlessLevel* endless = nullptr;
  std::vector<int> levelUps;
  std::vector<float> speeds;
  std::map<const ItemSpawnerBase*, std::vector<std::string>> seen;
  // What play does to the items right after a level-up.
  std::map<int, std::function<void()>> afterLevelUp;
};

TEST_F(EndlessSettingsTest, EveryRescueIsALevelUpAndTheLogSaysSo) {
  engine::LogCapture log;
  Play(3);
  EXPECT_EQ(levelUps, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(endless->currentLevel, 3);
  EXPECT_TRUE(log.Contains("Level Up! 1"));
  EXPECT_TRUE(log.Contains("Level Up! 3"));
  EXPECT_FALSE(log.Contains("Level Up! 0"));
}

// A seed shows on every increment from its offset; each one shown is picked up before the next
// level-up, so a later spawn is a new one.
TEST_F(EndlessSettingsTest, SeedsSpawnEveryIncrementFromTheirOffset) {
  auto* seed = Watch<SeedSpawner, ItemSeed>("Seed", ItemType::Consume, 0.0f, ItemState::Disabled);
  endless->seedSettings = {{seed, 3, 2}};
  for (int level : {2, 5, 8}) afterLevelUp[level] = [seed] { seed->ItemCatch(nullptr); };
  Play(9);
  EXPECT_EQ(LevelsIn(seed, "Spawned/0 shown"), (std::vector<int>{2, 5, 8}));
  EXPECT_EQ(LevelsIn(seed, "Disabled/0"), (std::vector<int>{0, 1, 3, 4, 6, 7, 9}));
}

// A hammer loses the scene's timers, is off until its first level-up, and is switched on at each
// one; in between it was taken and used up.
TEST_F(EndlessSettingsTest, HammersAreEnabledOnTheirLevelsOnly) {
  auto* hammer = Watch<PowerUpHammerSpawner>("Hammer", ItemType::Grab, 7.0f, ItemState::Ready);
  hammer->maxTimeToSpawn = 9.0f;
  endless->hammerSettings = {{hammer, 4, 1}};
  for (int level : {1, 5, 9}) afterLevelUp[level] = [hammer] { hammer->DisableSpawn(); };
  Play(10);
  EXPECT_EQ(hammer->maxTimeToSpawn, 0.0f);
  EXPECT_EQ(LevelsIn(hammer, "Ready/0"), (std::vector<int>{1, 5, 9}));
  EXPECT_EQ(LevelsIn(hammer, "Disabled/0"), (std::vector<int>{0, 2, 3, 4, 6, 7, 8, 10}));
}

// Enabled on its level, off before it, left alone after it (the item shown stays), and from its
// last level on it is used once more and then stays off.
TEST_F(EndlessSettingsTest, PowerupsAreSwitchedByTheirLevelRange) {
  auto* ranged = Watch<ItemSpawnerBase>("Ranged", ItemType::Consume, 0.0f, ItemState::Ready);
  auto* fromStart = Watch<ItemSpawnerBase>("FromStart", ItemType::Consume, 0.0f, ItemState::Disabled);
  endless->powerupSettings = {{ranged, 4.5f, 2, 5, 8.0f, 12.0f}, {fromStart, 3.0f, 0, 0, 1.0f, 2.0f}};
  afterLevelUp[1] = [fromStart] { fromStart->ItemSpawned(); };
  afterLevelUp[3] = [ranged] { ranged->ItemSpawned(); };
  afterLevelUp[5] = [ranged] { ranged->ItemCatch(nullptr); };
  Play(7);
  EXPECT_EQ(seen[ranged], (std::vector<std::string>{"Disabled/12", "Disabled/12", "Ready/12", "Ready/12",
                                                     "Spawned/12 shown", "Spawned/0 shown", "Disabled/0",
                                                     "Disabled/0"}));
  EXPECT_EQ(ranged->maxTimeToSpawn, 8.0f);
  EXPECT_EQ(LevelsIn(fromStart, "Ready/2"), (std::vector<int>{0, 1}));
  EXPECT_EQ(LevelsIn(fromStart, "Spawned/2 shown"), (std::vector<int>{2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(fromStart->maxTimeToSpawn, 1.0f);
}

// The spawner finds its item only on its own start; the duration still reaches the power-up.
TEST_F(EndlessSettingsTest, TheDurationBecomesThePowerUpsValue) {
  auto* found = Watch<ItemSpawnerBase>("Found", ItemType::Consume, 0.0f, ItemState::Disabled);
  auto* named = Watch<ItemSpawnerBase>("Named", ItemType::Consume, 0.0f, ItemState::Disabled);
  named->item = named->GetComponentInChildren<ItemPowerup>(true);
  endless->powerupSettings = {{found, 4.5f, 1, 0, 0.0f, 0.0f}, {named, 6.0f, 1, 0, 0.0f, 0.0f}};
  Play(0);
  EXPECT_EQ(dynamic_cast<ItemPowerup*>(found->GetItem())->value, 4.5f);
  EXPECT_EQ(dynamic_cast<ItemPowerup*>(named->GetItem())->value, 6.0f);
}

TEST_F(EndlessSettingsTest, TheGameSpeedFollowsItsTableAndTheLevelEndResetsIt) {
  endless->gameSpeedSettings = {{1.5f, 4}, {3.0f, 8}, {2.0f, 8}};
  Play(9);
  EXPECT_EQ(speeds, (std::vector<float>{1, 1, 1, 1, 1.5f, 1.5f, 1.5f, 1.5f, 2.0f, 2.0f}));
  endless->OnLevelEnded(false);
  EXPECT_EQ(Tolvan::TimeScaler::Get()->defaultValue, 1.0f);
}

// Settings that cannot work are reported once each and skipped; the level plays on.
TEST_F(EndlessSettingsTest, BrokenEntriesAreReportedOnceAndSkipped) {
  auto* seed = Watch<SeedSpawner, ItemSeed>("Seed", ItemType::Consume, 0.0f, ItemState::Disabled);
  auto* hammer = Watch<PowerUpHammerSpawner>("Hammer", ItemType::Grab, 0.0f, ItemState::Disabled);
  // A power-up spawner holding a seed has no power-up for the duration; it is still switched.
  auto* seedAsPowerUp = Watch<ItemSpawnerBase, ItemSeed>("NotAPowerUp", ItemType::Consume, 0.0f, ItemState::Disabled);
  endless->seedSettings = {{seed, 0, 0}, {nullptr, 1, 0}};
  endless->hammerSettings = {{hammer, -2, 0}};
  endless->powerupSettings = {{seedAsPowerUp, 3.0f, 1, 0, 0.0f, 5.0f}};
  endless->virusSettings = {{nullptr, 1, 3.0f}};
  // A speed of 0 would stop game time and the level timer with it: the last good speed stays.
  endless->gameSpeedSettings = {{1.5f, 1}, {0.0f, 2}, {-1.0f, 3}, {0.0f, 3}};
  engine::LogCapture log;
  Play(4);
  EXPECT_EQ(speeds, (std::vector<float>{1, 1.5f, 1.5f, 1.5f, 1.5f}));
  EXPECT_EQ(log.Count("timeScaleValue 0.000000 would stop the game"), 2) << log.Text();
  EXPECT_EQ(log.Count("timeScaleValue -1.000000 would stop the game"), 1) << log.Text();
  EXPECT_TRUE(LevelsIn(seed, "Spawned").empty());
  EXPECT_TRUE(LevelsIn(hammer, "Ready").empty());
  EXPECT_EQ(LevelsIn(seedAsPowerUp, "Ready/5"), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(log.Count("levelIncrementToSpawn 0 is not a positive step"), 1) << log.Text();
  EXPECT_EQ(log.Count("levelIncrementToSpawn -2 is not a positive step"), 1) << log.Text();
  EXPECT_EQ(log.Count("an item setting names no spawner"), 1) << log.Text();
  EXPECT_EQ(log.Count("the power-up spawner 'NotAPowerUp' has no power-up item; its duration is skipped"), 1)
      << log.Text();
  EXPECT_EQ(log.Count("a virus setting names no virus spawner"), 1) << log.Text();
  EXPECT_EQ(levelUps.size(), 5u);
}

// A spawner gone before the variant starts reads as empty: reported and skipped like a missing one.
TEST_F(EndlessSettingsTest, ASpawnerDestroyedBeforeTheStartIsSkipped) {
  auto* gone = Watch<SeedSpawner, ItemSeed>("Gone", ItemType::Consume, 0.0f, ItemState::Disabled);
  endless->seedSettings = {{gone, 1, 0}};
  seen.clear();
  engine::Object::DestroyImmediate(gone->sceneObject());
  ASSERT_FALSE(endless->seedSettings.front().seedActivation);
  engine::LogCapture log;
  Play(2);
  EXPECT_EQ(log.Count("an item setting names no spawner; it is skipped"), 1) << log.Text();
  EXPECT_EQ(levelUps, (std::vector<int>{0, 1, 2}));
}

TEST_F(EndlessSettingsTest, WithNoSettingsAtAllTheLevelSaysSoOnceAndLevelsUp) {
  engine::LogCapture log;
  Play(3);
  EXPECT_EQ(log.Count("No settings: every rescue is a level-up that changes nothing"), 1) << log.Text();
  EXPECT_EQ(levelUps, (std::vector<int>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace variantstest
