#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Debug.h"
#include "framework/core/TimeScaler.h"
#include "level/SP_EndlessLevel.h"

namespace variantstest {
namespace {

using namespace Tolvan::Blorins::BlorinsWorld;

// Stands in for an item spawner: the recorder below notes what the endless level asks of it.
class FakeSpawner : public engine::Behaviour {
  ENGINE_TYPE(FakeSpawner, engine::Behaviour)
};

struct Recorder : EndlessItemSpawners {
  struct Calls {
    std::vector<int> spawnedAt, enabledAt, disabledAt, noRespawnAt;
    float maxTimeToSpawn = -1.0f, respawnTime = -1.0f, value = -1.0f;
  };
  void ItemSpawn(engine::Behaviour& s) override { calls[&s].spawnedAt.push_back(*level); }
  void EnableSpawn(engine::Behaviour& s) override { calls[&s].enabledAt.push_back(*level); }
  void DisableSpawn(engine::Behaviour& s) override { calls[&s].disabledAt.push_back(*level); }
  void SetMaxTimeToSpawn(engine::Behaviour& s, float seconds) override { calls[&s].maxTimeToSpawn = seconds; }
  void SetRespawnTime(engine::Behaviour& s, float seconds) override {
    calls[&s].respawnTime = seconds;
    if (seconds == 0.0f) calls[&s].noRespawnAt.push_back(*level);
  }
  void SetItemValue(engine::Behaviour& s, float value) override { calls[&s].value = value; }

  const int* level = nullptr;
  std::map<const engine::Behaviour*, Calls> calls;
};

class EndlessSettingsTest : public ::testing::Test {
 protected:
  EndlessSettingsTest() {
    recorder->level = &levelSeen;
    SP_EndlessLevel::SetItemSpawners(recorder);
    SP_EndlessLevel::onLevelUpEvent.Add(static_cast<const void*>(this), [this](int32_t level) {
      levelUps.push_back(level);
      speeds.push_back(Tolvan::TimeScaler::Get()->defaultValue);
    });
    object = engine::SceneObject::Create("Endless");
    object->SetActive(false);
    endless = object->AddComponent<SP_EndlessLevel>();
  }
  ~EndlessSettingsTest() override {
    SP_EndlessLevel::onLevelUpEvent.RemoveKey(static_cast<const void*>(this));
    SP_EndlessLevel::SetItemSpawners(nullptr);
  }

  FakeSpawner* Spawner(const std::string& name) {
    return engine::SceneObject::Create(name)->AddComponent<FakeSpawner>();
  }
  // Starts the level (level-up 0), then rescues creatures one by one up to `rescues`.
  void Play(int rescues) {
    object->SetActive(true);
    engine.Step();
    for (int n = 1; n <= rescues; ++n) {
      levelSeen = n;
      endless->OnBlorinRescued(n, nullptr);
    }
  }

  engine::Engine engine;
  int levelSeen = 0;
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  engine::SceneObject* object = nullptr;
  SP_EndlessLevel* endless = nullptr;
  std::vector<int> levelUps;
  std::vector<float> speeds;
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

TEST_F(EndlessSettingsTest, SeedsAndHammersSpawnEveryIncrementFromTheirOffset) {
  FakeSpawner* seed = Spawner("Seed");
  FakeSpawner* hammer = Spawner("Hammer");
  endless->seedSettings = {{seed, 3, 2}};
  endless->hammerSettings = {{hammer, 4, 0}};
  Play(9);
  EXPECT_EQ(recorder->calls[seed].spawnedAt, (std::vector<int>{2, 5, 8}));
  // Hammers wait for a level-up: set up without timers and switched off first.
  const Recorder::Calls& h = recorder->calls[hammer];
  EXPECT_EQ(h.maxTimeToSpawn, 0.0f);
  EXPECT_EQ(h.respawnTime, 0.0f);
  EXPECT_EQ(h.disabledAt, (std::vector<int>{0}));
  EXPECT_EQ(h.enabledAt, (std::vector<int>{0, 4, 8}));
}

TEST_F(EndlessSettingsTest, PowerupsAreSwitchedByTheirLevelRange) {
  FakeSpawner* ranged = Spawner("Ranged");
  FakeSpawner* fromStart = Spawner("FromStart");
  endless->powerupSettings = {{ranged, 4.5f, 2, 5, 8.0f, 12.0f}, {fromStart, 3.0f, 0, 0, 1.0f, 2.0f}};
  Play(7);
  const Recorder::Calls& r = recorder->calls[ranged];
  EXPECT_EQ(r.maxTimeToSpawn, 8.0f);
  EXPECT_EQ(r.value, 4.5f);
  EXPECT_EQ(r.disabledAt, (std::vector<int>{0, 1}));
  EXPECT_EQ(r.enabledAt, (std::vector<int>{2}));
  // From level 5 on it stops respawning: the item out may be used once more.
  EXPECT_EQ(r.noRespawnAt, (std::vector<int>{5, 6, 7}));
  const Recorder::Calls& s = recorder->calls[fromStart];
  EXPECT_EQ(s.enabledAt, (std::vector<int>{0}));
  EXPECT_TRUE(s.disabledAt.empty());
  EXPECT_EQ(s.respawnTime, 2.0f);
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
  FakeSpawner* seed = Spawner("Seed");
  endless->seedSettings = {{seed, 0, 0}, {nullptr, 1, 0}};
  endless->hammerSettings = {{seed, -2, 0}};
  endless->virusSettings = {{nullptr, 1, 3.0f}};
  // A speed of 0 would stop game time and the level timer with it: the last good speed stays.
  endless->gameSpeedSettings = {{1.5f, 1}, {0.0f, 2}, {-1.0f, 3}, {0.0f, 3}};
  engine::LogCapture log;
  Play(4);
  EXPECT_EQ(speeds, (std::vector<float>{1, 1.5f, 1.5f, 1.5f, 1.5f}));
  EXPECT_EQ(log.Count("timeScaleValue 0.000000 would stop the game"), 2) << log.Text();
  EXPECT_EQ(log.Count("timeScaleValue -1.000000 would stop the game"), 1) << log.Text();
  EXPECT_TRUE(recorder->calls[seed].spawnedAt.empty());
  EXPECT_TRUE(recorder->calls[seed].enabledAt.empty());
  EXPECT_EQ(log.Count("levelIncrementToSpawn 0 is not a positive step"), 1) << log.Text();
  EXPECT_EQ(log.Count("levelIncrementToSpawn -2 is not a positive step"), 1) << log.Text();
  EXPECT_EQ(log.Count("an item setting names no spawner"), 1) << log.Text();
  EXPECT_EQ(log.Count("a virus setting names no virus spawner"), 1) << log.Text();
  EXPECT_EQ(levelUps.size(), 5u);
}

TEST_F(EndlessSettingsTest, WithNoSettingsAtAllTheLevelSaysSoOnceAndLevelsUp) {
  engine::LogCapture log;
  Play(3);
  EXPECT_EQ(log.Count("No settings: every rescue is a level-up that changes nothing"), 1) << log.Text();
  EXPECT_EQ(levelUps, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(EndlessSettingsTest, WithoutItemsPluggedInTheItemSettingsAreSkippedWithOneWarning) {
  SP_EndlessLevel::SetItemSpawners(nullptr);
  FakeSpawner* seed = Spawner("Seed");
  endless->seedSettings = {{seed, 1, 0}};
  endless->gameSpeedSettings = {{2.0f, 2}};
  engine::LogCapture log;
  Play(3);
  EXPECT_EQ(log.Count("no item spawners are plugged in; the item setting on 'Seed' is skipped"), 1) << log.Text();
  EXPECT_EQ(speeds.back(), 2.0f);
}

}  // namespace
}  // namespace variantstest
