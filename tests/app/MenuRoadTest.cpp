#include "tests/support/TempFolder.h"
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "progress/SaveDataBlorinsWorld.h"
#include "progress/SaveFileCodec.h"
#include "progress/SavePassPhrase.h"
#include "tests/support/EnvironmentGuard.h"

using namespace blorins;

namespace {

using Record = ::Tolvan::Blorins::BlorinsWorld::SaveData::V0::SaveDataBlorinsWorld;

// The player's whole road from the boot: the disclaimer, the intro and the welcome screen, the
// demo world's card, its first level, the loading screen's start button, the level to its
// result, and the score screen's menu button back to the world's level select, all from the input
// script kept in content/input.
TEST(MenuRoad, TheBootLeadsThroughTheMenusIntoTheFirstLevelWhichIsWonSavedAndLeftForTheMenu) {
  EnvironmentGuard passPhraseGuard(::Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable);
  ::setenv(::Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable, "road-pass", 1);
  const std::filesystem::path folder = testsupport::NewTempFolder("blorins-road");
  std::ostringstream out, err;
  const int code = RunnerMain({"run", "Boot", "--data-dir", folder.string(), "--frames", "1800", "--input",
                               std::string(BLORINS_SOURCE_DIR) + "/content/input/MenuRoad.txt"},
                              out, err);
  const std::string text = out.str();
  EXPECT_EQ(code, kExitOk) << err.str();
  // Every step of the road in order: the menus, the level's win, and the menu scene again, which
  // opens straight on the world's level select.
  size_t at = 0;
  for (const char* step : {"Intro -> Welcome", "Welcome -> Worlds", "Worlds -> Move", "WIN: Move_1",
                           "[FirstFrameDeltaCorrector] Correcting delta", "Worlds -> Move"}) {
    at = text.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << "\n" << text;
    at += std::string(step).size();
  }
  EXPECT_EQ(err.str().find("no UI element"), std::string::npos) << err.str();
  EXPECT_NE(text.find("in scene 'Menu'"), std::string::npos) << text;

  // The level was won: its record is in the save, all six creatures home.
  std::ifstream in(folder / "save.dat", std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto saved = ::Tolvan::SaveData::SaveFileCodec("road-pass").Decode<Record>(bytes);
  std::filesystem::remove_all(folder);
  ASSERT_TRUE(saved.report.Loaded()) << saved.report.detail;
  ASSERT_EQ(saved.record->levelStatus.size(), 1u);
  EXPECT_EQ(saved.record->levelStatus[0].levelID, 0);
  EXPECT_EQ(saved.record->levelStatus[0].blorins, 6);
}

}  // namespace
