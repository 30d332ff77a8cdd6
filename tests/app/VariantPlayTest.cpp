#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "progress/SavePassPhrase.h"
#include "tests/support/EnvironmentGuard.h"
#include "tests/support/RunnerRun.h"

namespace variantstest {
namespace {

using PlayRun = testsupport::RunnerRun;

// The variant demo levels played by the runner, each in a data folder of its own.
class VariantPlayTest : public ::testing::Test {
 protected:
  VariantPlayTest() { ::setenv(Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable, "variant-play", 1); }

  static PlayRun Play(const std::string& level, const std::string& input = "") {
    std::vector<std::string> args = {"play", level};
    if (!input.empty()) {
      args.push_back("--input");
      args.push_back(std::string(BLORINS_SOURCE_DIR) + "/content/input/" + input);
    }
    return testsupport::RunRunner(args, "blorins-variant");
  }

  EnvironmentGuard passPhrase_{Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable};
};

// The result line counts every creature the level supplied, refills too, so it is never below the
// rescues.
TEST_F(VariantPlayTest, TheEndlessLevelRefillsAndIsWonWhenTheTimerRunsOut) {
  PlayRun run = Play("Endless_01");
  ASSERT_EQ(run.code, blorins::kExitOk) << run.out;
  const size_t refills = run.With(": endless refill: 4 new creatures").size();
  EXPECT_GE(refills, 1u) << run.out;
  EXPECT_EQ(run.With(": level up 0").size(), 1u) << run.out;
  const size_t rescued = run.With(": rescued ").size();
  EXPECT_GT(rescued, 4u) << run.out;
  EXPECT_EQ(run.With(": level up ").size(), rescued + 1) << run.out;
  EXPECT_EQ(run.With("substate TimeOutSubstate").size(), 1u) << run.out;
  const size_t total = 4 + 4 * refills;
  EXPECT_LE(rescued, total);
  EXPECT_EQ(run.last().rfind("result: won rescued=" + std::to_string(rescued) + "/" + std::to_string(total) + " ", 0),
            0u)
      << run.out;
}

// The level-ups bring the scene's seed and extra time out; the extra time adds its setting's duration.
TEST_F(VariantPlayTest, TheEndlessLevelsItemsComeWithItsLevelUps) {
  PlayRun run = Play("Endless_01");
  ASSERT_EQ(run.code, blorins::kExitOk) << run.out;
  EXPECT_GE(run.With(": item spawned SeedSpawner (seed)").size(), 2u) << run.out;
  EXPECT_GE(run.With(": seed rescued").size(), 1u) << run.out;
  const auto extraTimes = run.With(": item spawned ExtraTimeSpawner (extra time)");
  EXPECT_GE(extraTimes.size(), 2u) << run.out;
  EXPECT_EQ(run.With(": extra time +").size(), run.With(": extra time +5.00 s").size()) << run.out;
  EXPECT_GE(run.With(": extra time +5.00 s").size(), 1u) << run.out;
}

TEST_F(VariantPlayTest, TheRotatingLevelTurnsOnlyWhenThePlayerSwipes) {
  PlayRun idle = Play("Rotating_01");
  ASSERT_EQ(idle.code, blorins::kExitOk) << idle.out;
  EXPECT_TRUE(idle.With(": camera turned").empty()) << idle.out;
  EXPECT_EQ(idle.last().rfind("result: won ", 0), 0u) << idle.out;

  PlayRun swiped = Play("Rotating_01", "Rotating_01.txt");
  ASSERT_EQ(swiped.code, blorins::kExitOk) << swiped.out;
  const auto turns = swiped.With(": camera turned: azimuth ");
  ASSERT_EQ(turns.size(), 2u) << swiped.out;
  EXPECT_NE(turns[0].find("azimuth 55.0"), std::string::npos) << turns[0];
  EXPECT_NE(turns[1].find("azimuth -125.0"), std::string::npos) << turns[1];
  EXPECT_EQ(swiped.last().rfind("result: won ", 0), 0u) << swiped.out;
}

TEST_F(VariantPlayTest, TheRunnerLevelPrintsEachCheckpointOnce) {
  PlayRun run = Play("Runner_01");
  ASSERT_EQ(run.code, blorins::kExitOk) << run.out;
  const auto first = run.With(": checkpoint Checkpoint1 reached by ");
  const auto second = run.With(": checkpoint Checkpoint2 reached by ");
  ASSERT_EQ(first.size(), 1u) << run.out;
  ASSERT_EQ(second.size(), 1u) << run.out;
  EXPECT_LT(std::find(run.lines.begin(), run.lines.end(), first[0]),
            std::find(run.lines.begin(), run.lines.end(), second[0]));
  EXPECT_EQ(run.last().rfind("result: won ", 0), 0u) << run.out;
}

}  // namespace
}  // namespace variantstest
