/*
 * Plays each level in two separate tests, one idle and one with the level's script, and looks for
 * the expected control and result lines in the output. The control line must be missing from the
 * idle run and present in the scripted one, which ties the win to the input.
 */
#include "tests/support/TempFolder.h"
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "progress/SavePassPhrase.h"
#include "tests/support/EnvironmentGuard.h"

using namespace blorins;

namespace {

// A demo level that the player must drive: its content script wins it and nobody at the
// controls loses it.
struct TrapLevel {
  const char* level;
  // What the script does to the level's control, as the runner reports it.
  const char* input;
  // Both results are cut off after the rescue count, so the dead and the score are not compared.
  const char* lost;
  const char* won;
};

class MoverLevelsTest : public testing::TestWithParam<TrapLevel> {
 protected:
  MoverLevelsTest() {
    // The fixture is built anew for each test, so the idle and the played test never share a
    // folder.
    folder_ = testsupport::NewTempFolder("blorins-movers");
    ::setenv(::Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable, "movers-pass", 1);
  }
  ~MoverLevelsTest() override {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  // The runner's output of the level, with the level's content script when asked.
  std::string Play(bool withScript, const std::string& run) {
    // The run's name becomes a subfolder of its own, where the test later looks for the save.
    std::vector<std::string> args = {"play", GetParam().level, "--data-dir", (folder_ / run).string()};
    if (withScript) {
      args.push_back("--input");
      args.push_back(std::string(BLORINS_SOURCE_DIR) + "/content/input/" + GetParam().level + ".txt");
    }
    std::ostringstream out, err;
    EXPECT_EQ(RunnerMain(args, out, err), kExitOk) << out.str() << err.str();
    // Standard error must stay empty, so a mere warning about the script fails the test too.
    EXPECT_EQ(err.str(), "");
    return out.str();
  }

  EnvironmentGuard passPhraseGuard_{::Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable};
  std::filesystem::path folder_;
};

TEST_P(MoverLevelsTest, NobodyAtTheControlsLosesTheLevel) {
  const std::string out = Play(false, "idle");
  EXPECT_NE(out.find(GetParam().lost), std::string::npos) << out;
  // If the idle run showed this line, finding it in the played run would prove nothing about the
  // script.
  EXPECT_EQ(out.find(GetParam().input), std::string::npos) << out;
}

TEST_P(MoverLevelsTest, TheContentScriptWinsTheLevel) {
  const std::string out = Play(true, "played");
  EXPECT_NE(out.find(GetParam().input), std::string::npos) << out;
  EXPECT_NE(out.find(GetParam().won), std::string::npos) << out;
  // The winning run must also have left its save in the folder it was given.
  EXPECT_TRUE(std::filesystem::exists(folder_ / "played" / "save.dat"));
}

INSTANTIATE_TEST_SUITE_P(
    DemoLevels, MoverLevelsTest,
    testing::Values(TrapLevel{"Move_06", ": tap on control 0\n", "result: lost rescued=0/4", "result: won rescued=4/4"},
                    TrapLevel{"Move_07", ": swipe on control 0 to 1\n", "result: lost rescued=0/4",
                              "result: won rescued=4/4"},
                    TrapLevel{"Move_08", ": tap on control 0\n", "result: lost rescued=0/4", "result: won rescued=4/4"}),
    [](const testing::TestParamInfo<TrapLevel>& info) { return std::string(info.param.level); });

}  // namespace
