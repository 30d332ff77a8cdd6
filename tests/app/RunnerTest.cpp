#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "tests/support/TempFolder.h"
#include "app/Runner.h"

using namespace blorins;

namespace {
struct BadLine {
  std::vector<std::string> args;
  std::string reason;
};
}  // namespace

TEST(Runner, BadCommandLinesGiveOneLineReasonAndExitCode2) {
  const std::vector<BadLine> cases = {
      {{"fly"}, "unknown command 'fly'"},
      {{"run"}, "run needs a scene name"},
      {{"run", "A", "B"}, "run takes one scene name"},
      {{"run", "Boot", "--frames"}, "--frames needs a value"},
      {{"run", "Boot", "--frames", "-3"}, "--frames needs a whole number"},
      {{"run", "Boot", "--frames", "12x"}, "--frames needs a whole number"},
      {{"run", "Boot", "--seed", "99999999999"}, "--seed needs a 32-bit whole number"},
      {{"run", "Boot", "--colour"}, "unknown option '--colour'"},
      {{"run", "Boot", "--tap", "10:0"}, "--tap is for play"},
  };
  for (auto& c : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(RunnerMain(c.args, out, err), kExitBadInput) << c.reason;
    std::string text = err.str();
    EXPECT_NE(text.find(c.reason), std::string::npos) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
  }
}

TEST(Runner, HelpTellsTheCommands) {
  std::ostringstream out, err;
  EXPECT_EQ(RunnerMain({"--help"}, out, err), kExitOk);
  EXPECT_NE(out.str().find("blorins run SCENE"), std::string::npos);
}

TEST(Runner, OneFrameIsOneFrame) {
  std::ostringstream out, err;
  const testsupport::TempFolder folder("blorins-runner-one");
  const auto& dir = folder.Path();
  EXPECT_EQ(RunnerMain({"run", "Boot", "--frames", "1", "--data-dir", dir.string()}, out, err), kExitOk) << err.str();
  EXPECT_NE(out.str().find("ran 1 frame ("), std::string::npos) << out.str();
}

TEST(Runner, UnknownSceneIsRefused) {
  std::ostringstream out, err;
  const testsupport::TempFolder folder("blorins-runner-test");
  const auto& dir = folder.Path();
  EXPECT_EQ(RunnerMain({"run", "NoSuchScene", "--data-dir", dir.string()}, out, err), kExitBadInput);
  EXPECT_NE(err.str().find("no scene named 'NoSuchScene'"), std::string::npos);
}

TEST(Runner, BootSceneStartsTheServicesAndKeepsThemAcrossLoads) {
  std::ostringstream out, err;
  const testsupport::TempFolder folder("blorins-runner-boot");
  const auto& dir = folder.Path();
  EXPECT_EQ(RunnerMain({"run", "Boot", "--frames", "5", "--data-dir", dir.string()}, out, err), kExitOk) << err.str();
  std::string text = out.str();
  EXPECT_NE(text.find("ran 5 frames"), std::string::npos) << text;
  EXPECT_NE(text.find("\nsave: written to " + (dir / "save.dat").string() + "\n"), std::string::npos) << text;
  // The root service object, the save handler and the platform front with its save and trophy
  // managers, the progression, the game session and the scene fader survive.
  EXPECT_NE(text.find("11 kept across scene loads"), std::string::npos) << text;
  // A first start is a new game, which unlocks the starting world and saves it.
  EXPECT_TRUE(std::filesystem::exists(dir / "save.dat"));
  EXPECT_NE(text.find("target frame rate 30, screen sleep never"), std::string::npos) << text;
  // A fresh data folder gets its own pass phrase setting, readable by its owner only.
  auto settings = dir / "settings.json";
  ASSERT_TRUE(std::filesystem::exists(settings));
  auto perms = std::filesystem::status(settings).permissions();
  EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
            std::filesystem::perms::none);
}

// The app's start road: the start scene checks the expansion files (there are none to fetch off the
// phone) and loads the loader scene, which lets go of unused assets and loads the boot scene, whose
// disclaimer leads on to the menu.
TEST(Runner, TheStartSceneLeadsThroughTheLoaderToTheBootAndOnToTheMenu) {
  std::ostringstream out, err;
  const testsupport::TempFolder folder("blorins-runner-start");
  EXPECT_EQ(RunnerMain({"run", "Start", "--frames", "300", "--data-dir", folder.Path().string()}, out, err), kExitOk)
      << err.str();
  const std::string text = out.str();
  EXPECT_NE(text.find("[DownloadOBB] Checking OBB..."), std::string::npos) << text;
  EXPECT_NE(text.find("11 kept across scene loads"), std::string::npos) << "the boot's services started\n" << text;
  EXPECT_NE(text.find("in scene 'Menu'"), std::string::npos) << text;
  EXPECT_EQ(err.str(), "");
}
