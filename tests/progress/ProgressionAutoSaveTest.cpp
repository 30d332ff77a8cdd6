/*
 * Checks when the progression writes the save file. A table of changes runs on a booted game whose
 * file has been deleted, and the file must come back holding the record in memory. A second start
 * on the same folder must then read back the same progress. An installed tutorial gate must hold
 * writes back until the first change after it opens, and that one save carries the changes made
 * meanwhile.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/progress/ProgressionTestSupport.h"
#include "framework/platform/TutorialGate.h"

namespace progression_test {
namespace {

using ::Tolvan::Platform::TutorialGate;

// The table's lambdas are built outside the fixture and can't call its Move(), so they fetch the
// starting world from the progression instead.
const World& StartingWorld(const Progression& p) { return *p.GetWorld(WorldID::Move)->worldBase; }

struct Change {
  const char* name;
  std::function<void(Progression&)> apply;
};

class EveryChange : public ProgressionTest, public ::testing::WithParamInterface<Change> {};

TEST_P(EveryChange, WritesTheSaveFileWithTheWholeRecord) {
  Progression* progression = Boot();
  // Level 0 and one blorin exist before the change, so BetterLevelResult has a score of 50 to beat
  // with 90 and RemoveBlorin has an index 0 to remove.
  progression->UpdateLevelStatus(Move(), 0, 50, 2, 1);
  progression->NewBlorin({});
  const std::string before = CurrentRecord()->ToJsonText();
  // Boot and the two calls above may already have saved, so the file's presence after the change
  // proves a write only once it is deleted here.
  std::filesystem::remove(SaveFile());

  GetParam().apply(*progression);
  ASSERT_TRUE(std::filesystem::exists(SaveFile()));
  EXPECT_TRUE(FileHoldsCurrentRecord());
  EXPECT_NE(CurrentRecord()->ToJsonText(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, EveryChange,
    ::testing::Values(
        Change{"NewLevelRecord", [](Progression& p) { p.UpdateLevelStatus(StartingWorld(p), 1, 10, 2, 1); }},
        Change{"BetterLevelResult", [](Progression& p) { p.UpdateLevelStatus(StartingWorld(p), 0, 90, 4, 3); }},
        Change{"WonLevel", [](Progression& p) { p.RecordWonLevel(StartingWorld(p), 0, 12000, 4, 3, {}); }},
        Change{"WorldResult", [](Progression& p) { p.UpdateWorldStatus(*p.GetWorld(WorldID::Light)->worldBase, {}); }},
        Change{"WorldUnlock", [](Progression& p) { p.UnlockWorld(WorldID::Light); }},
        Change{"NewGame", [](Progression& p) { p.NewGame(); }},
        Change{"NewBlorin", [](Progression& p) { p.NewBlorin({}); }},
        Change{"RemoveBlorin", [](Progression& p) { p.RemoveBlorin(0); }},
        Change{"UnlockProp",
               [](Progression& p) { p.UnlockProp(engine::AssetDatabase::Get().Find("props/scarf.json")); }}),
    [](const ::testing::TestParamInfo<Change>& info) { return info.param.name; });

class Restart : public ProgressionTest {};

TEST_F(Restart, ANewRunReadsBackTheSameProgress) {
  Progression* progression = Boot();
  progression->RecordWonLevel(Move(), 0, 450, 4, 3, {});
  progression->RecordWonLevel(Move(), 1, 20000, 3, 2, {});
  progression->UpdateLevelStatus(Light(), 0, 80, 2, 1);
  progression->UpdateWorldStatus(Light(), {});
  progression->UnlockProp(scarf_);
  progression->NewBlorin({});
  const std::string saved = CurrentRecord()->ToJsonText();

  // NewRun makes the assets again and repoints hat_, scarf_ and the worlds, so the checks below
  // compare against the new engine's objects.
  NewRun();
  Progression* next = Boot();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(CurrentRecord()->ToJsonText(), saved);
  EXPECT_EQ(next->GetLevelBestScore(Move(), 0), 450);
  // The 20000 recorded above is capped at 9999, so the world's best score is 450 + 9999 = 10449.
  // The seeds add up the same way: 3 + 2 + 1 = 6.
  EXPECT_EQ(next->GetLevelBestScore(Move(), 1), 9999);
  EXPECT_EQ(next->GetWorldBestScore(Move()), 10449);
  EXPECT_EQ(next->GetNumTotalSeeds(), 6);
  EXPECT_TRUE(next->IsWorldUnlocked(Light()));
  EXPECT_EQ(CurrentRecord()->blorins.size(), 1u);
  ASSERT_EQ(next->unlockedProps.size(), 2u);
  EXPECT_EQ(next->unlockedProps[0].get(), hat_);
  EXPECT_EQ(next->unlockedProps[1].get(), scarf_);
}

class TutorialHold : public ProgressionTest {};

TEST_F(TutorialHold, NoChangeIsWrittenWhileATutorialShowsAndTheNextSaveWritesThemAll) {
  Progression* progression = Boot();
  const auto fresh = ReadBytes(SaveFile());
  bool tutorialShowing = true;
  TutorialGate::Install([&tutorialShowing] { return tutorialShowing; });

  progression->RecordWonLevel(Move(), 0, 300, 4, 3, {});
  progression->UnlockWorld(WorldID::Light);
  progression->UnlockProp(scarf_);
  // Two encodings of one record differ in their bytes, so equal bytes mean that no write happened,
  // not merely that the content is the same.
  EXPECT_EQ(ReadBytes(SaveFile()), fresh);

  tutorialShowing = false;
  progression->UpdateLevelStatus(Move(), 1, 20, 2, 0);
  EXPECT_TRUE(FileHoldsCurrentRecord());
  const auto json = RecordJsonOf(SaveFile());
  ASSERT_TRUE(json);
  // The world entry stays at 300 although level 1 has just scored 20: UpdateLevelStatus saves the
  // level's result without adding it to the world's score.
  EXPECT_NE(json->find(R"("worldStatus":[{"worldID":5,"score":300},{"worldID":0,"score":0}])"), std::string::npos)
      << *json;
  EXPECT_NE(json->find(R"({"worldID":5,"levelID":0,"score":300,"seeds":3,"blorins":4})"), std::string::npos);
  TutorialGate::Install({});
}

}  // namespace
}  // namespace progression_test
