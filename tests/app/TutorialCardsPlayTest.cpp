#include "tests/support/TempFolder.h"
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "progress/SaveDataBlorinsWorld.h"
#include "progress/SaveFileCodec.h"
#include "progress/SavePassPhrase.h"
#include "tests/support/EnvironmentGuard.h"
#include "tests/support/SaveFixtures.h"

using namespace blorins;

namespace {

using Record = ::Tolvan::Blorins::BlorinsWorld::SaveData::V0::SaveDataBlorinsWorld;

constexpr const char* kPass = "tutorial-cards";

struct CardRun {
  int code = -1;
  std::string out, err;
  bool Has(const std::string& text) const { return out.find(text) != std::string::npos; }
};

// Runs of Move_02, whose door is a tap control, in one data folder: the player's progress carries
// from one run to the next.
class TutorialCardsPlayTest : public testing::Test {
 protected:
  TutorialCardsPlayTest() { ::setenv(::Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable, kPass, 1); }
  ~TutorialCardsPlayTest() override {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  CardRun Play(std::vector<std::string> extra) {
    std::vector<std::string> args = {"play", "Move_02", "--data-dir", (folder_ / "data").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::ostringstream out, err;
    CardRun run;
    run.code = RunnerMain(args, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
  }
  static std::vector<std::string> Script(const std::string& name) {
    return {"--input", std::string(BLORINS_SOURCE_DIR) + "/content/input/" + name};
  }
  std::vector<std::string> OwnScript(const std::string& text) {
    const auto path = folder_ / "script.txt";
    std::ofstream(path) << text;
    return {"--input", path.string()};
  }
  std::vector<bool> SavedFlags() {
    const auto saved = ::Tolvan::SaveData::SaveFileCodec(kPass).Decode<Record>(testsupport::ReadBytes(folder_ / "data" / "save.dat"));
    if (!saved.report.Loaded()) return {};
    const auto& flags = saved.record->userStats.inGameTutorialStatus;
    return std::vector<bool>(flags.begin(), flags.end());
  }

  EnvironmentGuard passPhraseGuard_{::Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable};
  std::filesystem::path folder_ = testsupport::NewTempFolder("blorins-cards");
};

TEST_F(TutorialCardsPlayTest, TheScriptClosesTheCardOnceAndTheNextRunHasNone) {
  const CardRun first = Play(Script("Move_02.txt"));
  ASSERT_EQ(first.code, kExitOk) << first.out << first.err;
  EXPECT_TRUE(first.Has("frame 119 t=4.03 s: tutorial card BlockCard(Clone)\n")) << first.out;
  EXPECT_FALSE(first.Has("with nobody at the level")) << "the script pressed the exit";
  EXPECT_TRUE(first.Has("frame 271 t=7.03 s: substate PlayingSubstate\n")) << first.out;
  EXPECT_TRUE(first.Has("result: won rescued=4/4 dead=0 ")) << first.out;
  EXPECT_EQ(first.err.find("no UI element"), std::string::npos) << first.err;
  EXPECT_EQ(SavedFlags(), (std::vector<bool>{true, false, false, false, false, false, false, false, false}));

  // The card was seen: the countdown runs through, 62 frames sooner.
  const CardRun second = Play({});
  ASSERT_EQ(second.code, kExitOk) << second.out << second.err;
  EXPECT_FALSE(second.Has("tutorial card")) << second.out;
  EXPECT_TRUE(second.Has("frame 209 t=7.03 s: substate PlayingSubstate\n")) << second.out;
  EXPECT_TRUE(second.Has("result: lost rescued=0/4 ")) << second.out;
}

TEST_F(TutorialCardsPlayTest, WithNobodyAtTheLevelTheRunnerClosesTheCard) {
  const CardRun run = Play({});
  ASSERT_EQ(run.code, kExitOk) << run.out << run.err;
  EXPECT_TRUE(run.Has("frame 119 t=4.03 s: tutorial card BlockCard(Clone)\n")) << run.out;
  // Its exit answers 1.5 s of real time after the card shows.
  EXPECT_TRUE(run.Has("frame 165 t=4.07 s: press on the tutorial card's exit, with nobody at the level\n")) << run.out;
  EXPECT_TRUE(run.Has("result: lost rescued=0/4 ")) << run.out;
  EXPECT_EQ(SavedFlags()[0], true);
}

// A script that never closes the card: the game stays held, and the tap on the door under the
// darkened screen never reaches it.
TEST_F(TutorialCardsPlayTest, ACardLeftOpenHoldsTheLevel) {
  std::vector<std::string> args = OwnScript("262 tap 0\n");
  args.insert(args.end(), {"--frames", "1200"});
  const CardRun run = Play(args);
  EXPECT_EQ(run.code, kExitFramesRanOut) << run.out << run.err;
  EXPECT_TRUE(run.Has("tutorial card BlockCard(Clone)")) << run.out;
  EXPECT_TRUE(run.Has("tap on control 0")) << run.out;
  EXPECT_FALSE(run.Has("spawned")) << run.out;
  EXPECT_FALSE(run.Has("substate PlayingSubstate")) << run.out;
  EXPECT_EQ(SavedFlags(), std::vector<bool>(9, false)) << "the card is not marked seen";
}

}  // namespace
