#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/ContentLevel.h"
#include "cameras/CameraTravelingSubstate.h"
#include "framework/core/Timer.h"
#include "framework/platform/NativePluginHost.h"
#include "level/LevelConfig.h"
#include "ui/CountdownUI.h"
#include "ui/LoseUI.h"
#include "ui/SP_UI_InGame.h"
#include "ui/SP_UI_Score.h"
#include "ui/UI_GameState.h"
#include "ui/UI_GameTime.h"
#include "ui/UI_Messages.h"
#include "ui/framework/FadeUI.h"

namespace {

using namespace Tolvan::Blorins::BlorinsWorld;
using namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI;

template <class T>
T* Find() {
  auto found = engine::SceneManager::GetActiveScene()->FindComponents<T>(true);
  return found.empty() ? nullptr : found.front();
}

// A demo level of the game's content, driven by its UI root.
class InGameRoot : public leveltest::ContentLevelTest {
 protected:
  void Load(const char* level) {
    Boot();
    ASSERT_TRUE(engine::SceneManager::LoadScene(level));
    root = Find<SP_UI_InGame>();
    ASSERT_NE(root, nullptr);
    display = root->gameState();
    ASSERT_NE(display, nullptr);
    ASSERT_NE(display->fadeUI.get(), nullptr);
    time = root->gameTime();
    ASSERT_NE(time, nullptr);
    ASSERT_NE(time->timeOut.get(), nullptr);
  }
  bool Playing() { return CurrentSubstate() == "PlayingSubstate"; }
  float DisplayAlpha() { return display->fadeUI->GetAlpha(); }
  bool Ended() { return ended_; }

  SP_UI_InGame* root = nullptr;
  UI_GameState* display = nullptr;
  UI_GameTime* time = nullptr;

 private:
  bool ended_ = false;
  int endKey_ = 0;

 protected:
  InGameRoot() {
    BlorinsLevel::onLevelEndEvent.Add(&endKey_, [this](bool) { ended_ = true; });
  }
  ~InGameRoot() override { BlorinsLevel::onLevelEndEvent.RemoveKey(&endKey_); }
};

// The root finds the heads-up display inside the display's template instance, prepares it when
// the scene is created, fades it in with play and puts it away with the game time at the end.
TEST_F(InGameRoot, PreparesTheDisplayAndPassesItEveryStepOfTheLevel) {
  Load("Move_01");
  EXPECT_EQ(display->gameState.get(), Find<GameState>()) << "taken when the root was created";
  EXPECT_FALSE(Playing());
  EXPECT_EQ(DisplayAlpha(), 0.0f) << "hidden through the intro";
  EXPECT_TRUE(time->sceneObject()->activeInHierarchy());
  EXPECT_FALSE(time->timeOut->activeSelf());

  ASSERT_TRUE(RunSecondsUntil([this] { return Playing(); }, 30.0f));
  ASSERT_TRUE(RunSecondsUntil([this] { return DisplayAlpha() == 1.0f; }, 3.0f)) << "faded in when play starts";

  ASSERT_TRUE(RunSecondsUntil([this] { return Ended(); }, 150.0f));
  EXPECT_EQ(Counts()[2], 6) << "Move_01 is won by itself";
  EXPECT_FALSE(display->sceneObject()->activeSelf());
  EXPECT_FALSE(time->sceneObject()->activeSelf());
  ASSERT_NE(root->youWin(), nullptr);
  EXPECT_TRUE(root->youWin()->sceneObject()->activeSelf());
  ASSERT_NE(root->youLose(), nullptr);
  EXPECT_FALSE(root->youLose()->sceneObject()->activeSelf());
}

TEST_F(InGameRoot, TheTimeOutSignShowsWhenTheTimerRunsOutUntilTheLevelEnds) {
  Load("Move_01");
  ASSERT_TRUE(RunSecondsUntil([this] { return Playing(); }, 30.0f));
  Find<GameState>()->levelTimer()->time = 0.05f;
  ASSERT_TRUE(RunSecondsUntil([this] { return CurrentSubstate() == "TimeOutSubstate"; }, 1.0f));
  engine_.Step();
  EXPECT_TRUE(time->timeOut->activeSelf());
  EXPECT_EQ(display->sceneObject()->activeSelf(), true) << "the display stays until the end";
  ASSERT_TRUE(RunSecondsUntil([this] { return Ended(); }, 5.0f));
  EXPECT_FALSE(time->timeOut->activeSelf());
  EXPECT_FALSE(time->sceneObject()->activeSelf());
}

struct CountdownCase {
  const char* level;
  bool countdownShown;
};

class GameTimeCountdown : public InGameRoot, public ::testing::WithParamInterface<CountdownCase> {};

// The countdown's digits show when the intro's countdown starts, only in a level with a
// countdown, and go when play starts.
TEST_P(GameTimeCountdown, ShowsTheDigitsOnlyInALevelWithACountdown) {
  Load(GetParam().level);
  auto* digits = engine::SceneObject::Create("Countdown", time->transform());
  digits->SetActive(false);
  time->countdown = digits->AddComponent<CountdownUI>();
  // The intro raises the countdown start only in a level with a countdown; the sign is asked
  // once more here so that the level's setting decides.
  if (!Find<LevelConfig>()->_countDown) CameraTravelingSubstate::onCountdownStartEvent.Raise();
  ASSERT_TRUE(RunSecondsUntil([&] { return digits->activeSelf() || Playing(); }, 30.0f));
  EXPECT_EQ(digits->activeSelf(), GetParam().countdownShown);
  ASSERT_TRUE(RunSecondsUntil([this] { return Playing(); }, 30.0f));
  EXPECT_FALSE(digits->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Levels, GameTimeCountdown,
                         ::testing::Values(CountdownCase{"Move_01", true}, CountdownCase{"TestLevel", false}),
                         [](const ::testing::TestParamInfo<CountdownCase>& info) {
                           return std::string(info.param.level);
                         });

// The hint bubble the root asks for at level loaded goes when the countdown starts.
TEST_F(InGameRoot, TheRotatingLevelsHintShowsFromTheLoadUntilTheCountdown) {
  Load("Rotating_01");
  SP_UI_Messages* hints = root->messages();
  ASSERT_NE(hints, nullptr);
  ASSERT_NE(hints->messagesPanel.get(), nullptr);
  ASSERT_TRUE(hints->messagesPanel->IsMessageActive()) << "shown at level loaded";
  bool countdown = false;
  int key = 0;
  CameraTravelingSubstate::onCountdownStartEvent.Add(&key, [&] { countdown = true; });
  ASSERT_TRUE(RunSecondsUntil([&] { return countdown; }, 30.0f));
  CameraTravelingSubstate::onCountdownStartEvent.RemoveKey(&key);
  EXPECT_TRUE(RunSecondsUntil([&] { return !hints->messagesPanel->IsMessageActive(); }, 3.0f)) << "hidden, then gone";
}

// A scene with two UI roots keeps the first; the second, on its way out, handles no level step.
TEST(InGameRootSingleton, ASecondRootHandlesNoLevelStep) {
  engine::Engine engine;
  engine::LogCapture log;
  for (const char* name : {"UI", "UI copy"}) {
    auto* root = engine::SceneObject::Create(name);
    root->SetActive(false);
    root->AddComponent<SP_UI_InGame>()->trace = true;
    root->SetActive(true);
  }
  PlayingSubstate::onLevelStartedEvent.Raise();
  EXPECT_EQ(log.Count("[SP_UI_InGame::OnLevelStarted]"), 1);
  engine.Step();
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->FindComponents<SP_UI_InGame>(true).size(), 1u);
}

namespace android = ::Tolvan::Platform::Android::NativeFeatures;

// A phone host whose plug-in class opens, so that the bridge starts and passes its calls on.
class OpeningHost : public android::DesktopPluginHost {
 public:
  void OpenClass(const std::string& className) override { calls.push_back("open " + className); }
};

// The level's UI vibrates the phone once for every creature that dies: the licker of Virus_01
// eats four.
TEST_F(InGameRoot, EveryDeathInALevelVibratesThePhoneOnce) {
  auto host = std::make_shared<OpeningHost>();
  android::NativePluginHost::Install(host);
  Load("Virus_01");
  ASSERT_TRUE(RunSecondsUntil([this] { return Ended(); }, 120.0f));
  int vibrations = 0;
  for (const std::string& call : host->calls) vibrations += call == "SinglePlayerUtils.Vibrate(150, 2)";
  EXPECT_EQ(Counts()[3], 4);
  EXPECT_EQ(vibrations, Counts()[3]);
  android::NativePluginHost::Install(nullptr);
}

}  // namespace
