#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "progress/SavePassPhrase.h"
#include "tests/support/EnvironmentGuard.h"
#include "tests/support/RunnerRun.h"

namespace {

using PlayRun = testsupport::RunnerRun;

// The virus world's levels played by the runner, each in a data folder of its own.
class VirusPlayTest : public ::testing::Test {
 protected:
  VirusPlayTest() { ::setenv(Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable, "virus-play", 1); }

  static PlayRun Play(const std::string& level, const std::string& seed = "0") {
    return testsupport::RunRunner({"play", level, "--seed", seed}, "blorins-virus");
  }
  // The level played with its content script.
  static PlayRun Replay(const std::string& level) {
    const std::string script = std::string(BLORINS_SOURCE_DIR) + "/content/input/" + level + ".txt";
    return testsupport::RunRunner({"play", level, "--seed", "0", "--input", script}, "blorins-virus");
  }

  EnvironmentGuard passPhrase_{Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable};
};

// A licker walks from the exit toward the start tube and eats every creature it meets: nothing in
// the level stops it.
TEST_F(VirusPlayTest, ALickerThatNothingStopsEatsTheCreaturesItMeets) {
  PlayRun run = Play("Virus_01");
  ASSERT_EQ(run.code, blorins::kExitOk) << run.out;
  EXPECT_EQ(run.With(": virus spawned VirusLicker").size(), 1u) << run.out;
  const auto eaten = run.With(": eaten ");
  EXPECT_EQ(eaten.size(), run.With(": dead ").size()) << run.out;
  EXPECT_GE(eaten.size(), 3u) << run.out;
  EXPECT_TRUE(run.With(": virus killed").empty()) << run.out;
  EXPECT_EQ(run.last().rfind("result: lost rescued=0/", 0), 0u) << run.out;
}

// The doorway kills every virus that walks through it; the spawner brings the next one 5 s later,
// and each killed virus is in the score.
TEST_F(VirusPlayTest, TheDoorwayKillsVirusesAndTheyCountInTheScore) {
  PlayRun run = Play("Virus_02");
  ASSERT_EQ(run.code, blorins::kExitOk) << run.out;
  const auto killed = run.With(": virus killed VirusLicker");
  ASSERT_GE(killed.size(), 2u) << run.out;
  EXPECT_EQ(run.With(": virus spawned VirusLicker").size(), killed.size() + 1) << run.out;
  const auto parts = run.With("score parts: ");
  ASSERT_EQ(parts.size(), 1u) << run.out;
  EXPECT_NE(parts.front().find("killedViruses=" + std::to_string(100 * killed.size()) + " "), std::string::npos)
      << run.out;
  EXPECT_EQ(run.last().rfind("result: won rescued=2/4 dead=2 ", 0), 0u) << run.out;
}

// The snot virus beside the corridor never moves and shoots the creatures crossing its line of fire.
TEST_F(VirusPlayTest, TheSnotVirusShootsTheCreaturesCrossingItsLineOfFire) {
  PlayRun run = Play("Virus_03");
  ASSERT_EQ(run.code, blorins::kExitOk) << run.out;
  EXPECT_EQ(run.With(": virus spawned VirusSnot").size(), 1u) << run.out;
  EXPECT_TRUE(run.With(": eaten ").empty()) << run.out;
  EXPECT_EQ(run.With(": dead ").size(), 4u) << run.out;
  EXPECT_EQ(run.last().rfind("result: lost rescued=0/", 0), 0u) << run.out;
}

// The mole hides from the first creature, which walks in at its other hole, and comes up in the hole
// that creature left: that hole counts no creature while the mole sits in it, so the next ones walk
// into its mouth.
TEST_F(VirusPlayTest, TheMoleHidesFromTheFirstCreatureAndEatsTheNextAtItsNewHole) {
  PlayRun run = Play("Virus_04");
  ASSERT_EQ(run.code, blorins::kExitOk) << run.out;
  EXPECT_EQ(run.With(": virus spawned VirusMole").size(), 1u) << run.out;
  const auto rescued = run.With(": rescued ");
  ASSERT_FALSE(rescued.empty()) << run.out;
  EXPECT_NE(rescued.front().find("(1 rescued)"), std::string::npos);
  EXPECT_EQ(run.With(": eaten ").size(), 4u) << run.out;
  EXPECT_EQ(run.last().rfind("result: lost rescued=1/6 dead=4 ", 0), 0u) << run.out;
}

// The arrow at the crossing points up the snot virus's lane, where the volume over the lane has
// every creature that walks in shot; nobody at the arrow loses the level. The content script turns
// the arrow to the exit once the first creature has walked in: that one alone dies.
TEST_F(VirusPlayTest, TheSnotVirusShootsEveryCreatureWalkingUpItsLane) {
  PlayRun idle = Play("Virus_05");
  ASSERT_EQ(idle.code, blorins::kExitOk) << idle.out;
  EXPECT_EQ(idle.With(": virus spawned VirusSnot").size(), 1u) << idle.out;
  EXPECT_TRUE(idle.With(": eaten ").empty()) << idle.out;
  EXPECT_TRUE(idle.With(": rescued ").empty()) << idle.out;
  EXPECT_EQ(idle.With(": dead ").size(), 4u) << idle.out;
  EXPECT_EQ(idle.last().rfind("result: lost rescued=0/6 dead=4 ", 0), 0u) << idle.out;

  PlayRun played = Replay("Virus_05");
  ASSERT_EQ(played.code, blorins::kExitOk) << played.out;
  EXPECT_EQ(played.With(": swipe on control 0 to 1").size(), 1u) << played.out;
  const auto dead = played.With(": dead ");
  ASSERT_EQ(dead.size(), 1u) << played.out;
  EXPECT_EQ(dead.front(), idle.With(": dead ").front()) << "the first creature dies as it does without the player";
  EXPECT_TRUE(played.With(": eaten ").empty()) << played.out;
  EXPECT_EQ(played.out.find("control has no widget on the screen"), std::string::npos) << played.out;
  EXPECT_EQ(played.last().rfind("result: won rescued=5/6 dead=1 ", 0), 0u) << played.out;
}

TEST_F(VirusPlayTest, ARunIsTheSameForTheSameSeed) {
  for (const char* level : {"Virus_01", "Virus_02", "Virus_03", "Virus_04", "Virus_05"}) {
    PlayRun first = Play(level, "5");
    PlayRun second = Play(level, "5");
    ASSERT_EQ(first.code, blorins::kExitOk) << first.out;
    EXPECT_EQ(first.lines, second.lines) << level;
  }
}

}  // namespace
