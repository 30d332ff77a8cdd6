/*
 * Plays wins into the progression and checks what is remembered per level: the best values, the
 * standing derived from them, the score cap and the answers about levels and worlds. Apart from
 * the check of the score config's defaults, each test starts with Boot(), whose returned pointer
 * the wins are fed to. Wins go in through UpdateLevelStatus or RecordWonLevel and are read back
 * through the query methods, the current record or the save file. The maxima, the standing and the
 * cap are tables of cases, so a new case there is one more entry.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/progress/ProgressionTestSupport.h"

namespace progression_test {
namespace {

using ::Tolvan::Blorins::BlorinShape;
using ::Tolvan::Blorins::BlorinsWorld::GameProgressionBlorinsWorld;
using ::Tolvan::Blorins::BlorinsWorld::SaveData::LevelStatus;

struct Result {
  std::int32_t score, blorins, seeds;
};

// The name ends up in the gtest name of the case, so it has to be unique in its suite and made of
// letters and digits.
struct MaximaCase {
  const char* name;
  std::vector<Result> wins;
  Result stored;
};

class LevelRecords : public ProgressionTest, public ::testing::WithParamInterface<MaximaCase> {};

// The best is taken value by value, so the stored result need not equal any single win: {500, 2,
// 2} followed by {100, 4, 0} leaves {500, 4, 2}.
TEST_P(LevelRecords, EachValueKeepsItsOwnBest) {
  Progression* progression = Boot();
  for (const Result& win : GetParam().wins)
    progression->UpdateLevelStatus(Move(), 2, win.score, win.blorins, win.seeds);
  const LevelStatus* status = progression->GetLevelStatus(Move(), 2);
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->worldID, 5);
  EXPECT_EQ(status->levelID, 2);
  EXPECT_EQ(status->score, GetParam().stored.score);
  EXPECT_EQ(status->blorins, GetParam().stored.blorins);
  EXPECT_EQ(status->seeds, GetParam().stored.seeds);
  // One record per level however often it is won.
  EXPECT_EQ(CurrentRecord()->levelStatus.size(), 1u);
  // The test makes no save call of its own, so the wins are expected to have reached the file by
  // themselves.
  EXPECT_TRUE(FileHoldsCurrentRecord());
}

INSTANTIATE_TEST_SUITE_P(
    Wins, LevelRecords,
    ::testing::Values(MaximaCase{"OneWin", {{10, 3, 1}}, {10, 3, 1}},
                      MaximaCase{"LowerScoreKeepsTheBest", {{10, 3, 1}, {8, 3, 1}}, {10, 3, 1}},
                      MaximaCase{"MoreSeedsFewerPointsRaisesOnlySeeds", {{10, 3, 1}, {8, 2, 3}}, {10, 3, 3}},
                      MaximaCase{"MoreCreaturesOnly", {{500, 2, 2}, {100, 4, 0}}, {500, 4, 2}},
                      MaximaCase{"AllRaised", {{10, 1, 0}, {20, 2, 1}, {30, 4, 3}}, {30, 4, 3}}),
    [](const ::testing::TestParamInfo<MaximaCase>& info) { return info.param.name; });

struct StandingCase {
  const char* name;
  std::int32_t blorins, seeds;
  bool completed, perfect;
};

class LevelStanding : public ProgressionTest, public ::testing::WithParamInterface<StandingCase> {};

// One win on an empty record, so the best values are the values passed in. Any win makes the level
// played; two rescued make it completed, whatever the seeds; perfect takes all four rescued and
// all three seeds.
TEST_P(LevelStanding, FollowsTheBestRescuedAndSeeds) {
  Progression* progression = Boot();
  EXPECT_FALSE(progression->LevelWasPlayed(Move(), 0));
  progression->UpdateLevelStatus(Move(), 0, 100, GetParam().blorins, GetParam().seeds);
  EXPECT_TRUE(progression->LevelWasPlayed(Move(), 0));
  EXPECT_EQ(progression->LevelWasCompleted(Move(), 0), GetParam().completed);
  EXPECT_EQ(progression->LevelWasPerfect(Move(), 0), GetParam().perfect);
}

INSTANTIATE_TEST_SUITE_P(Results, LevelStanding,
                         ::testing::Values(StandingCase{"OneRescued", 1, 3, false, false},
                                           StandingCase{"TwoRescued", 2, 0, true, false},
                                           StandingCase{"AllRescuedTwoSeeds", 4, 2, true, false},
                                           StandingCase{"AllRescuedAllSeeds", 4, 3, true, true},
                                           StandingCase{"ThreeRescuedAllSeeds", 3, 3, true, false}),
                         [](const ::testing::TestParamInfo<StandingCase>& info) { return info.param.name; });

class LevelQueries : public ProgressionTest {};

// GetLevelStatus gives null for a level without a record, while the other queries turn that into
// zero or false, so their callers need no null check.
TEST_F(LevelQueries, AnUnplayedLevelAnswersZero) {
  Progression* progression = Boot();
  EXPECT_EQ(progression->GetLevelStatus(Move(), 3), nullptr);
  EXPECT_EQ(progression->GetLevelSeeds(Move(), 3), 0);
  EXPECT_EQ(progression->GetLevelBestScore(Move(), 3), 0);
  EXPECT_FALSE(progression->LevelWasCompleted(Move(), 3));
  EXPECT_FALSE(progression->LevelWasPerfect(Move(), 3));
}

TEST_F(LevelQueries, LevelsAreKeptApartByWorldAndIndex) {
  Progression* progression = Boot();
  progression->UpdateLevelStatus(Move(), 0, 100, 4, 3);
  progression->UpdateLevelStatus(Light(), 0, 40, 2, 1);
  progression->UpdateLevelStatus(Move(), 1, 70, 3, 2);
  EXPECT_EQ(progression->GetLevelBestScore(Move(), 0), 100);
  EXPECT_EQ(progression->GetLevelBestScore(Light(), 0), 40);
  EXPECT_EQ(progression->GetLevelBestScore(Move(), 1), 70);
  // LevelStatus lists seeds before rescued, the reverse of UpdateLevelStatus: the call with 4
  // rescued and 3 seeds is stored as {5, 0, 100, 3, 4}. The records stand in the order of their
  // first win.
  EXPECT_EQ(CurrentRecord()->levelStatus,
            (std::vector<LevelStatus>{{5, 0, 100, 3, 4}, {0, 0, 40, 1, 2}, {5, 1, 70, 2, 3}}));
}

struct CapCase {
  const char* name;
  std::int32_t total;
  std::int32_t stored;
};

class WonLevel : public ProgressionTest, public ::testing::WithParamInterface<CapCase> {};

// The return value is the capped score, not the total passed in: 25000 gives 9999. Only one level
// has been won, so the world's best equals that level's.
TEST_P(WonLevel, TheTotalIsCappedAtTheMaximumScore) {
  Progression* progression = Boot();
  const std::int32_t stored = progression->RecordWonLevel(Move(), 1, GetParam().total, 4, 3, {BlorinShape::Sphere});
  EXPECT_EQ(stored, GetParam().stored);
  EXPECT_EQ(progression->GetLevelBestScore(Move(), 1), GetParam().stored);
  EXPECT_EQ(progression->GetWorldBestScore(Move()), GetParam().stored);
  EXPECT_TRUE(FileHoldsCurrentRecord());
}

INSTANTIATE_TEST_SUITE_P(Totals, WonLevel,
                         ::testing::Values(CapCase{"Below", 1234, 1234}, CapCase{"Exactly", 9999, 9999},
                                           CapCase{"OneAbove", 10000, 9999}, CapCase{"FarAbove", 25000, 9999}),
                         [](const ::testing::TestParamInfo<CapCase>& info) { return info.param.name; });

TEST_F(LevelQueries, ACappedBestStaysAgainstALowerWin) {
  Progression* progression = Boot();
  progression->RecordWonLevel(Move(), 0, 30000, 4, 3, {});
  progression->RecordWonLevel(Move(), 0, 9000, 4, 3, {});
  EXPECT_EQ(progression->GetLevelBestScore(Move(), 0), 9999);
}

// The maximum is changed after Boot(), so the cap has to be read from the config at the time of
// the win.
TEST_F(LevelQueries, TheScoreConfigMaximumIsTheCap) {
  Progression* progression = Boot();
  progression->scoreConfig.maxScore = 500;
  EXPECT_EQ(progression->RecordWonLevel(Move(), 0, 800, 4, 3, {}), 500);
  EXPECT_EQ(progression->GetLevelBestScore(Move(), 0), 500);
}

TEST_F(LevelQueries, ScorePointValuesHaveTheirDesignDefaults) {
  const GameProgressionBlorinsWorld::ScoreConfig config;
  EXPECT_EQ(config.pointsPerBlorin, 50);
  EXPECT_EQ(config.pointsPerSeed, 10);
  EXPECT_EQ(config.pointsPerKilledVirus, 100);
  EXPECT_EQ(config.pointsPerPerfect, 1000);
  EXPECT_EQ(config.pointsPerExtraSecond, 1);
  EXPECT_EQ(config.maxScore, 9999);
  EXPECT_EQ(GameProgressionBlorinsWorld::kNumSeedsPerLevel, 3);
  EXPECT_EQ(GameProgressionBlorinsWorld::kNumBlorinsPerLevel, 4);
}

// Level 2 is won before level 0 and is still the answer, so the level's place in its world
// decides, not the time of the win.
TEST_F(LevelQueries, TheLastLevelPlayedFollowsTheWorldRecordsThenTheLevels) {
  Progression* progression = Boot();
  EXPECT_EQ(progression->GetLastLevelUnlocked(), "none");
  progression->UpdateLevelStatus(Move(), 2, 10, 2, 0);
  progression->UpdateLevelStatus(Move(), 0, 10, 2, 0);
  EXPECT_EQ(progression->GetLastLevelUnlocked(), "W:5_LVL:2");
  // A world without a record is not walked; once unlocked it comes after the starting world.
  progression->UpdateLevelStatus(Light(), 1, 10, 2, 0);
  EXPECT_EQ(progression->GetLastLevelUnlocked(), "W:5_LVL:2");
  progression->UnlockWorld(Light());
  EXPECT_EQ(progression->GetLastLevelUnlocked(), "W:0_LVL:1");
}

// Played means that a record exists. The wins here rescue one each, too few for LevelWasCompleted,
// and still satisfy both world queries.
TEST_F(LevelQueries, AllLevelsPlayedAskForARecordOfEveryLevel) {
  Progression* progression = Boot();
  EXPECT_FALSE(progression->AreAllLevelsOfWorldPlayed(*move_));
  // The last level is held back so that the query is seen to stay false with exactly one record
  // lacking.
  const auto last = static_cast<std::int32_t>(move_->worldBase->levels.size()) - 1;
  for (std::int32_t level = 0; level < last; ++level) progression->UpdateLevelStatus(Move(), level, 1, 1, 0);
  EXPECT_FALSE(progression->AreAllLevelsOfWorldPlayed(*move_));
  progression->UpdateLevelStatus(Move(), last, 1, 1, 0);
  EXPECT_TRUE(progression->AreAllLevelsOfWorldPlayed(*move_));
  EXPECT_FALSE(progression->AreAllWorldsCompleted());
  const auto light = static_cast<std::int32_t>(Light().levels.size());
  for (std::int32_t level = 0; level < light; ++level) progression->UpdateLevelStatus(Light(), level, 1, 1, 0);
  EXPECT_TRUE(progression->AreAllWorldsCompleted());
  // With no worlds there is none left unfinished, so the answer is true.
  progression->_allWorlds.clear();
  EXPECT_TRUE(progression->AreAllWorldsCompleted());
}

}  // namespace
}  // namespace progression_test
