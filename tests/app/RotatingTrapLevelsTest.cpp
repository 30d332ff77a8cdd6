#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "progress/SavePassPhrase.h"
#include "tests/support/EnvironmentGuard.h"

using namespace blorins;

namespace {

// The rotating-trap demo levels, and the piston row and gyro platform that the rotary dial also
// turns: each is lost when nobody plays it and won with its input script, which drives the trap
// through its widget (the rotary dial, the shake) or, for the tilt rotator that no widget drives,
// its development key.
const char* const kLevels[] = {"Traps_09", "Traps_10", "Traps_11", "Move_11", "Move_12"};

class RotatingTrapLevelsTest : public testing::TestWithParam<const char*> {
 protected:
  RotatingTrapLevelsTest() { ::setenv(::Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable, "rotating-levels", 1); }
  ~RotatingTrapLevelsTest() override {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  // The runner's result line, its exit code checked. Each run starts a new game in a data folder
  // of its own: the scripts are written for the first meeting with the level's tutorial card.
  std::string Play(const std::string& input) {
    const std::string data = (folder_ / ("data" + std::to_string(++runs_))).string();
    std::vector<std::string> args = {"play", GetParam(), "--data-dir", data};
    if (!input.empty()) {
      args.push_back("--input");
      args.push_back(input);
    }
    std::ostringstream out, err;
    EXPECT_EQ(RunnerMain(args, out, err), kExitOk) << out.str() << err.str();
    err_ = err.str();
    const std::string text = out.str();
    const size_t result = text.rfind("\nresult: ");
    return result == std::string::npos ? text : text.substr(result + 1, text.find('\n', result + 1) - result - 1);
  }
  std::string Script(const std::string& name, const std::string& lines) {
    const auto path = folder_ / name;
    std::ofstream(path) << lines;
    return path.string();
  }

  EnvironmentGuard passPhraseGuard_{::Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable};
  std::filesystem::path folder_ = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "blorins-rotating-XXXXXX").string();
    return std::filesystem::path(::mkdtemp(pattern.data()));
  }();
  std::string err_;
  int runs_ = 0;
};

TEST_P(RotatingTrapLevelsTest, LostWithoutThePlayerAndWonWithTheScript) {
  EXPECT_EQ(Play("").rfind("result: lost rescued=0/4", 0), 0u);
  const std::string script = std::string(BLORINS_SOURCE_DIR) + "/content/input/" + GetParam() + ".txt";
  EXPECT_EQ(Play(script).rfind("result: won rescued=4/4 dead=0", 0), 0u) << err_;
  EXPECT_EQ(err_, "");
}

INSTANTIATE_TEST_SUITE_P(RotatingTrapDemoLevels, RotatingTrapLevelsTest, testing::ValuesIn(kLevels),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

class TiltRotatorLevelTest : public RotatingTrapLevelsTest {};

// Only the tilt rotator's own keys drive it: the level's fake tap controller, on key 1, left with
// its object on the first frame, and the other development key turns the gate the wrong way, into
// the floor it stands on, where the rotator's limits keep it.
TEST_P(TiltRotatorLevelTest, OnlyKeyOOpensTheGate) {
  EXPECT_EQ(Play(Script("fake.txt", "250 key 49 down\n251 key 49 up\n")).rfind("result: lost", 0), 0u);
  EXPECT_EQ(Play(Script("p.txt", "250 key 112 down\n251 key 112 up\n")).rfind("result: lost", 0), 0u);
  EXPECT_EQ(Play(Script("late.txt", "250 key 112 down\n251 key 112 up\n300 key 111 down\n301 key 111 up\n"))
                .rfind("result: won", 0),
            0u);
}

INSTANTIATE_TEST_SUITE_P(TiltRotator, TiltRotatorLevelTest, testing::Values("Traps_11"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
