#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "progress/SaveDataBlorinsWorld.h"
#include "progress/SaveFileCodec.h"
#include "progress/SavePassPhrase.h"
#include "tests/support/EnvironmentGuard.h"
#include "tests/support/RunnerRun.h"

namespace {

using Record = ::Tolvan::Blorins::BlorinsWorld::SaveData::V0::SaveDataBlorinsWorld;

constexpr const char* kPass = "items-play";
constexpr int kItemsWorld = 2;

struct PlayRun : testsupport::RunnerRun {
  std::optional<Record> save;
};

// The item world's levels played by the runner; the save it writes is read back.
class ItemsPlayTest : public ::testing::Test {
 protected:
  ItemsPlayTest() { ::setenv(Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable, kPass, 1); }

  static PlayRun Play(const std::string& level) {
    PlayRun run;
    static_cast<testsupport::RunnerRun&>(run) =
        testsupport::RunRunner({"play", level}, "blorins-items", [&run](const std::filesystem::path& folder) {
          std::ifstream file(folder / "save.dat", std::ios::binary);
          const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
          auto decoded = ::Tolvan::SaveData::SaveFileCodec(kPass).Decode<Record>(bytes);
          if (decoded.report.Loaded()) run.save = *decoded.record;
        });
    return run;
  }

  EnvironmentGuard passPhrase_{Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable};
};

// Three seeds on the way: each is told when it shows, is caught and is used up; the seeds come
// home with their carriers, count in the score and in the level's record, and their total opens
// the next world.
TEST_F(ItemsPlayTest, SeedsAreCountedIntoTheScoreAndTheLevelRecord) {
  PlayRun run = Play("Items_01");
  ASSERT_EQ(run.code, blorins::kExitOk) << run.out;
  for (int i = 0; i < 3; ++i) {
    const std::string spawner = "SeedSpawner" + std::to_string(i) + " (seed)";
    EXPECT_EQ(run.With(": item spawned " + spawner).size(), 1u) << run.out;
    EXPECT_EQ(run.With(": item caught " + spawner + " by ").size(), 1u) << run.out;
    EXPECT_EQ(run.With(": item used " + spawner).size(), 1u) << run.out;
  }
  EXPECT_EQ(run.With(": seed rescued (3 rescued)").size(), 1u) << run.out;
  EXPECT_EQ(run.With(": item caught ExtraTimeSpawner (extra time)").size(), 1u) << run.out;
  EXPECT_EQ(run.With(": extra time +10.00 s").size(), 1u) << run.out;
  EXPECT_EQ(run.With("score parts: blorins=200 seeds=30 killedViruses=0 perfect=1000 ").size(), 1u) << run.out;
  EXPECT_EQ(run.With("seeds: rescued=3/3 in save=3 unlockable=Garden").size(), 1u) << run.out;
  EXPECT_EQ(run.With("result: won rescued=4/4 dead=0 ").size(), 1u) << run.out;
  ASSERT_TRUE(run.save) << run.out;
  bool recorded = false;
  for (const auto& level : run.save->levelStatus)
    if (level.worldID == kItemsWorld && level.levelID == 0) {
      recorded = true;
      EXPECT_EQ(level.seeds, 3);
      EXPECT_EQ(level.blorins, 4);
    }
  EXPECT_TRUE(recorded) << run.save->ToJsonText();
}

// The pit level: the first creature takes the extra speed, each creature that finds the teleport
// is carried over, those that find it gone fall, and every fall is made good by an extra life.
TEST_F(ItemsPlayTest, TheTeleportAndTheExtraLivesBringEveryCreatureHome) {
  PlayRun run = Play("Items_02");
  ASSERT_EQ(run.code, blorins::kExitOk) << run.out;
  EXPECT_EQ(run.With(": item caught SpeedSpawner (extra speed) by ").size(), 1u) << run.out;
  const auto teleports = run.With(": item caught TeleportSpawner (teleport) by ");
  EXPECT_GE(teleports.size(), 2u) << run.out;
  EXPECT_EQ(run.With(": item used TeleportSpawner (teleport)").size(), teleports.size()) << run.out;
  const auto dead = run.With(": dead ");
  ASSERT_GE(dead.size(), 1u) << run.out;
  EXPECT_EQ(run.With(": extra life: ").size(), dead.size()) << run.out;
  EXPECT_EQ(run.With("result: won rescued=6/6 dead=0 ").size(), 1u) << run.out;
}

// The parasite level: the first creature out takes the parasite at the end of the spur, every
// creature it meets on its way back explodes, and its rescue uses the parasite up; half the
// creatures come home, just enough to win.
TEST_F(ItemsPlayTest, TheParasiteExplodesTheCreaturesItsCarrierMeets) {
  PlayRun run = Play("Items_05");
  ASSERT_EQ(run.code, blorins::kExitOk) << run.out;
  EXPECT_EQ(run.With(": item spawned ParasiteSpawner (parasite)").size(), 1u) << run.out;
  const auto caught = run.With(": item caught ParasiteSpawner (parasite) by ");
  ASSERT_EQ(caught.size(), 1u) << run.out;
  const std::string carrier = caught.front().substr(caught.front().rfind(' ') + 1);
  const auto exploded = run.With(": parasite on " + carrier + " explodes ");
  EXPECT_EQ(exploded.size(), 3u) << run.out;
  EXPECT_EQ(run.With(": dead ").size(), exploded.size()) << run.out;
  EXPECT_EQ(run.With(": rescued " + carrier + " ").size(), 1u) << run.out;
  EXPECT_EQ(run.With(": item used ParasiteSpawner (parasite)").size(), 1u) << run.out;
  // Each step of its road is told after the one before.
  const std::vector<std::string> road = {"item spawned ParasiteSpawner", "item caught ParasiteSpawner", "parasite on ",
                                         "rescued " + carrier + " ", "item used ParasiteSpawner"};
  std::vector<std::string> order;
  for (const auto& line : run.lines)
    for (const std::string& step : road)
      if (line.find(step) != std::string::npos && (order.empty() || order.back() != step)) order.push_back(step);
  EXPECT_EQ(order, road) << run.out;
  EXPECT_EQ(run.With("result: won rescued=3/6 dead=3 ").size(), 1u) << run.out;
}

// The hole level needs nobody: every creature drops through the hole in the high walk, its
// landing sends it down the exit walk, and all come home.
TEST_F(ItemsPlayTest, EveryCreatureDropsThroughTheHoleAndWalksHome) {
  PlayRun run = Play("Items_06");
  ASSERT_EQ(run.code, blorins::kExitOk) << run.out;
  EXPECT_EQ(run.With(": rescued ").size(), 6u) << run.out;
  EXPECT_TRUE(run.With(": dead ").empty()) << run.out;
  EXPECT_EQ(run.With("result: won rescued=6/6 dead=0 ").size(), 1u) << run.out;
}

}  // namespace
