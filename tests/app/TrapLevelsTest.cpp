#include "tests/support/TempFolder.h"
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "progress/SavePassPhrase.h"
#include "tests/support/EnvironmentGuard.h"

using namespace blorins;

namespace {

struct TrapLevel {
  const char* level;
  int creatures;
  // The input effects and their sounds the player's input launches, on top of the level's own.
  int inputEffects;
  // The runner's line for the player's first input; none for a held tilt, which the runner does
  // not report.
  const char* input;
};

// The trap demo levels: each is lost when nobody plays it and won with its input script.
const TrapLevel kLevels[] = {
    {"Traps_01", 4, 1, "tap on control 0"},
    {"Traps_02", 4, 1, "tap on control 0"},
    {"Traps_03", 4, 1, "tap on control 0"},
    {"Traps_04", 4, 1, "spin on control 0"},
    {"Traps_05", 4, 1, "tap on control 0"},
    {"Traps_06", 4, 1, "shake of the device"},
    {"Traps_07", 4, 1, "swipe on control 0 to 1"},
    {"Traps_08", 4, 1, "spin on control 0"},
    {"Traps_12", 4, 1, "tap on control 0"},
    {"Traps_13", 4, 1, nullptr},
};

struct LevelRun {
  int code = -1;
  std::string out, err;
  std::string Last() const {
    const size_t save = out.rfind("\nsave: ");
    const std::string body = save == std::string::npos ? out : out.substr(0, save);
    return body.substr(body.rfind('\n') + 1);
  }
  // The sfx and effects counts of the run's summary.
  bool Counts(int& sfx, int& effects) const {
    std::smatch m;
    if (!std::regex_search(out, m, std::regex(R"(sound: music=\S+ sfx=(\d+) effects=(\d+))"))) return false;
    sfx = std::stoi(m[1]);
    effects = std::stoi(m[2]);
    return true;
  }
};

class TrapLevelsTest : public testing::TestWithParam<TrapLevel> {
 protected:
  TrapLevelsTest() { ::setenv(::Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable, "trap-levels", 1); }
  ~TrapLevelsTest() override {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  // Each run starts a new game in a data folder of its own: the scripts are written for the first
  // meeting with the level's tutorial card.
  LevelRun Play(bool withInput) {
    const std::string data = (folder_ / (withInput ? "played" : "idle")).string();
    std::vector<std::string> args = {"play", GetParam().level, "--data-dir", data};
    if (withInput) {
      args.push_back("--input");
      args.push_back(std::string(BLORINS_SOURCE_DIR) + "/content/input/" + GetParam().level + ".txt");
    }
    std::ostringstream out, err;
    LevelRun run;
    run.code = RunnerMain(args, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
  }

  EnvironmentGuard passPhraseGuard_{::Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable};
  std::filesystem::path folder_ = [] {
    return testsupport::NewTempFolder("blorins-traps");
  }();
};

TEST_P(TrapLevelsTest, LostWithoutThePlayerAndWonWithTheScript) {
  const TrapLevel& level = GetParam();
  const std::string all = std::to_string(level.creatures);
  LevelRun idle = Play(false);
  ASSERT_EQ(idle.code, kExitOk) << idle.out << idle.err;
  EXPECT_EQ(idle.Last().rfind("result: lost rescued=0/" + all, 0), 0u) << idle.out;
  int idleSfx = 0, idleEffects = 0;
  ASSERT_TRUE(idle.Counts(idleSfx, idleEffects)) << idle.out;

  LevelRun played = Play(true);
  ASSERT_EQ(played.code, kExitOk) << played.out << played.err;
  if (level.input) {
    EXPECT_NE(played.out.find(level.input), std::string::npos) << played.out;
  }
  EXPECT_EQ(played.Last().rfind("result: won rescued=" + all + "/" + all, 0), 0u) << played.out;
  // The tap launched the trap's input effect with its sound.
  int sfx = 0, effects = 0;
  ASSERT_TRUE(played.Counts(sfx, effects)) << played.out;
  EXPECT_GE(effects, level.inputEffects) << played.out;
  EXPECT_GE(sfx, level.inputEffects) << played.out;
  // Every trap effect the level had running was ended with it: nothing reports a leak or a
  // missing effect.
  EXPECT_EQ(played.err.find("not found"), std::string::npos) << played.err;
  EXPECT_EQ(played.err.find("has no input effect"), std::string::npos) << played.err;
}

INSTANTIATE_TEST_SUITE_P(TrapDemoLevels, TrapLevelsTest, testing::ValuesIn(kLevels),
                         [](const testing::TestParamInfo<TrapLevel>& info) { return std::string(info.param.level); });

}  // namespace
