#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/level/ItemsLevel.h"
#include "level/ItemPowerup.h"

namespace itemstest {
namespace {

struct SpawnCase {
  const char* name;
  float maxTimeToSpawn;
  float spawnDelay;
  // Seconds of play before the item shows.
  float shows;
  friend void PrintTo(const SpawnCase& c, std::ostream* os) { *os << c.name; }
};

class ItemSpawnerTimes : public ItemsLevelTest, public ::testing::WithParamInterface<SpawnCase> {};

// When a Ready item shows: at once, once the level time left is down to its limit, or its delay
// after it became due. Nothing moves during the intro.
TEST_P(ItemSpawnerTimes, TheItemShowsWhenDue) {
  const SpawnCase& c = GetParam();
  Load("Items_01");
  auto* spawner = AddSpawner<ItemSpawnerBase>("TimedSpawner", ItemType::Consume, 0.0f);
  spawner->maxTimeToSpawn = c.maxTimeToSpawn;
  spawner->spawnDelay = c.spawnDelay;
  ASSERT_TRUE(RunUntilPlaying());
  EXPECT_EQ(spawner->GetItemState(), ItemState::Ready) << "not during the intro";
  const float start = engine::Time::time();
  ASSERT_TRUE(RunSecondsUntil([&] { return spawner->GetItemState() == ItemState::Spawned; }, 10.0f));
  EXPECT_NEAR(engine::Time::time() - start, c.shows, 0.1f);
  EXPECT_TRUE(spawner->GetItem()->sceneObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Items, ItemSpawnerTimes,
                         ::testing::Values(SpawnCase{"AtOnce", 0.0f, 0.0f, 0.0f},
                                           SpawnCase{"TimeLeftDownTo58", 58.0f, 0.0f, 2.0f},
                                           SpawnCase{"TwoSecondsDelay", 0.0f, 2.0f, 2.0f}),
                         [](const ::testing::TestParamInfo<SpawnCase>& info) { return std::string(info.param.name); });

struct RespawnCase {
  const char* name;
  float respawnTime;
  ItemState afterCatch;
  bool showsAgain;
  friend void PrintTo(const RespawnCase& c, std::ostream* os) { *os << c.name; }
};

class ItemSpawnerRespawn : public ItemsLevelTest, public ::testing::WithParamInterface<RespawnCase> {};

// A consumed item is used up before it is caught; with no respawn time its spawner stays off,
// with one the item shows again that much play later.
TEST_P(ItemSpawnerRespawn, AConsumedItemComesBackAfterItsRespawnTime) {
  const RespawnCase& c = GetParam();
  Load("Items_01");
  auto* spawner = AddSpawner<ItemSpawnerBase>("ConsumedSpawner", ItemType::Consume, c.respawnTime);
  ASSERT_TRUE(RunSecondsUntil([] { return FirstSpawned() != nullptr; }, 20.0f));
  engine_.Step();
  ASSERT_EQ(spawner->GetItemState(), ItemState::Spawned);
  moments.clear();
  spawner->ItemCatch(FirstSpawned());
  EXPECT_EQ(Whats(), (std::vector<std::string>{"used ConsumedSpawner", "caught ConsumedSpawner"}));
  EXPECT_EQ(spawner->GetItemState(), c.afterCatch);
  EXPECT_FALSE(spawner->GetItem()->sceneObject()->activeSelf());
  const float caught = engine::Time::time();
  const bool shown = RunSecondsUntil([&] { return spawner->GetItemState() == ItemState::Spawned; }, 7.0f);
  EXPECT_EQ(shown, c.showsAgain);
  if (c.showsAgain) {
    EXPECT_NEAR(engine::Time::time() - caught, c.respawnTime, 0.15f);
  }
}

INSTANTIATE_TEST_SUITE_P(Items, ItemSpawnerRespawn,
                         ::testing::Values(RespawnCase{"Never", 0.0f, ItemState::Disabled, false},
                                           RespawnCase{"AfterFiveSeconds", 5.0f, ItemState::Respawning, true}),
                         [](const ::testing::TestParamInfo<RespawnCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace itemstest
