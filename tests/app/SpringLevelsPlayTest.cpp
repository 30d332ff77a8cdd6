#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "progress/SavePassPhrase.h"
#include "tests/support/EnvironmentGuard.h"
#include "tests/support/RunnerRun.h"
#include "tests/support/TempFolder.h"

namespace {

// The demo levels whose trap is a spring pulled on the slide widget: lost when nobody plays,
// won with the level's input script, which drags the slide down and lets it go.
class SpringLevelsPlayTest : public testing::TestWithParam<const char*> {
 protected:
  SpringLevelsPlayTest() { ::setenv(::Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable, "spring-levels", 1); }

  // The runner's result line. Each run starts a new game: the scripts are written for the first
  // meeting with the level's tutorial card.
  static std::string Result(const std::string& input) {
    std::vector<std::string> args = {"play", GetParam()};
    if (!input.empty()) {
      args.push_back("--input");
      args.push_back(input);
    }
    const testsupport::RunnerRun run = testsupport::RunRunner(args, "blorins-springs");
    EXPECT_EQ(run.code, blorins::kExitOk) << run.out;
    const auto results = run.With("result: ");
    return results.empty() ? run.out : results.back();
  }
  static std::string ContentScript() {
    return std::string(BLORINS_SOURCE_DIR) + "/content/input/" + GetParam() + ".txt";
  }

  EnvironmentGuard passPhraseGuard_{::Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable};
  testsupport::TempFolder folder_{"blorins-spring-scripts"};
};

TEST_P(SpringLevelsPlayTest, LostWithoutThePlayerAndWonWithTheScript) {
  EXPECT_EQ(Result("").rfind("result: lost rescued=0/4", 0), 0u);
  EXPECT_EQ(Result(ContentScript()).rfind("result: won rescued=4/4 dead=0", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(DemoLevels, SpringLevelsPlayTest, testing::Values("Move_09", "Move_10"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The spring launcher has a least compression (the bumper fires at any pull, at its lowest
// speed): the same drags pushed up the slide instead of down leave the launcher's spring below
// it, and letting go throws nobody.
class LauncherLevelPlayTest : public SpringLevelsPlayTest {};

TEST_P(LauncherLevelPlayTest, TheSlidePushedUpInsteadOfPulledDownThrowsNobody) {
  std::ifstream in(ContentScript());
  std::stringstream script;
  script << in.rdbuf();
  const auto pushedUp = folder_ / "up.txt";
  std::ofstream(pushedUp) << std::regex_replace(script.str(), std::regex(" 0 -150 "), " 0 150 ");
  EXPECT_EQ(Result(pushedUp.string()).rfind("result: lost rescued=0/4", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(DemoLevels, LauncherLevelPlayTest, testing::Values("Move_09"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
