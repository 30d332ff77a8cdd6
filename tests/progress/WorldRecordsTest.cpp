/*
 * Checks how the world records of a save relate to level results, seed totals and the configured
 * list of worlds. Level results are stored apart from world records: a listed world counts as
 * unlocked, and its seeds enter the total, once a world record with its id exists. The tests boot
 * a progression on a new or prepared record, drive it through its calls and compare the answers,
 * the log, the record and the save file. The starting world, id 5, gets its record at boot, which
 * is where {5, 0} in the expected lists comes from.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/progress/ProgressionTestSupport.h"

namespace progression_test {
namespace {

using ::Tolvan::Blorins::BlorinsWorld::SaveData::WorldStatus;

class WorldRecords : public ProgressionTest {
 protected:
  // Another world of the starting world's id, listed after it.
  WorldServer* AddTimeAttackWorld() {
    auto world = std::make_unique<World>();
    world->worldID = WorldID::MoveTimeAttack;
    world->type = ::Tolvan::Blorins::BlorinFamilySubType::Move;
    world->levels = {"TimeAttack_01", "TimeAttack_02"};
    // Add takes over ownership, so from here on the world is reached through the pointer it
    // returns.
    auto* base = static_cast<World*>(engine::AssetDatabase::Get().Add("worlds/TimeAttack.json", std::move(world)));
    auto server = std::make_unique<WorldServer>();
    server->worldBase = base;
    return static_cast<WorldServer*>(
        engine::AssetDatabase::Get().Add("worlds/TimeAttackServer.json", std::move(server)));
  }
};

TEST_F(WorldRecords, AWorldsFirstResultUnlocksItAndKeepsTheBestLevelSum) {
  Progression* progression = Boot();
  EXPECT_FALSE(progression->IsWorldUnlocked(Light()));
  progression->UpdateLevelStatus(Light(), 0, 300, 4, 2);
  // The level result alone leaves the world locked. This call creates the world record and takes
  // its score from the sum of the best level scores.
  progression->UpdateWorldStatus(Light(), {});
  ASSERT_TRUE(progression->IsWorldUnlocked(Light()));
  EXPECT_EQ(progression->GetWorldBestScore(Light()), 300);
  EXPECT_EQ(log_.Count("[GameProgressionServer] WorldStatus Updated-> Total Seeds: 2"), 1) << log_.Text();

  progression->UpdateLevelStatus(Light(), 1, 150, 4, 1);
  progression->UpdateWorldStatus(Light(), {});
  // 300 from level 0 plus 150 from level 1. Seeds add up the same way: 2 + 1 = 3.
  EXPECT_EQ(progression->GetWorldBestScore(Light()), 450);
  EXPECT_EQ(progression->GetWorldLevelsScoreSum(Light()), 450);
  EXPECT_EQ(progression->GetWorldSeeds(Light()), 3);
  EXPECT_EQ(log_.Count("[GameProgressionServer] WorldStatus Updated-> Total Seeds: 3"), 1);
  EXPECT_EQ(CurrentRecord()->worldStatus, (std::vector<WorldStatus>{{5, 0}, {0, 450}}));
  EXPECT_TRUE(FileHoldsCurrentRecord());
}

TEST_F(WorldRecords, AStoredWorldScoreAboveTheLevelSumStays) {
  Record record;
  // The stored 5000 stands against a level sum of 100, and the update keeps the larger of the two.
  record.worldStatus = {WorldStatus{5, 5000}};
  Progression* progression = BootOn(record);
  progression->UpdateLevelStatus(Move(), 0, 100, 4, 3);
  progression->UpdateWorldStatus(Move(), {});
  EXPECT_EQ(progression->GetWorldBestScore(Move()), 5000);
}

TEST_F(WorldRecords, ASecondRecordForOneWorldIsRefused) {
  Progression* progression = Boot();
  // Drops the messages of the boot, so the single line expected below belongs to the refused call.
  log_.Clear();
  progression->CreateWorldStatus(Move());
  EXPECT_EQ(
      log_.Count("[GameProgressionSinglePlayer::CreateWorldStatus] WorldStatus Move of type Move already created."), 1)
      << log_.Text();
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_EQ(log_.lines()[0].level, engine::LogLevel::Error);
  // Unlocking a world that already has its record must not add a second one either.
  progression->UnlockWorld(Move());
  EXPECT_EQ(CurrentRecord()->worldStatus, (std::vector<WorldStatus>{{5, 0}}));
}

TEST_F(WorldRecords, UnlockingByIdFindsTheWorldInTheList) {
  Progression* progression = Boot(Traced());
  EXPECT_EQ(log_.Count("[GameProgression] World Move unlocked!"), 1) << log_.Text();
  progression->UnlockWorld(WorldID::Light);
  EXPECT_TRUE(progression->IsWorldUnlocked(WorldID::Light));
  EXPECT_EQ(log_.Count("[GameProgression] World Light unlocked!"), 1);

  // No world of that id: nothing happens, nothing is written.
  std::filesystem::remove(SaveFile());
  progression->UnlockWorld(WorldID::Cold);
  EXPECT_FALSE(progression->IsWorldUnlocked(WorldID::Cold));
  EXPECT_EQ(progression->GetWorld(WorldID::Cold), nullptr);
  EXPECT_FALSE(std::filesystem::exists(SaveFile()));
  EXPECT_EQ(CurrentRecord()->worldStatus.size(), 2u);
}

TEST_F(WorldRecords, WorldsUnlockAtTheirSeedTotal) {
  Progression* progression = Boot();
  EXPECT_EQ(Light().seedsToUnlock, 10);
  EXPECT_FALSE(progression->IsWorldUnlockable(Light()));
  // Three perfect levels and one with a single seed: exactly 10.
  const std::vector<std::int32_t> seeds = {3, 3, 3, 1};
  // After three levels the total is 9, below the 10 that Light asks for. The fourth brings 3 + 3 +
  // 3 + 1 = 10, so reaching the number is enough.
  for (std::int32_t level = 0; level < 4; ++level) {
    progression->RecordWonLevel(Move(), level, 100, 4, seeds[level], {});
    EXPECT_EQ(progression->IsWorldUnlockable(Light()), level == 3) << "after level " << level;
  }
  EXPECT_EQ(progression->GetNumTotalSeeds(), 10);
  // Unlockable is not unlocked: the world's first result creates its record.
  EXPECT_FALSE(progression->IsWorldUnlocked(Light()));
  EXPECT_TRUE(progression->IsWorldUnlockable(Move()));
}

TEST_F(WorldRecords, EverythingIsUnlockableWhenUnlockedForTheRun) {
  Progression* progression = Boot();
  ASSERT_FALSE(progression->IsWorldUnlockable(Light()));
  // The switch overrides the seed check but creates no world record, so Light becomes unlockable
  // and stays locked.
  progression->unlocked = true;
  EXPECT_TRUE(progression->IsWorldUnlockable(Light()));
  EXPECT_FALSE(progression->IsWorldUnlocked(Light()));
  // Not saved.
  EXPECT_TRUE(FileHoldsCurrentRecord());
}

TEST_F(WorldRecords, SeedsCountOnlyInUnlockedWorlds) {
  Progression* progression = Boot();
  progression->UpdateLevelStatus(Light(), 0, 100, 4, 3);
  progression->UpdateLevelStatus(Light(), 1, 100, 4, 2);
  EXPECT_EQ(progression->GetWorldSeeds(Light()), 5);
  // The 3 + 2 seeds are stored with their levels, but the total passes over Light until it has a
  // world record.
  EXPECT_EQ(progression->GetNumTotalSeeds(), 0);
  progression->UpdateWorldStatus(Light(), {});
  EXPECT_EQ(progression->GetNumTotalSeeds(), 5);
}

TEST_F(WorldRecords, ASavedWorldMissingFromTheListCountsNothing) {
  Record record;
  record.worldStatus = {WorldStatus{5, 0}, WorldStatus{3, 900}};
  // World 3 is in the save but not in the list, so its 3 seeds are left out and the 1 seed of
  // world 5 is the whole total. The last unlocked level is taken from world 5 as well.
  record.levelStatus = {{3, 0, 900, 3, 4}, {5, 0, 10, 1, 2}};
  Progression* progression = BootOn(record);
  EXPECT_EQ(progression->GetNumTotalSeeds(), 1);
  EXPECT_FALSE(progression->IsWorldUnlocked(WorldID::Heat));
  EXPECT_EQ(progression->GetLastLevelUnlocked(), "W:5_LVL:0");
}

TEST_F(WorldRecords, WorldsOfOneIdShareTheirRecords) {
  WorldServer* timeAttack = AddTimeAttackWorld();
  // The lambda is called on the spot to build the options. Its configure step appends the extra
  // server behind the fixture's worlds, so a lookup by id 5 still meets move_ first.
  Progression* progression = Boot([timeAttack] {
    BootOptions options;
    options.configure = [timeAttack](Progression& p) { p._allWorlds.emplace_back(timeAttack); };
    return options;
  }());
  const World& attack = *timeAttack->worldBase;
  EXPECT_EQ(progression->GetWorld(WorldID::MoveTimeAttack), move_);
  EXPECT_EQ(progression->GetWorld(WorldID::Move), move_);
  // Nothing unlocked this world by itself: it has id 5, and the record made for Move at boot
  // answers for it.
  EXPECT_TRUE(progression->IsWorldUnlocked(attack));

  progression->RecordWonLevel(attack, 1, 400, 4, 3, {});
  // Won through the one world and read through the other, since level results are found by world
  // id and level number.
  EXPECT_EQ(progression->GetLevelBestScore(Move(), 1), 400);
  // Seeds are counted once, over the first world of the id.
  EXPECT_EQ(progression->GetNumTotalSeeds(), 3);
  EXPECT_EQ(CurrentRecord()->worldStatus.size(), 1u);
}

TEST_F(WorldRecords, LateLevelsOfTheStartingWorldAddNoTimeAttackRecord) {
  Progression* progression = Boot();
  log_.Clear();
  // Levels count from 0, so a threshold of 3 gives index 2, the third level.
  const std::int32_t late = progression->minLevelToUnlockTimeAttack - 1;
  progression->RecordWonLevel(Move(), late, 100, 4, 3, {});
  EXPECT_EQ(progression->GetLevelBestScore(Move(), late), 100);
  // The time attack id is also 5, so a record for it would be a second one for Move. Neither
  // another entry nor the refusal message may appear.
  EXPECT_EQ(CurrentRecord()->worldStatus.size(), 1u);
  EXPECT_EQ(log_.Count("already created"), 0) << log_.Text();
}

}  // namespace
}  // namespace progression_test
