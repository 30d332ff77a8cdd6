/*
 * Plays the Light levels through the runner, idle or with a script, and compares the start of the
 * closing result line. A second test plays nothing: it scans the world files as text for their
 * level lists and checks each named scene file for the shared UI pieces. Both take the content
 * from the source tree.
 */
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
  // Compared from the first character of the last output line. The lost results stop before
  // `dead=`, so the number of dead is left open for them.
  const char* result;
};

// Light_03 and Light_04 stand here twice, so that the same level is seen lost without its script
// and won with it.
const LightRun kRuns[] = {
    {"Light_01", "", "result: won rescued=6/6 dead=0 "},
    {"Light_02", "", "result: won rescued=8/8 dead=0 "},
    {"Light_03", "", "result: lost rescued=0/4 "},
    {"Light_03", "Light_03.txt", "result: won rescued=4/4 dead=0 "},
    {"Light_04", "", "result: lost rescued=0/4 "},
    {"Light_04", "Light_04.txt", "result: won rescued=4/4 dead=0 "},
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
  // rfind with position 0 can match only at the start, which makes this a starts-with test.
  EXPECT_EQ(played.last().rfind(run.result, 0), 0u) << played.out;
  // A script has to land exactly one tap, and an idle run none, so a win cannot come from a script
  // whose tap went missing.
  EXPECT_EQ(played.With(": tap on control 0").size(), *run.input ? 1u : 0u) << played.out;
  EXPECT_EQ(played.out.find("control has no widget on the screen"), std::string::npos) << played.out;
}

INSTANTIATE_TEST_SUITE_P(DemoLevels, LightWorldTest, testing::ValuesIn(kRuns),
                         [](const testing::TestParamInfo<LightRun>& info) {
                           // Test names within a suite must be unique: Light_03 gives `Light_03`
                           // and `Light_03_Replay`.
                           std::string name = info.param.level;
                           if (*info.param.input) name += "_Replay";
                           return name;
                         });

// Every level a world lists has its scene with the level UI: a player who picks it gets a level,
// not a load error.
TEST(WorldLevelsTest, EveryListedLevelHasItsSceneWithTheLevelUI) {
  // The capture runs to the first `]`, so it takes a flat list of names and would cut a nested
  // array short.
  const std::regex levels(R"re("levels"\s*:\s*\[([^\]]*)\])re");
  const std::regex name(R"re("([^"]+)")re");
  int worlds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kContent / "worlds")) {
    std::ifstream in(entry.path());
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::smatch list;
    // A file without a level list is passed over and not counted; an empty list still counts as a
    // world.
    if (!std::regex_search(text, list, levels)) continue;
    ++worlds;
    // The regex iterator keeps pointing into this string, so it must outlive the loop.
    const std::string names = list[1];
    for (std::sregex_iterator it(names.begin(), names.end(), name), end; it != end; ++it) {
      const std::filesystem::path scene = kContent / "scenes" / ((*it)[1].str() + ".json");
      EXPECT_TRUE(std::filesystem::exists(scene)) << entry.path().filename() << " lists " << (*it)[1];
      // The level UI every level carries: without a piece, a player misses its buttons, clock,
      // display, cards or widgets in that level only.
      std::ifstream sceneIn(scene);
      // A missing scene reads as empty text, so the checks below fail for each piece as well and
      // the loop goes on to the next level.
      const std::string sceneText{std::istreambuf_iterator<char>(sceneIn), std::istreambuf_iterator<char>()};
      for (const char* piece : {"templates/ui_end_buttons.json", "templates/ui_game_buttons.json",
                                "templates/ui_hud.json", "templates/ui_tutorials.json",
                                "templates/ui_game_time.json", "\"SP_UI_DeviceFeedback\"", "\"EventSystem\"",
                                "\"TouchScreen\"", "\"TrapControls\""})
        EXPECT_NE(sceneText.find(piece), std::string::npos) << scene.filename() << " has no " << piece;
    }
  }
  // Without this, a folder in which no file matched would pass with nothing checked.
  EXPECT_GT(worlds, 0);
}

}  // namespace
