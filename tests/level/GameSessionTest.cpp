/*
 * Tests the session that holds the chosen world, the level index and the running score while
 * scenes change around it. One group drives it through the fader: choosing, retrying, stepping to
 * the next or previous level and going to the menu. The other sets a result, calls LevelFinished
 * and compares what progression was told with what the save file then holds. LevelFinished acts on
 * the level status, so a test must set the status before calling it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/SessionTestSupport.h"
#include "traps/controls/LevelControls.h"

namespace session_test {
namespace {

using ::Tolvan::Blorins::BlorinShape;
using Call = RecordingProgression::Call;

// A control registry that counts how often the level's end reached it.
class CountingControls : public LevelControls {
  ENGINE_TYPE(CountingControls, LevelControls)
  void EndLevel() override {
    // Counts the call and then passes it on, so the normal ending of the controls still runs.
    ++ended;
    LevelControls::EndLevel();
  }
  int ended = 0;
};

TEST_F(SessionTest, TheFirstSceneKeepsOneSessionAcrossSceneLoads) {
  EXPECT_EQ(::Tolvan::NonPersistentSingleton<GameSession>::Get(), session_);
  EXPECT_EQ(GameSession::Get(), session_);
  PlayIn(move_, 0);
  session_->StartGame(false, false);
  FinishSceneChange();
  ASSERT_EQ(ActiveScene(), "Level_A");
  // Found again from the level scene, outside which it lives.
  EXPECT_EQ(::Tolvan::NonPersistentSingleton<GameSession>::Get(), session_);
  EXPECT_EQ(session_->world.get(), move_);
}

// This test does not use the session fixture, so there is no session when Get is first called. Get
// creates one on the spot, and the second call must return that same object instead of another.
TEST(SessionOnDemandTest, ALevelOpenedWithoutASessionGetsASinglePlayerOne) {
  engine::Engine engine;
  GameSession* session = ::Tolvan::NonPersistentSingleton<GameSession>::Get();
  ASSERT_NE(session, nullptr);
  EXPECT_NE(dynamic_cast<GameSessionSinglePlayer*>(session), nullptr);
  EXPECT_EQ(session->sceneObject()->name(), "(singleton) GameSession");
  EXPECT_EQ(::Tolvan::NonPersistentSingleton<GameSession>::Get(), session);
  EXPECT_FALSE(session->world);
  EXPECT_EQ(session->levelStatus, LevelResult::Unresolved);
}

TEST_F(SessionTest, ChoosingALevelStoresItAndWaitsForTheStartButton) {
  // A leftover score and a set flag are put in place, so the checks below prove that choosing a
  // level clears both.
  session_->score.blorins = 100;
  session_->preventTraveling = true;
  session_->BlorinsSelected(move_, 1);
  EXPECT_EQ(session_->world.get(), move_);
  EXPECT_EQ(session_->levelIdx, 1);
  EXPECT_EQ(session_->score.GetTotal(), 0);
  EXPECT_FALSE(session_->preventTraveling);
  // Many frames pass without a scene change, which shows that the fader waits for input and not
  // just for time.
  engine_.RunFrames(200);
  EXPECT_TRUE(fader_->isWaitingForUserInput());
  EXPECT_NE(ActiveScene(), "Level_B");
  // Stands in for the player pressing the start button.
  fader_->StartFadeOut();
  FinishSceneChange();
  EXPECT_EQ(ActiveScene(), "Level_B");
}

struct BadChoice {
  const char* name;
  // Signed, so the cases can include indices below zero.
  std::int32_t levelIdx;
};

class RefusedChoice : public SessionTest, public ::testing::WithParamInterface<BadChoice> {};

// A refused choice must leave the session as it was: the earlier world, index and score stay, and
// no scene change begins. Clearing the score before checking the index would break this.
TEST_P(RefusedChoice, IsIgnoredWithTheWarning) {
  PlayIn(light_, 1);
  session_->score.seeds = 20;
  session_->BlorinsSelected(move_, GetParam().levelIdx);
  EXPECT_TRUE(log_.Contains("[GameSession] Tried to StartGame with level idx out of bounds. Ignoring the call"));
  EXPECT_EQ(session_->world.get(), light_);
  EXPECT_EQ(session_->levelIdx, 1);
  EXPECT_EQ(session_->score.seeds, 20);
  EXPECT_FALSE(fader_->isChangingScene());
}

// The world has three levels with indices 0 to 2, so 3 is the first one past the end.
INSTANTIATE_TEST_SUITE_P(Indices, RefusedChoice,
                         ::testing::Values(BadChoice{"EqualToTheLevelCount", 3}, BadChoice{"FarAbove", 40},
                                           BadChoice{"MinusOne", -1}, BadChoice{"FarBelow", -7}),
                         [](const ::testing::TestParamInfo<BadChoice>& info) { return info.param.name; });

TEST_F(SessionTest, ChoosingWithoutAWorldIsIgnoredWithTheWarning) {
  // Without a world there is no level count to check against, so index 0 is refused as well, with
  // the same warning.
  session_->BlorinsSelected(nullptr, 0);
  EXPECT_TRUE(log_.Contains("[GameSession] Tried to StartGame with level idx out of bounds. Ignoring the call"));
  EXPECT_FALSE(session_->world);
  EXPECT_FALSE(fader_->isChangingScene());
}

TEST_F(SessionTest, ResettingClearsTheLevelAndKeepsTheChoice) {
  PlayIn(move_, 2);
  // Each part gets a value other than zero, so a part forgotten by the reset shows up.
  session_->score = Score{50, 10, 100, 1000, -30};
  session_->blorinsRescuedShapes = {BlorinShape::Sphere, BlorinShape::Square};
  session_->numTotalSeeds = 3;
  session_->numRescuedSeeds = 2;
  session_->numKilledViruses = 1;
  session_->levelStatus = LevelResult::Completed;
  session_->prevLevelBestScore = 700;
  session_->preventTraveling = true;
  session_->ResetLevelState();
  EXPECT_EQ(session_->score.blorins, 0);
  EXPECT_EQ(session_->score.seeds, 0);
  EXPECT_EQ(session_->score.killedViruses, 0);
  EXPECT_EQ(session_->score.perfect, 0);
  EXPECT_EQ(session_->score.extraSeconds, 0);
  EXPECT_TRUE(session_->blorinsRescuedShapes.empty());
  EXPECT_EQ(session_->numRescuedSeeds, 0);
  EXPECT_EQ(session_->numKilledViruses, 0);
  EXPECT_EQ(session_->levelStatus, LevelResult::Unresolved);
  EXPECT_EQ(session_->prevLevelBestScore, 0);
  // The choice of level survives the reset, since a retry starts the same level again after
  // clearing its state. The total of seeds and the fly-over flag are left alone too.
  EXPECT_EQ(session_->world.get(), move_);
  EXPECT_EQ(session_->levelIdx, 2);
  EXPECT_EQ(session_->numTotalSeeds, 3);
  EXPECT_TRUE(session_->preventTraveling);
}

// The parts are simply added with their signs: 200 + 20 + 100 + 0 - 40 is 280, and 50 - 63 is -13.
// No limit is applied here; the cap belongs to the recording of a won level.
TEST(ScoreTest, TheTotalIsTheSumOfThePartsAndMayBeNegative) {
  EXPECT_EQ(Score{}.GetTotal(), 0);
  EXPECT_EQ((Score{200, 20, 100, 0, -40}.GetTotal()), 280);
  EXPECT_EQ((Score{50, 0, 0, 0, -63}.GetTotal()), -13);
}

// How each way into a level treats the fly-over.
struct Start {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything. The session and
  // the world are passed in instead.
  void (*go)(GameSession&, WorldServer*);
  bool preventTraveling;
  const char* scene;
};

class LevelStart : public SessionTest, public ::testing::WithParamInterface<Start> {};

TEST_P(LevelStart, OnlyARetrySkipsTheFlyOver) {
  PlayIn(move_, 1);
  // The flag starts as the opposite of what is expected, so a way into the level that leaves it
  // unset fails.
  session_->preventTraveling = !GetParam().preventTraveling;
  GetParam().go(*session_, move_);
  EXPECT_EQ(session_->preventTraveling, GetParam().preventTraveling);
  EXPECT_FALSE(fader_->isWaitingForUserInput());
  fader_->StartFadeOut();
  FinishSceneChange();
  EXPECT_EQ(ActiveScene(), GetParam().scene);
}

// All four ways start from index 1, Level_B. A retry stays there, next leads to Level_C, and
// previous and the explicit choice of index 0 lead to Level_A.
INSTANTIATE_TEST_SUITE_P(
    Ways, LevelStart,
    ::testing::Values(
        Start{"Retry", [](GameSession& s, WorldServer*) { s.StartGame(true, false); }, true, "Level_B"},
        Start{"Chosen", [](GameSession& s, WorldServer* w) { s.BlorinsSelected(w, 0); }, false, "Level_A"},
        Start{"Next", [](GameSession& s, WorldServer*) { s.StartNext(); }, false, "Level_C"},
        Start{"Previous", [](GameSession& s, WorldServer*) { s.StartPrevious(); }, false, "Level_A"}),
    [](const ::testing::TestParamInfo<Start>& info) { return info.param.name; });

TEST_F(SessionTest, ARetryReloadsTheSameLevelWithoutTheStartButton) {
  PlayIn(move_, 1);
  // The level is loaded once first, so the retry really leaves Level_B for Level_B, as
  // previousScene confirms.
  session_->StartGame(false, false);
  FinishSceneChange();
  session_->score.blorins = 150;
  session_->StartGame(true, false);
  EXPECT_EQ(session_->score.GetTotal(), 0);
  const int frames = FinishSceneChange();
  EXPECT_EQ(ActiveScene(), "Level_B");
  EXPECT_EQ(fader_->previousScene(), "Level_B");
  // The low frame count shows that the scene change ran through without waiting for the start
  // button.
  EXPECT_LT(frames, 100);
}

struct Step {
  const char* name;
  std::int32_t from;
  bool next;
  // The index expected right after the move, before the scene has changed.
  std::int32_t to;
  const char* scene;
};

class GappyWorld : public SessionTest, public ::testing::WithParamInterface<Step> {};

TEST_P(GappyWorld, AnEmptyLevelNameIsSteppedOver) {
  PlayIn(gappy_, GetParam().from);
  if (GetParam().next)
    session_->StartNext();
  else
    session_->StartPrevious();
  EXPECT_EQ(session_->levelIdx, GetParam().to);
  FinishSceneChange();
  EXPECT_EQ(ActiveScene(), GetParam().scene);
}

// Index 1 has an empty name, so next goes from 0 to 2 and previous from 2 to 0. The two ends
// differ: next from the last level leaves the index at 2, while previous from the first leaves it
// at -1. Both lead to the menu.
INSTANTIATE_TEST_SUITE_P(Moves, GappyWorld,
                         ::testing::Values(Step{"NextFromTheFirst", 0, true, 2, "Level_C"},
                                           Step{"PreviousFromTheThird", 2, false, 0, "Level_A"},
                                           Step{"NextFromTheLastIsTheMenu", 2, true, 2, "Menu"},
                                           Step{"PreviousFromTheFirstIsTheMenu", 0, false, -1, "Menu"},
                                           Step{"PreviousFromTheGapIsTheFirst", 1, false, 0, "Level_A"}),
                         [](const ::testing::TestParamInfo<Step>& info) { return info.param.name; });

TEST_F(SessionTest, StepsAtTheEndsOfTheWorldResetTheLevelState) {
  PlayIn(move_, 2);
  session_->score.blorins = 300;
  session_->StartNext();
  // The score is cleared even though no further level starts, so nothing of the old level is
  // carried into the menu.
  EXPECT_EQ(session_->score.GetTotal(), 0);
  EXPECT_EQ(session_->levelIdx, 2);
  FinishSceneChange();
  EXPECT_EQ(ActiveScene(), "Menu");
}

struct LastCase {
  const char* name;
  std::int32_t levelIdx;
  bool last;
};

class LastLevel : public SessionTest, public ::testing::WithParamInterface<LastCase> {};

// The comparison is not for equality alone: with three levels, index 2 is the last and index 5
// counts as last too.
TEST_P(LastLevel, IsTheLastIndexOrBeyond) {
  PlayIn(move_, GetParam().levelIdx);
  EXPECT_EQ(session_->IslastLevel(), GetParam().last);
}

INSTANTIATE_TEST_SUITE_P(Indices, LastLevel,
                         ::testing::Values(LastCase{"First", 0, false}, LastCase{"Middle", 1, false},
                                           LastCase{"Last", 2, true}, LastCase{"Beyond", 5, true}),
                         [](const ::testing::TestParamInfo<LastCase>& info) { return info.param.name; });

TEST_F(SessionTest, TheMenuLoadsWithoutTheStartButton) {
  PlayIn(move_, 1);
  session_->GoToMenu();
  EXPECT_FALSE(fader_->isWaitingForUserInput());
  FinishSceneChange();
  EXPECT_EQ(ActiveScene(), "Menu");
}

TEST_F(SessionTest, WithoutAFaderNoSceneChangeStarts) {
  // The fader is destroyed at once, not at the end of a frame, so the session cannot find it in
  // the calls that follow.
  engine::Object::DestroyImmediate(fader_->sceneObject());
  PlayIn(move_, 0);
  session_->StartGame(false, false);
  EXPECT_TRUE(log_.Contains("[GameSession] No scene fader to load 'Level_A'. Ignoring the call"));
}

// Scores of a won level and what reaches progression.
struct WinCase {
  const char* name;
  Score score;
  // The total handed to progression, which can differ from the one that ends up in the save file.
  std::int32_t passed;
  std::int32_t stored;
};

class WonLevelSave : public SessionTest, public ::testing::WithParamInterface<WinCase> {};

// The recorded call holds the level index, the capped total, the number of rescued shapes and the
// number of seeds. Sphere is listed twice and counts twice, which gives 3.
TEST_P(WonLevelSave, TheCappedTotalIsRecordedAndSaved) {
  PlayIn(move_, 1);
  session_->score = GetParam().score;
  session_->blorinsRescuedShapes = {BlorinShape::Sphere, BlorinShape::Triangle, BlorinShape::Sphere};
  session_->numRescuedSeeds = 2;
  session_->levelStatus = LevelResult::Completed;
  session_->LevelFinished();
  EXPECT_EQ(progression_->calls, (std::vector<Call>{{1, GetParam().passed, 3, 2}}));
  // Nothing was recorded for this level before, so the previous best is 0.
  EXPECT_EQ(session_->prevLevelBestScore, 0);
  auto saved = SavedRecord();
  // The record is optional. The test has to stop here if it is missing, since the lines below
  // dereference it.
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->levelStatus.size(), 1u);
  EXPECT_EQ(saved->levelStatus[0].worldID, 5);
  EXPECT_EQ(saved->levelStatus[0].levelID, 1);
  EXPECT_EQ(saved->levelStatus[0].score, GetParam().stored);
  EXPECT_EQ(saved->levelStatus[0].blorins, 3);
  EXPECT_EQ(saved->levelStatus[0].seeds, 2);
}

// 2000 + 10000 is 12000 and is cut to 9999, while exactly 9999 passes unchanged. There is no lower
// limit on the way in: 50 - 150 is passed as -100, and the stored score stays at 0.
INSTANTIATE_TEST_SUITE_P(Totals, WonLevelSave,
                         ::testing::Values(WinCase{"Plain", Score{200, 20, 100, 0, -40}, 280, 280},
                                           WinCase{"AboveTheCap", Score{2000, 0, 10000, 0, 0}, 9999, 9999},
                                           WinCase{"TheCapItself", Score{9999, 0, 0, 0, 0}, 9999, 9999},
                                           // A new record starts at 0 and keeps the larger value.
                                           WinCase{"Negative", Score{50, 0, 0, 0, -150}, -100, 0}),
                         [](const ::testing::TestParamInfo<WinCase>& info) { return info.param.name; });

// The same level is won four times. The previous best is the record before the current win: after
// 500, a win with 300 reports 500 and leaves it standing. 12000 is stored as 9999, and -40 then
// cannot lower it.
TEST_F(SessionTest, TheBestFromBeforeIsKeptForTheResultScreen) {
  struct Win {
    std::int32_t total, prevBest, stored;
  };
  const std::vector<Win> wins = {{500, 0, 500}, {300, 500, 500}, {12000, 500, 9999}, {-40, 9999, 9999}};
  for (const Win& win : wins) {
    PlayIn(move_, 0);
    session_->score.blorins = win.total;
    session_->levelStatus = LevelResult::Completed;
    session_->LevelFinished();
    EXPECT_EQ(session_->prevLevelBestScore, win.prevBest) << "total " << win.total;
    auto saved = SavedRecord();
    ASSERT_TRUE(saved);
    // Repeated wins of one level update its entry and do not add new ones.
    ASSERT_EQ(saved->levelStatus.size(), 1u);
    EXPECT_EQ(saved->levelStatus[0].score, win.stored) << "total " << win.total;
  }
  // The session adds up the capped totals of the levels it won.
  EXPECT_EQ(session_->numLevelsWon, 4);
  // The sum is 10759, so the cap applies to each level but not to the sum, and a negative total
  // lowers it.
  EXPECT_EQ(session_->worldScore, 500 + 300 + 9999 - 40);
}

// Choosing a world in the menus starts the count of levels won again; a loss adds nothing.
TEST_F(SessionTest, TheLevelsWonAreCountedFromTheMenusChoice) {
  PlayIn(move_, 0);
  session_->score.blorins = 100;
  session_->levelStatus = LevelResult::Completed;
  session_->LevelFinished();
  PlayIn(move_, 1);
  session_->levelStatus = LevelResult::Failed;
  session_->LevelFinished();
  // The failed level leaves both the count and the sum as the first win set them.
  EXPECT_EQ(session_->numLevelsWon, 1);
  EXPECT_EQ(session_->worldScore, 100);
  session_->BlorinsSelected(move_, 0);
  EXPECT_EQ(session_->numLevelsWon, 0);
}

TEST_F(SessionTest, AWonLevelUnlocksItsWorldInTheFile) {
  // Makes sure the world starts locked, otherwise the check after the win would prove nothing.
  ASSERT_FALSE(progression_->IsWorldUnlocked(*light_->worldBase));
  PlayIn(light_, 0);
  session_->score.blorins = 200;
  session_->numRescuedSeeds = 1;
  session_->levelStatus = LevelResult::Completed;
  session_->LevelFinished();
  EXPECT_TRUE(progression_->IsWorldUnlocked(*light_->worldBase));
  auto saved = SavedRecord();
  ASSERT_TRUE(saved);
  // The file may hold entries for other worlds, so the one with ID 0 is searched for. The flag
  // fails the test if it is absent, in which case the score check inside the loop would never run.
  bool lightSaved = false;
  for (const auto& status : saved->worldStatus)
    if (status.worldID == 0) {
      lightSaved = true;
      // One level of this world was won, so the world's score equals that level's 200.
      EXPECT_EQ(status.score, 200);
    }
  EXPECT_TRUE(lightSaved);
}

class UnwonLevel : public SessionTest, public ::testing::WithParamInterface<LevelResult> {};

TEST_P(UnwonLevel, WritesNothing) {
  const auto before = ReadBytes(folder_ / "save.dat");
  // Two empty reads would compare as equal, so the file must have content for the byte comparison
  // to mean anything.
  ASSERT_FALSE(before.empty());
  PlayIn(move_, 0);
  // The level has points and a rescued shape, so the result alone is what keeps it from being
  // recorded.
  session_->score.blorins = 400;
  session_->blorinsRescuedShapes = {BlorinShape::Square};
  session_->levelStatus = GetParam();
  session_->LevelFinished();
  EXPECT_TRUE(progression_->calls.empty());
  EXPECT_EQ(session_->prevLevelBestScore, 0);
  EXPECT_EQ(progression_->GetLevelStatus(*move_->worldBase, 0), nullptr);
  EXPECT_EQ(ReadBytes(folder_ / "save.dat"), before);
}

// A level left without a result is treated like a lost one.
INSTANTIATE_TEST_SUITE_P(Results, UnwonLevel, ::testing::Values(LevelResult::Failed, LevelResult::Unresolved));

TEST_F(SessionTest, EveryLevelEndEndsTheControlsEvenWhenTheirObjectIsOff) {
  auto* controlsObject = engine::SceneObject::Create("Controls");
  auto* controls = controlsObject->AddComponent<CountingControls>();
  // The lookup of the controls must include inactive objects, because the end-of-play steps switch
  // the controls off before the session finishes the level.
  controlsObject->SetActive(false);
  PlayIn(move_, 0);
  session_->levelStatus = LevelResult::Failed;
  session_->LevelFinished();
  EXPECT_EQ(controls->ended, 1);
  // A won level must reach the controls just as a lost one does, so the count goes from 1 to 2.
  session_->levelStatus = LevelResult::Completed;
  session_->LevelFinished();
  EXPECT_EQ(controls->ended, 2);
}

TEST_F(SessionTest, AWonLevelWithoutAWorldSavesNothingAndSaysSo) {
  const auto before = ReadBytes(folder_ / "save.dat");
  // Without a world there is no world ID to file the score under. The win is logged and dropped,
  // and the save file stays byte for byte the same.
  session_->world = nullptr;
  session_->score.blorins = 100;
  session_->levelStatus = LevelResult::Completed;
  session_->LevelFinished();
  EXPECT_TRUE(log_.Contains("[GameSession::UpdateSaveGame] No world to record the level in. Nothing is saved"));
  EXPECT_TRUE(progression_->calls.empty());
  EXPECT_EQ(ReadBytes(folder_ / "save.dat"), before);
}

}  // namespace
}  // namespace session_test
