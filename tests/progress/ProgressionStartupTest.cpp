/*
 * Checks what a progression does as its scene loads. The tests put a save file in the data folder,
 * or none, then load a first scene and compare three things: the handler's record, the
 * progression's live props and the bytes on disk. Whether the record lists the starting world
 * decides the path: if it does, the data stays as loaded, and if not, a new game begins and is
 * saved. Other tests change the order of creation, leave out the save chain or load a second scene
 * with its own progression.
 */
#include <gtest/gtest.h>

#include "tests/progress/ProgressionTestSupport.h"
#include "framework/platform/SettingsFile.h"

namespace progression_test {
namespace {

using ::Tolvan::GameProgression;
using ::Tolvan::Blorins::BlorinsWorld::GameProgressionBlorinsWorld;
using ::Tolvan::Blorins::BlorinsWorld::SaveData::LevelStatus;
using ::Tolvan::Blorins::BlorinsWorld::SaveData::WorldStatus;
using ::Tolvan::Blorins::SaveData::V0::BlorinSaveData;

// The record of the reference file save-progress.dat.
constexpr const char* kProgressJson =
    R"({"_tutorialsCompleted":[],"unlockedProps":[1234567,-987654],"blorins":[{"_blorinDNA":{"_shape":1,)"
    R"("_family":2,"_dayTranche":0,"_globalZone":0,"_pupValue":3,"_adultValue1":1,"_adultValue2":0},)"
    R"("_propsAssetIds":[0,1234567,0]}],"levelStatus":[{"worldID":5,"levelID":0,"score":337,"seeds":2,)"
    R"("blorins":5}],"worldStatus":[{"worldID":5,"score":337}],"userStats":{"hubTutorialStatus":[true,false],)"
    R"("inGameTutorialStatus":[true,false,false,false,false,false,false,false,false]}})";

class ProgressionStartup : public ProgressionTest {};

// The file's worldStatus lists world 5, the Move world, and that entry is what keeps a new game
// from starting.
TEST_F(ProgressionStartup, BindsToTheLoadedRecordWithoutANewGame) {
  WriteBytes(SaveFile(), SaveFixture("save-progress.dat"));
  Progression* progression = Boot();
  ASSERT_NE(progression, nullptr);
  EXPECT_EQ(GameProgression::Get(), progression);
  EXPECT_EQ(Progression::Get(), progression);
  EXPECT_EQ(GameProgressionBlorinsWorld::Get(), progression);

  // The starting world is unlocked in the file, so everything stays as loaded.
  ASSERT_NE(CurrentRecord(), nullptr);
  EXPECT_EQ(CurrentRecord()->ToJsonText(), kProgressJson);
  // Saving would encipher the record anew and change the bytes, so equality with the fixture shows
  // that starting up wrote nothing.
  EXPECT_EQ(ReadBytes(SaveFile()), SaveFixture("save-progress.dat"));
  EXPECT_TRUE(progression->IsWorldUnlocked(Move()));
  EXPECT_TRUE(progression->IsWorldUnlocked(WorldID::Move));
  EXPECT_EQ(progression->GetLevelBestScore(Move(), 0), 337);
  EXPECT_EQ(progression->GetLevelSeeds(Move(), 0), 2);
  EXPECT_EQ(progression->GetWorldBestScore(Move()), 337);
  EXPECT_EQ(progression->GetNumTotalSeeds(), 2);
  // The record has no worldStatus entry for the Light world, whose id is 0. A world counts as
  // unlocked by having an entry, not by its score.
  EXPECT_FALSE(progression->IsWorldUnlocked(Light()));

  // Neither saved prop id is in the packs: each is logged and left out.
  EXPECT_TRUE(progression->unlockedProps.empty());
  EXPECT_EQ(log_.Count("[GameProgressionBlorins::InitUnlockedProps] propDef with id 1234567 is null"), 1)
      << log_.Text();
  EXPECT_EQ(log_.Count("[GameProgressionBlorins::InitUnlockedProps] propDef with id -987654 is null"), 1);
}

// The fixture's constructor puts the pass phrase in the environment, so it is unset first to leave
// the settings file as the source under test.
TEST_F(ProgressionStartup, TheSettingsFilePassPhraseReadsTheSameRecord) {
  ::unsetenv(::Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable);
  ::Tolvan::Platform::SettingsFile settings(folder_ / ::Tolvan::Platform::SettingsFile::kFileName);
  settings.SetString(::Tolvan::SaveData::SavePassPhrase::kSettingsKey, kPass);
  std::string error;
  // The settings must be on disk before Boot, because the save chain made there looks up the pass
  // phrase while it loads the record.
  ASSERT_TRUE(settings.Save(error)) << error;
  WriteBytes(SaveFile(), SaveFixture("save-progress.dat"));
  Progression* progression = Boot();
  EXPECT_EQ(CurrentRecord()->ToJsonText(), kProgressJson);
  EXPECT_EQ(progression->GetLevelBestScore(Move(), 0), 337);
}

TEST_F(ProgressionStartup, SavedPropIdsComeBackAsTheirProps) {
  Record record;
  // The unknown id 4242 sits in the middle on purpose: it must be skipped with a log line while
  // the scarf and the hat keep their saved order.
  record.unlockedProps = {ScarfId(), 4242, HatId()};
  // An entry for world 5 with score 0 is enough to count the starting world as unlocked. Without
  // it a new game would begin and change the record under test.
  record.worldStatus = {WorldStatus{5, 0}};
  Progression* progression = BootOn(record);
  ASSERT_EQ(progression->unlockedProps.size(), 2u);
  EXPECT_EQ(progression->unlockedProps[0].get(), scarf_);
  EXPECT_EQ(progression->unlockedProps[1].get(), hat_);
  EXPECT_EQ(log_.Count("propDef with id 4242 is null"), 1);
  EXPECT_TRUE(progression->IsPropUnlockedOnSaveGame(hat_));
}

TEST_F(ProgressionStartup, AFreshStartBeginsANewGameAndSavesIt) {
  Progression* progression = Boot();
  ASSERT_NE(progression, nullptr);
  const Record& record = *CurrentRecord();
  EXPECT_EQ(record.worldStatus, (std::vector<WorldStatus>{{5, 0}}));
  EXPECT_TRUE(progression->IsWorldUnlocked(WorldID::Move));
  // The record keeps a prop as an id, the hash of "props_" and its pack name, while unlockedProps
  // on the progression holds the live asset. An unlock has to reach both lists.
  EXPECT_EQ(record.unlockedProps, std::vector<std::int32_t>{HatId()});
  ASSERT_EQ(progression->unlockedProps.size(), 1u);
  EXPECT_EQ(progression->unlockedProps[0].get(), hat_);
  EXPECT_TRUE(record.blorins.empty());
  EXPECT_TRUE(record.levelStatus.empty());
  EXPECT_TRUE(record._tutorialsCompleted.empty());
  EXPECT_TRUE(FileHoldsCurrentRecord());
}

TEST_F(ProgressionStartup, ANewGameKeepsPropsAndLevelsButDropsTheStoredCreatures) {
  // A record whose starting world was never unlocked.
  Record record;
  record.unlockedProps = {ScarfId()};
  record.blorins.resize(2);
  // The fields are world, level, score, seeds and blorins: world 0, level 1, 120 points, 2 seeds,
  // 3 blorins.
  record.levelStatus = {LevelStatus{0, 1, 120, 2, 3}};
  record.worldStatus = {WorldStatus{0, 120}};
  record._tutorialsCompleted = {true, true};
  Progression* progression = BootOn(record);

  const Record& now = *CurrentRecord();
  EXPECT_TRUE(now.blorins.empty());
  EXPECT_TRUE(now._tutorialsCompleted.empty());
  // The hat is appended as the new game's initial prop. The scarf was already in the record and
  // stays in front of it.
  EXPECT_EQ(now.unlockedProps, (std::vector<std::int32_t>{ScarfId(), HatId()}));
  EXPECT_EQ(now.levelStatus, record.levelStatus);
  // Unlocking the starting world adds {5, 0} behind the existing entry, so world 0 keeps its 120
  // points.
  EXPECT_EQ(now.worldStatus, (std::vector<WorldStatus>{{0, 120}, {5, 0}}));
  ASSERT_EQ(progression->unlockedProps.size(), 2u);
  EXPECT_EQ(progression->unlockedProps[0].get(), scarf_);
  EXPECT_EQ(progression->unlockedProps[1].get(), hat_);
  EXPECT_TRUE(FileHoldsCurrentRecord());
}

TEST_F(ProgressionStartup, AProgressionMadeBeforeTheSaveChainSaysSoAndTouchesNothing) {
  WriteBytes(SaveFile(), SaveFixture("save-progress.dat"));
  // The progression is created before a SaveHandler exists, so its start finds no record, logs
  // that once and begins no new game. The unchanged bytes at the end confirm that nothing was
  // saved.
  Progression* progression = Boot({.progressionBeforeSaveChain = true, .configure = {}});
  ASSERT_NE(progression, nullptr);
  EXPECT_EQ(log_.Count("[GameProgressionBlorins::InitSaveData] No save record to bind"), 1) << log_.Text();
  // The record loaded afterwards is now the handler's and the progression reads it from there.
  EXPECT_EQ(CurrentRecord()->ToJsonText(), kProgressJson);
  EXPECT_EQ(progression->GetLevelBestScore(Move(), 0), 337);
  EXPECT_EQ(ReadBytes(SaveFile()), SaveFixture("save-progress.dat"));
}

// The scene holds a progression and nothing else. Changes have no record to go into and leave no
// file behind, and the queries fall back to null, false, 0 and "none".
TEST_F(ProgressionStartup, WithoutAnySaveChainEveryOperationIsHarmless) {
  Progression* progression = nullptr;
  engine::SceneManager::RegisterScene("Bare", [&](engine::Scene&, std::string&) {
    progression = AddProgression({});
    return true;
  });
  ASSERT_TRUE(engine::SceneManager::LoadScene("Bare"));
  ASSERT_NE(progression, nullptr);
  progression->UpdateLevelStatus(Move(), 0, 10, 4, 3);
  progression->UpdateWorldStatus(Move(), {});
  progression->UnlockWorld(Light());
  progression->NewGame();
  progression->NewBlorin({});
  progression->UnlockProp(hat_);
  EXPECT_EQ(progression->GetLevelStatus(Move(), 0), nullptr);
  EXPECT_FALSE(progression->IsWorldUnlocked(Move()));
  EXPECT_EQ(progression->GetNumTotalSeeds(), 0);
  EXPECT_EQ(progression->GetLastLevelUnlocked(), "none");
  EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

// Get is a plain lookup through all three types: it answers null, and the search of the scene
// afterwards shows that asking did not create a component.
TEST_F(ProgressionStartup, GetWithoutAProgressionAnswersEmptyAndMakesNone) {
  engine::SceneManager::RegisterScene("Empty", [](engine::Scene&, std::string&) { return true; });
  ASSERT_TRUE(engine::SceneManager::LoadScene("Empty"));
  EXPECT_EQ(GameProgression::Get(), nullptr);
  EXPECT_EQ(Progression::Get(), nullptr);
  EXPECT_EQ(GameProgressionBlorinsWorld::Get(), nullptr);
  EXPECT_TRUE(engine::SceneManager::GetActiveScene()->FindComponents<GameProgression>(true).empty());
}

class SceneLoads : public ProgressionTest, public ::testing::WithParamInterface<bool> {};

// Runs once for each order of the keep-alive component and the progression, because scene data may
// list them either way and the outcome must not depend on it.
TEST_P(SceneLoads, TheProgressionOutlivesThemAndALevelsOwnCopyStandsDown) {
  const bool keepAliveFirst = GetParam();
  BootOptions options;
  options.keepAliveFirst = keepAliveFirst;
  Progression* progression = Boot(options);
  engine_->RunFrames(2);
  Progression* copy = nullptr;
  engine::SceneManager::RegisterScene("Level", [&](engine::Scene&, std::string&) {
    // The copy gets an empty world list, which sets it apart from the first progression. If it
    // took over, the level update at the end would run on a progression without worlds.
    copy = AddProgression([](Progression& p) { p._allWorlds.clear(); }, keepAliveFirst);
    return true;
  });
  // The first boot saved a new game. With that file removed, a file found after the second load
  // could only come from a new write.
  std::filesystem::remove(SaveFile());
  ASSERT_TRUE(engine::SceneManager::LoadScene("Level"));
  engine_->RunFrames(2);
  // This checks only that the second scene really made a copy. Its object is destroyed by now, so
  // the pointer must not be dereferenced.
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(Progression::Get(), progression);
  // The copy's object is gone; only the first progression is left.
  EXPECT_EQ(engine::SceneManager::dontDestroyOnLoadScene()->FindComponents<Progression>(true),
            std::vector<Progression*>{progression});
  EXPECT_TRUE(engine::SceneManager::GetActiveScene()->FindComponents<Progression>(true).empty());
  // The copy ran no new game of its own: nothing was written.
  EXPECT_FALSE(std::filesystem::exists(SaveFile()));

  // The surviving progression must still be bound to the record and able to save: this call brings
  // back the file removed above.
  progression->UpdateLevelStatus(Move(), 1, 200, 3, 1);
  EXPECT_TRUE(FileHoldsCurrentRecord());
  EXPECT_EQ(progression->GetLevelBestScore(Move(), 1), 200);
}

INSTANTIATE_TEST_SUITE_P(ComponentOrder, SceneLoads, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "KeepAliveFirst" : "ProgressionFirst";
                         });

}  // namespace
}  // namespace progression_test
