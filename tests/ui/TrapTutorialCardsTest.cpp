/*
 * Runs a level whose door has a tutorial card and checks that the card freezes the game, blocks
 * the door's control and is remembered once closed. Load opens the level on a booted engine and
 * finds the card display and the door. Taps go in through a scripted input source, and the tests
 * read the time scaler, the card and the door after the frames that follow. One test plays the
 * first meeting through to the save file; the other marks the card as done before the level loads
 * and expects it to stay away.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/ContentLevel.h"
#include "engine/input/InputState.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/TimeScaler.h"
#include "progress/SaveFileCodec.h"
#include "tests/support/SaveFixtures.h"
#include "traps/toggle/TrapDoor.h"
#include "ui/SP_UI_GameTutorials.h"
#include "ui/SP_UI_InGame_Tutorials_Screen.h"
#include "ui/TutorialManager.h"
#include "ui/controls/SP_UI_InGame_Control.h"
#include "ui/framework/UI_Button.h"
#include "ui/framework/UI_ButtonHandler.h"

namespace {

using namespace Tolvan::Blorins::BlorinsWorld;
using namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI;
using ID = TutorialManager::InGameTutorialID;
using Record = SaveData::V0::SaveDataBlorinsWorld;

template <class T>
T* Find() {
  auto found = engine::SceneManager::GetActiveScene()->FindComponents<T>(true);
  return found.empty() ? nullptr : found.front();
}

// Move_02 of the game's content on a new game: its door is the player's first tap control, so the
// door's tutorial card shows as the countdown starts.
class TrapTutorialCards : public leveltest::ContentLevelTest {
 protected:
  // Leaves booting to the test, since one test has to complete a tutorial between Boot and the
  // loading of the scene.
  void Load() {
    ASSERT_TRUE(engine::SceneManager::LoadScene("Move_02"));
    cards = Find<SP_UI_GameTutorials>();
    door = Find<TrapDoor>();
    ASSERT_NE(cards, nullptr) << "the level UI carries the cards";
    ASSERT_NE(door, nullptr);
  }

  // A finger down at the element's centre, up in the next frame, as a player's tap.
  void Press(const engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre.
    const glm::vec2 at = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
    // Scheduled from the next frame on; the two frames run below deliver the press and then the
    // release.
    const long frame = engine::Time::frameCount() + 1;
    script_->At(frame, [at](engine::InputState& s) { s.TouchDown(0, at); });
    script_->At(frame + 1, [at](engine::InputState& s) { s.TouchUp(0, at); });
    engine_.RunFrames(2);
  }
  void PressDoorWidget() {
    auto* widget = Find<SP_UI_InGame_Control>();
    ASSERT_NE(widget, nullptr);
    Press(*widget->GetComponentInChildren<UI_ButtonHandler>()->GetComponent<engine::RectTransform>());
  }

  // Reads the scaler's own value, which the engine's clock takes over an update later.
  static float TimeScale() { return Tolvan::TimeScaler::Get()->_timeScale; }
  // The display's first child is the canvas that is switched on and off.
  bool CanvasShown() const { return cards->transform()->GetChild(0)->sceneObject()->activeSelf(); }

  SP_UI_GameTutorials* cards = nullptr;
  TrapDoor* door = nullptr;
  std::shared_ptr<engine::ScriptedInput> script_ = std::make_shared<engine::ScriptedInput>();
};

TEST_F(TrapTutorialCards, FirstMeetingHoldsTheLevelUntilTheCardIsClosedAndIsSaved) {
  Boot();
  // Makes the fixture's script the input source. The other test presses nothing and does without
  // it.
  engine::InputState::Current().SetSource(script_);
  Load();
  ASSERT_TRUE(RunSecondsUntil([&] { return bool(cards->activeTutorial); }, 30.0f));
  EXPECT_EQ(cards->activeTutorial->sceneObject()->name(), "BlockCard(Clone)");
  EXPECT_TRUE(CanvasShown());
  EXPECT_EQ(CurrentSubstate(), "CameraTravelingSubstate") << "the countdown waits for the card";
  EXPECT_EQ(TimeScale(), 0.0f);
  // The time scaler hands its scale to the clock in its next update.
  engine_.Step();
  // Taken after the step, when the clock already stands; read sooner it could still move on and
  // spoil the comparisons below.
  const float heldAt = engine::Time::time();

  // The darkened background over the controls takes the player's tap: the door stays shut.
  PressDoorWidget();
  EXPECT_TRUE(door->IsClosed());
  EXPECT_FALSE(cards->IsWaitingForExit()) << "the card's content opens after 1.5 s of real time";
  // At 30 frames a second, 1.5 s is 45 frames, so 60 leave some room.
  ASSERT_TRUE(testsupport::RunFramesUntil(engine_, [&] { return cards->IsWaitingForExit(); }, 60));
  EXPECT_EQ(engine::Time::time(), heldAt) << "no game time passed while the card was up";
  EXPECT_EQ(Counts()[1], 0) << "no creature came out";
  EXPECT_FALSE(TutorialManager::Get()->IsTutorialCompleted(ID::Block));

  // Closing the card records the tutorial at once, while the game stays held a little longer.
  Press(*cards->activeTutorial->exitButton->GetComponent<engine::RectTransform>());
  EXPECT_TRUE(TutorialManager::Get()->IsTutorialCompleted(ID::Block));
  EXPECT_EQ(TimeScale(), 0.0f) << "the game waits half a second after the card";
  // Half a second is 15 frames, so 16 carry it past the wait.
  engine_.RunFrames(16);
  EXPECT_FALSE(CanvasShown());
  EXPECT_EQ(TimeScale(), 1.0f);
  ASSERT_TRUE(RunSecondsUntil([] { return CurrentSubstate() == "PlayingSubstate"; }, 10.0f)) << "the countdown ran on";
  EXPECT_GT(engine::Time::time(), heldAt);
  EXPECT_TRUE(door->IsClosed()) << "the tap held by the card never reached the door";
  // The same press as before, which shows that the card and not a missed position kept the door
  // shut.
  PressDoorWidget();
  EXPECT_FALSE(door->IsClosed()) << "with the card gone the same tap opens the door";

  // The flag is in the save file.
  const auto saved = Tolvan::SaveData::SaveFileCodec("level-test").Decode<Record>(testsupport::ReadBytes(folder_ / "save.dat"));
  ASSERT_TRUE(saved.report.Loaded()) << saved.report.detail;
  const auto& flags = saved.record->userStats.inGameTutorialStatus;
  // Every other flag must still be false, so the card's closing may not touch its neighbours.
  for (int id = 0; id < int(flags.size()); ++id) EXPECT_EQ(flags[size_t(id)], id == int(ID::Block)) << id;
}

TEST_F(TrapTutorialCards, ASavedCardDoesNotShowAgain) {
  Boot();
  // Must come before Load, as the card would otherwise show when the countdown starts.
  TutorialManager::Get()->CompleteTutorial(ID::Block);
  Load();
  bool shown = false;
  ASSERT_TRUE(RunSecondsUntil(
      [&] {
        // Stays true once set, so a card that came and went before play began is still noticed.
        shown = shown || cards->activeTutorial;
        return CurrentSubstate() == "PlayingSubstate";
      },
      30.0f));
  EXPECT_FALSE(shown);
  EXPECT_FALSE(CanvasShown());
  EXPECT_EQ(TimeScale(), 1.0f);
}

}  // namespace
