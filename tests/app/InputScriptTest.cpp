#include "tests/support/TempFolder.h"
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "app/Runner.h"
#include "engine/core/Core.h"
#include "engine/data/SceneFiles.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "progress/SavePassPhrase.h"
#include "tests/support/EnvironmentGuard.h"

using namespace blorins;

namespace {

class InputScriptTest : public ::testing::Test {
 protected:
  InputScriptTest() {
    folder_ = testsupport::NewTempFolder("blorins-script");
    ::setenv(::Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable, "script-pass", 1);
  }
  ~InputScriptTest() override {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  std::string Write(const std::string& text) {
    const auto path = folder_ / "input.txt";
    std::ofstream(path) << text;
    return path.string();
  }

  int Run(std::vector<std::string> args) {
    args.push_back("--data-dir");
    args.push_back((folder_ / "data").string());
    out_.str("");
    err_.str("");
    return RunnerMain(args, out_, err_);
  }

  EnvironmentGuard passPhraseGuard_{::Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable};
  std::filesystem::path folder_;
  std::ostringstream out_, err_;
};

}  // namespace

TEST_F(InputScriptTest, TheContentScriptTapsTheDoorAndWinsTheSecondDemoLevel) {
  const std::string script = std::string(BLORINS_SOURCE_DIR) + "/content/input/Move_02.txt";
  ASSERT_EQ(Run({"play", "Move_02", "--input", script}), kExitOk) << out_.str() << err_.str();
  EXPECT_NE(out_.str().find("frame 262 t="), std::string::npos) << out_.str();
  EXPECT_NE(out_.str().find(": tap on control 0\n"), std::string::npos) << out_.str();
  const std::string text = out_.str();
  EXPECT_NE(text.find("result: won rescued=4/4 dead=0"), std::string::npos) << text;
}

TEST_F(InputScriptTest, BadLinesStopTheRunWithTheirLineNumber) {
  struct Case {
    std::string script;
    std::string command;
    std::string reason;  // after "FILE:LINE: "
    int line;
  };
  const std::vector<Case> cases = {
      {"# nothing yet\n\n10 tap x\n", "play", "CONTROL must be a whole number", 3},
      {"0 tap 1\n", "play", "FRAME must be a whole number from 1", 1},
      {"ten tap 1\n", "play", "FRAME must be a whole number from 1", 1},
      {"5\n", "play", "FRAME KIND ARGS: a kind after the frame", 1},
      {"5 tap 1\n6 jump\n", "play", "unknown kind 'jump'", 2},
      {"5 touch down 10\n", "play", "expected FRAME touch down|move|up X Y [ID]", 1},
      {"5 touch press 10 10\n", "play", "touch needs down, move or up, not 'press'", 1},
      {"5 touch down 10 900\n", "play", "point 10 900 is off the 1280x720 screen", 1},
      {"5 touch down 10 10 12\n", "play", "ID must be a whole number from 0 to 9", 1},
      {"5 press\n", "play", "expected FRAME press PATH", 1},
      {"5 drag Canvas/Knob 10 0 0\n", "play", "FRAMES must be a whole number from 1", 1},
      {"5 tilt 0 0\n", "play", "expected FRAME tilt X Y Z", 1},
      {"5 tilt 0 a 1\n", "play", "Y must be a number", 1},
      {"5 shake hard\n", "play", "expected FRAME shake", 1},
      {"5 key 32 pressed\n", "play", "key needs down or up", 1},
      {"5 key 9999 down\n", "play", "CODE must be a whole number from 1 to 509", 1},
      {"5 axis Throttle 1\n", "play", "no input axis named 'Throttle'", 1},
      {"5 tap 0\n", "run", "tap needs a level: it is for play", 1},
      {"5 swipe 0\n", "play", "expected FRAME swipe CONTROL DIRECTION", 1},
      {"5 swipe 0 4\n", "play", "DIRECTION must be a whole number from 0 to 3", 1},
      {"5 swipe 0 1\n", "run", "swipe needs a level: it is for play", 1},
      {"5 spin 0 1\n", "play", "expected FRAME spin CONTROL DELTA FRAMES", 1},
      {"5 spin -1 1 3\n", "play", "CONTROL must be a whole number from 0", 1},
      {"5 spin 0 fast 3\n", "play", "DELTA must be a number", 1},
      {"5 spin 0 inf 3\n", "play", "DELTA must be a finite number, not 'inf'", 1},
      {"5 spin 0 2 0\n", "play", "FRAMES must be a whole number from 1", 1},
      {"5 spin 0 2 3\n", "run", "spin needs a level: it is for play", 1},
      {"5 focus\n", "run", "expected FRAME focus yes|no", 1},
      {"5 pause maybe\n", "run", "pause needs yes or no, not 'maybe'", 1},
  };
  for (const Case& c : cases) {
    const std::string path = Write(c.script);
    const std::string scene = c.command == "play" ? "Move_02" : "Boot";
    EXPECT_EQ(Run({c.command, scene, "--input", path}), kExitBadInput) << c.script;
    const std::string expected = "error: " + path + ":" + std::to_string(c.line) + ": " + c.reason;
    EXPECT_EQ(err_.str().rfind(expected, 0), 0u) << err_.str() << "\nexpected: " << expected;
    const std::string err = err_.str();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(out_.str(), "");
  }
  EXPECT_EQ(Run({"play", "Move_02", "--input", (folder_ / "missing.txt").string()}), kExitBadInput);
  EXPECT_NE(err_.str().find("missing.txt: cannot be read"), std::string::npos);
}

// A swipe or a held slider on a control the level does not have is a warning once, and the run
// goes on: the arrow level, with its one control, is lost as if nobody played; a held slider on
// the arrow's own control is reported and changes nothing. The arrow's first-time card is closed
// first.
TEST_F(InputScriptTest, SwipesAndSpinsOfAMissingControlAreWarnings) {
  const std::string path = Write(
      "1 swipe 0 1\n165 press UI/GameTutorialsUI/Canvas/Panel/Cards/ArrowCard(Clone)/Content/Exit\n"
      "200 swipe 5 1\n200 spin 4 -2 30\n300 spin 0 -2 30\n");
  ASSERT_EQ(Run({"play", "Move_07", "--input", path}), kExitOk) << out_.str() << err_.str();
  EXPECT_EQ(err_.str(),
            "warning: frame 1: swipe on control 0 ignored: the level's controls do not exist yet\n"
            "warning: frame 200: swipe on control 5 ignored: the level has 1 control, numbered from 0\n"
            "warning: frame 200: spin on control 4 ignored: the level has 1 control, numbered from 0\n");
  EXPECT_EQ(out_.str().find(": swipe on control"), std::string::npos) << out_.str();
  // The arrow's swipe control has no use for the slider.
  EXPECT_NE(out_.str().find("frame 300 t="), std::string::npos) << out_.str();
  EXPECT_NE(out_.str().find(": spin on control 0\n"), std::string::npos) << out_.str();
  EXPECT_NE(out_.str().find("result: lost rescued=0/4"), std::string::npos) << out_.str();
}

TEST_F(InputScriptTest, ScreenSizesOnTheCommandLine) {
  int w = 0, h = 0;
  EXPECT_TRUE(ParseScreenSize("720x1280", w, h));
  EXPECT_EQ(w, 720);
  EXPECT_EQ(h, 1280);
  for (const char* bad : {"", "1280", "1280x", "x720", "0x720", "1280x-1", "12.5x7"}) EXPECT_FALSE(ParseScreenSize(bad, w, h)) << bad;
  EXPECT_EQ(Run({"play", "Move_02", "--screen", "big"}), kExitBadInput);
  EXPECT_EQ(err_.str().rfind("error: --screen needs WIDTHxHEIGHT", 0), 0u) << err_.str();
  // A point that fits a portrait screen only.
  const std::string path = Write("5 touch down 700 1000\n6 touch up 700 1000\n");
  EXPECT_EQ(Run({"run", "Boot", "--frames", "8", "--screen", "720x1280", "--input", path}), kExitOk) << err_.str();
  EXPECT_EQ(Run({"run", "Boot", "--frames", "8", "--input", path}), kExitBadInput);
}

TEST_F(InputScriptTest, PressesAndDragsFindTheirElementsByScenePath) {
  const std::string path = Write(
      "# the fixture menu: a button and a slider\n"
      "2 press Canvas/Play\n"
      "4 press Canvas/Nothing\n"
      "6 drag Canvas/Volume/Handle Slide Area/Handle 100 0 4\n");
  std::string error;
  auto script = InputScript::Load(path, 1280, 720, false, error);
  ASSERT_TRUE(script) << error;
  engine::Engine engine;
  engine::Scene* scene = engine::SceneObject::Create("Root")->scene();
  ASSERT_TRUE(engine::LoadSceneFile(std::string(BLORINS_SOURCE_DIR) + "/tests/fixtures/ui/Menu.json", *scene, error))
      << error;
  script->Install(engine, 0);
  auto* canvas = engine::SceneManager::GetActiveScene()->Find("Canvas")->transform();
  auto* button = canvas->Find("Play")->sceneObject()->GetComponent<engine::Button>();
  auto* slider = canvas->Find("Volume")->sceneObject()->GetComponent<engine::Slider>();
  int clicks = 0;
  button->onClick.Add(static_cast<const void*>(&clicks), [&] { ++clicks; });
  engine::LogCapture log;
  engine.RunFrames(12);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(log.Contains("input script: no UI element at 'Canvas/Nothing'; the press is skipped."));
  // 100 pixels right of the middle of a 400-pixel slider from 0 to 10, in whole numbers.
  EXPECT_EQ(slider->value(), 8.0f);
}

// The app's focus and pause as the lines report them, told to the game from the next frame on.
TEST_F(InputScriptTest, FocusAndPauseLinesReachTheGameInTheFrameAfterTheirs) {
  const std::string path = Write("3 focus no\n5 pause yes\n7 pause no\n7 focus yes\n");
  std::string error;
  auto script = InputScript::Load(path, 1280, 720, false, error);
  ASSERT_TRUE(script) << error;
  engine::Engine engine;
  script->Install(engine, 0);
  std::string seen;
  for (int frame = 1; frame <= 9; ++frame) {
    engine.Step();
    seen += std::string(engine::Application::isFocused() ? "F" : "-") + (engine::Application::isPaused() ? "P" : "-") + " ";
  }
  EXPECT_EQ(seen, "F- F- F- -- -- -P -P F- F- ");
}
