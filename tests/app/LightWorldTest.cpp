#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "progress/SavePassPhrase.h"
#include "tests/support/EnvironmentGuard.h"
#include "tests/support/RunnerRun.h"

namespace {

const std::filesystem::path kContent = std::filesystem::path(BLORINS_SOURCE_DIR) / "content";

// A run of one of the Light world's levels, with its content script or without.
struct LightRun {
  const char* level;
  const char* input;  // under content/input, or empty
  const char* result;
};

const LightRun kRuns[] = {
    {"Light_01", "", "result: won rescued=6/6 dead=0 "},
    {"Light_02", "", "result: won rescued=8/8 dead=0 "},
    {"Light_03", "", "result: lost rescued=0/4 "},
    {"Light_03", "Light_03.txt", "result: won rescued=4/4 dead=0 "},
};

class LightWorldTest : public testing::TestWithParam<LightRun> {
 protected:
  LightWorldTest() { ::setenv(Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable, "light-world", 1); }

  EnvironmentGuard passPhrase_{Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable};
};

TEST_P(LightWorldTest, TheLevelEndsAsItsPlayerLeavesIt) {
  const LightRun& run = GetParam();
  std::vector<std::string> args = {"play", run.level};
  if (*run.input) {
    args.push_back("--input");
    args.push_back((kContent / "input" / run.input).string());
  }
  const testsupport::RunnerRun played = testsupport::RunRunner(args, "blorins-light");
  ASSERT_EQ(played.code, blorins::kExitOk) << played.out;
  EXPECT_EQ(played.last().rfind(run.result, 0), 0u) << played.out;
  EXPECT_EQ(played.With(": tap on control 0").size(), *run.input ? 1u : 0u) << played.out;
  EXPECT_EQ(played.out.find("control has no widget on the screen"), std::string::npos) << played.out;
}

INSTANTIATE_TEST_SUITE_P(DemoLevels, LightWorldTest, testing::ValuesIn(kRuns),
                         [](const testing::TestParamInfo<LightRun>& info) {
                           std::string name = info.param.level;
                           if (*info.param.input) name += "_Replay";
                           return name;
                         });

// Every level a world lists has its scene: a player who picks it gets a level, not a load error.
TEST(WorldLevelsTest, EveryListedLevelHasItsScene) {
  const std::regex levels(R"re("levels"\s*:\s*\[([^\]]*)\])re");
  const std::regex name(R"re("([^"]+)")re");
  int worlds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kContent / "worlds")) {
    std::ifstream in(entry.path());
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::smatch list;
    if (!std::regex_search(text, list, levels)) continue;
    ++worlds;
    const std::string names = list[1];
    for (std::sregex_iterator it(names.begin(), names.end(), name), end; it != end; ++it)
      EXPECT_TRUE(std::filesystem::exists(kContent / "scenes" / ((*it)[1].str() + ".json")))
          << entry.path().filename() << " lists " << (*it)[1];
  }
  EXPECT_GT(worlds, 0);
}

}  // namespace
