#include <gtest/gtest.h>

#include <string>

#include "tests/support/Frames.h"
#include "tests/ui/menus/GameContentTest.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Timer.h"
#include "framework/services/AudioManager.h"
#include "framework/services/MainSystem.h"
#include "level/BlorinsLevel.h"
#include "level/GameSession.h"
#include "level/GameState.h"
#include "level/GameSubstate.h"
#include "level/GameSubstates.h"
#include "scenes/SceneFader.h"
#include "ui/SP_UI_GameButtons.h"
#include "ui/SP_UI_InGame.h"
#include "ui/UI_PauseScreen.h"
#include "ui/framework/UI_Button.h"

namespace {

using namespace Tolvan::Blorins::BlorinsWorld;
using namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI;

constexpr const char* kPause = "UI/GameButtonsUI/Canvas/Panel/Buttons/Pause";
constexpr const char* kFastForward = "UI/GameButtonsUI/Canvas/Panel/Buttons/FastForward";
constexpr const char* kResume = "UI/GameButtonsUI/Canvas/PauseScreen/Buttons/Resume";
constexpr const char* kRetry = "UI/GameButtonsUI/Canvas/PauseScreen/Buttons/Retry";
constexpr const char* kMenu = "UI/GameButtonsUI/Canvas/PauseScreen/Buttons/Menu";

// A demo level of the game's content, chosen as the level select does it and played through its
// in-level buttons and pause screen, each press a finger of the runner's input script.
class InGameButtons : public GameContentTest {
 protected:
  InGameButtons() { BlorinsLevel::onLevelLoadedEvent.Add(this, [this] { ++levelsLoaded_; }); }
  ~InGameButtons() override { BlorinsLevel::onLevelLoadedEvent.RemoveKey(this); }

  // Level `level` of the demo world, its loading screen's start button pressed, up to its intro.
  // The player has seen the first-time trap cards, which would hold the level at its countdown.
  void Choose(int level) {
    BootServices();
    testsupport::SeeTrapTutorials();
    GameSession::Get()->BlorinsSelected(World(0), level);
    ASSERT_TRUE(FramesUntil([] { return SceneFader::instance->isWaitingForUserInput(); }, 3000));
    Script("1 press SceneFader/Loading(Clone)/StartButton\n");
    ASSERT_TRUE(FramesUntil([this] { return !SceneFader::instance->isChangingScene() && levelsLoaded_ > 0; }, 3000));
  }
  // Up to play.
  void Load(int level) {
    Choose(level);
    ASSERT_TRUE(FramesUntil([] { return Substate() == "PlayingSubstate"; }, 900));
  }

  template <class Pred>
  bool FramesUntil(Pred pred, int frames) {
    return testsupport::RunFramesUntil(engine_, pred, frames);
  }

  // The press and the frames until it has been let go and a change of the time scale has reached
  // the engine.
  void Press(const char* path) {
    Script("1 press " + std::string(path) + "\n");
    engine_.RunFrames(5);
  }

  static std::string Substate() {
    auto found = engine::SceneManager::GetActiveScene()->FindComponents<GameSubstates>(true);
    GameSubstate* current = found.empty() ? nullptr : found.front()->currentSubstate.get();
    return current ? current->GetType().shortName : std::string();
  }
  static SP_UI_InGame* Root() { return SP_UI_InGame::Get(); }
  static bool PauseScreenShown() {
    UI_PauseScreen* screen = Root()->pauseScreen();
    return screen && screen->sceneObject()->activeInHierarchy();
  }
  static float LevelTime() { return Root()->gameState()->gameState->levelTimer()->time; }
  static float Pitch() {
    float pitch = 0.0f;
    const engine::AudioMixerGroup* master = Tolvan::MainSystem::audioManager()->_masterMixerGroup.get();
    EXPECT_TRUE(master && master->audioMixer()->GetFloat("MasterPitch", pitch));
    return pitch;
  }
  // Inactive objects included, below the UI root.
  static engine::SceneObject* Object(const std::string& path) {
    engine::Transform* found = Root()->transform()->Find(path.substr(path.find('/') + 1));
    return found ? found->sceneObject() : nullptr;
  }
  static Tolvan::UI::UI_Button* Button(const char* path) {
    engine::SceneObject* object = Object(path);
    return object ? object->GetComponent<Tolvan::UI::UI_Button>() : nullptr;
  }
  // A scene change started by a press, to its end.
  void FinishSceneChange() {
    ASSERT_TRUE(FramesUntil([] { return SceneFader::instance->isChangingScene(); }, 30));
    ASSERT_TRUE(FramesUntil([] { return !SceneFader::instance->isChangingScene(); }, 900));
  }

  int levelsLoaded_ = 0;
};

TEST_F(InGameButtons, PauseStopsTheLevelClockUnderThePauseScreenAndResumeRunsItAgain) {
  Load(0);
  EXPECT_FALSE(PauseScreenShown());
  Press(kPause);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  ASSERT_TRUE(PauseScreenShown());
  engine::SceneObject* level = Object("UI/GameButtonsUI/Canvas/PauseScreen/Level");
  EXPECT_EQ(level->GetComponent<engine::Text>()->text(), "LEVEL 1") << "the level's number, counted from 1";
  EXPECT_FALSE(Object("UI/GameButtonsUI/Canvas/Panel/Buttons")->activeSelf());
  const float paused = LevelTime();
  engine_.RunFrames(90);
  EXPECT_EQ(LevelTime(), paused) << "the level's clock stands while paused";
  EXPECT_EQ(Substate(), "PlayingSubstate");

  Press(kResume);
  EXPECT_FALSE(PauseScreenShown());
  EXPECT_TRUE(Object("UI/GameButtonsUI/Canvas/Panel/Buttons")->activeSelf());
  engine_.RunFrames(30);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_NEAR(paused - LevelTime(), 1.0f, 0.1f) << "a second of play after 30 frames";
}

TEST_F(InGameButtons, FastForwardDoublesTheSpeedAndThePitchUntilItIsPressedAgain) {
  Load(0);
  Tolvan::UI::UI_Button* toggle = Button(kFastForward);
  ASSERT_NE(toggle, nullptr);
  // The toggle's label stands raised while released and sinks in while pressed.
  auto labelHeight = [] {
    return Object(std::string(kFastForward) + "/Label")->GetComponent<engine::RectTransform>()->anchoredPosition().y;
  };
  EXPECT_EQ(labelHeight(), 4.0f);
  Press(kFastForward);
  EXPECT_EQ(toggle->GetButtonState(), Tolvan::UI::UI_Button::ButtonState::Pressed);
  EXPECT_EQ(engine::Time::timeScale(), 2.0f);
  EXPECT_EQ(Pitch(), 2.0f);
  const float before = LevelTime();
  engine_.RunFrames(30);
  EXPECT_NEAR(before - LevelTime(), 2.0f, 0.1f) << "two seconds of play in 30 frames";
  EXPECT_NEAR(labelHeight(), 0.0f, 0.01f);

  Press(kFastForward);
  EXPECT_EQ(toggle->GetButtonState(), Tolvan::UI::UI_Button::ButtonState::Released);
  engine_.RunFrames(2);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(Pitch(), 1.0f);
  engine_.RunFrames(30);
  EXPECT_NEAR(labelHeight(), 4.0f, 0.01f);
}

// The pause takes double speed off the clock and the toggle comes back released with the play
// panel, so the pause ends the request too: the next press doubles the speed again.
TEST_F(InGameButtons, APauseEndsFastForwardAndTheNextPressStartsItAgain) {
  Load(0);
  Press(kFastForward);
  ASSERT_EQ(engine::Time::timeScale(), 2.0f);
  engine_.RunFrames(30);
  Press(kPause);
  Press(kResume);
  engine_.RunFrames(2);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(Pitch(), 1.0f);
  EXPECT_EQ(Button(kFastForward)->GetButtonState(), Tolvan::UI::UI_Button::ButtonState::Released);
  Press(kFastForward);
  engine_.RunFrames(30);
  EXPECT_EQ(engine::Time::timeScale(), 2.0f) << "a second after the switch-off";
  EXPECT_EQ(Pitch(), 2.0f);
}

TEST_F(InGameButtons, FastForwardDuringTheIntroSpeedsTheFlyOverUp) {
  Choose(0);
  engine_.RunFrames(40);
  ASSERT_EQ(Substate(), "CameraTravelingSubstate");
  Press(kFastForward);
  EXPECT_EQ(engine::Time::timeScale(), 2.0f);
}

TEST_F(InGameButtons, RetryOnThePauseScreenPlaysTheLevelAgainWithoutTheFlyOver) {
  Load(1);
  Press(kPause);
  Press(kRetry);
  FinishSceneChange();
  EXPECT_EQ(SceneName(), "Move_02");
  EXPECT_EQ(levelsLoaded_, 2);
  EXPECT_FALSE(PauseScreenShown());
  engine_.RunFrames(2);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(FramesUntil([] { return Substate() == "PlayingSubstate"; }, 240)) << "no fly-over";
}

// The retry button waits for play to start: a retry during the intro is no retry.
TEST_F(InGameButtons, RetryIsDisabledThroughTheIntro) {
  Choose(0);
  Press(kPause);
  ASSERT_TRUE(PauseScreenShown());
  EXPECT_EQ(Button(kRetry)->GetButtonState(), Tolvan::UI::UI_Button::ButtonState::Disabled);
  Press(kRetry);
  engine_.RunFrames(10);
  EXPECT_FALSE(SceneFader::instance->isChangingScene());
}

// Double speed switched on less than its change interval before the pause is still running when
// the menu is chosen: the game's pitch comes back with the menu all the same.
TEST_F(InGameButtons, MenuOnThePauseScreenLeadsToTheMenuAtNormalSpeedAndPitch) {
  Load(0);
  Press(kFastForward);
  ASSERT_EQ(Pitch(), 2.0f);
  Press(kPause);
  Press(kMenu);
  FinishSceneChange();
  EXPECT_EQ(SceneName(), "Menu");
  engine_.RunFrames(2);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(Pitch(), 1.0f);
}

// Once the level is finishing, its buttons are hidden and take no touch: the ending never pauses.
TEST_F(InGameButtons, TheHiddenButtonsOfAFinishedLevelTakeNoPress) {
  Load(0);
  ASSERT_TRUE(FramesUntil([] { return Substate() == "WinGameSubstate"; }, 4500));
  engine_.RunFrames(15);
  Press(kPause);
  EXPECT_FALSE(PauseScreenShown());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
