/*
 * Plays each level twice through RunnerMain, first idle and then with its input script, and
 * compares the printed text. The idle run shows that the tapped lines are absent without input, so
 * finding them in the second run ties them to the script. Both runs of a test share one temporary
 * data folder, which the fixture removes at the end.
 */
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

struct ItemTapLevel {
  const char* level;
  // The runner's lines that only the player's taps bring about.
  std::vector<const char*> tapped;
  // Matched as a substring. The trailing space closes the last number, so `killedViruses=100 `
  // does not match 1000.
  const char* scoreParts;
};

// The power-up levels whose item does nothing until the player taps: each is lost when nobody
// plays it and won with its input script, which taps a creature or a virus on the screen.
const ItemTapLevel kLevels[] = {
    {"Items_03",
     {": item caught HammerSpawner (hammer) by BlorinAdultSphere", ": virus killed VirusLicker"},
     "score parts: blorins=300 seeds=0 killedViruses=100 "},
    {"Items_04",
     {": item used AntivirusSpawner (antivirus)", ": antivirus spent: stun 30.00 s"},
     "score parts: blorins=300 seeds=0 killedViruses=0 "},
};

class ItemTapLevelsTest : public testing::TestWithParam<ItemTapLevel> {
 protected:
  // Members are initialised before this body runs, so the guard is built while the variable still
  // has its earlier value.
  ItemTapLevelsTest() { ::setenv(::Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable, "item-taps", 1); }
  ~ItemTapLevelsTest() override {
    // The error_code overload keeps a failed clean-up from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  std::string Play(bool withInput) {
    std::vector<std::string> args = {"play", GetParam().level, "--data-dir", folder_.string()};
    if (withInput) {
      args.push_back("--input");
      args.push_back(std::string(BLORINS_SOURCE_DIR) + "/content/input/" + GetParam().level + ".txt");
    }
    std::ostringstream out, err;
    // EXPECT, because a fatal assertion needs a function that returns void. After a failure the
    // caller still gets what was printed.
    EXPECT_EQ(RunnerMain(args, out, err), kExitOk) << out.str() << err.str();
    EXPECT_EQ(err.str().find("warning"), std::string::npos) << err.str();
    return out.str();
  }

  EnvironmentGuard passPhraseGuard_{::Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable};
  std::filesystem::path folder_ = [] {
    // mkdtemp overwrites the X's in place, so it needs a string it can change.
    std::string pattern = (std::filesystem::temp_directory_path() / "blorins-item-taps-XXXXXX").string();
    return std::filesystem::path(::mkdtemp(pattern.data()));
  }();
};

TEST_P(ItemTapLevelsTest, LostWithoutThePlayerAndWonWithTheTaps) {
  const ItemTapLevel& level = GetParam();
  const std::string idle = Play(false);
  // The leading newline pins the match to the start of a line.
  EXPECT_NE(idle.find("\nresult: lost rescued=0/6 dead=4 "), std::string::npos) << idle;
  for (const char* line : level.tapped) EXPECT_EQ(idle.find(line), std::string::npos) << line << "\n" << idle;

  const std::string played = Play(true);
  for (const char* line : level.tapped) EXPECT_NE(played.find(line), std::string::npos) << line << "\n" << played;
  EXPECT_NE(played.find(level.scoreParts), std::string::npos) << played;
  EXPECT_NE(played.find("\nresult: won rescued=6/6 dead=0 "), std::string::npos) << played;
  EXPECT_EQ(played.find(": eaten "), std::string::npos) << "nobody is eaten once the licker is dealt with\n" << played;
}

INSTANTIATE_TEST_SUITE_P(PowerUpLevels, ItemTapLevelsTest, testing::ValuesIn(kLevels),
                         [](const testing::TestParamInfo<ItemTapLevel>& info) { return std::string(info.param.level); });

}  // namespace
