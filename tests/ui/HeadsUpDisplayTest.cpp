/*
 * Checks that the heads-up display agrees with the state of the level: the timer and its panic
 * colour, the signs for gained and lost time, the creature counter with its portraits, and the
 * pickup labels. Load brings up a level and keeps its display and timer. Most tests then write the
 * level timer or raise the playing substate's events by hand, and read back the texts and colours
 * shown. The roster test lets the level play out by itself before it raises deaths.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/ContentLevel.h"
#include "creatures/Character.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/RectExtensions.h"
#include "framework/core/Timer.h"
#include "genome/Portrait.h"
#include "level/LevelConfig.h"
#include "ui/BlorinsCounter.h"
#include "ui/ExtraItemUI.h"
#include "ui/ExtraItemsUI.h"
#include "ui/ExtraTimeUI.h"
#include "ui/TimerDigitsUI.h"
#include "ui/TimerUI.h"
#include "ui/UI_GameState.h"
#include "ui/framework/FadeUI.h"

namespace {

using namespace Tolvan::Blorins::BlorinsWorld;

// First T of the active scene, or nullptr when the scene has none; the scene keeps ownership.
template <class T>
T* Find() {
  auto found = engine::SceneManager::GetActiveScene()->FindComponents<T>(true);
  return found.empty() ? nullptr : found.front();
}

// A demo level of the game's content with its heads-up display.
class HeadsUpDisplay : public leveltest::ContentLevelTest {
 protected:
  // Has to run first in each test, since the helpers and the test bodies go through the display
  // and timer it sets.
  void Load(const char* level) {
    Boot();
    ASSERT_TRUE(engine::SceneManager::LoadScene(level));
    display = Find<UI_GameState>();
    ASSERT_NE(display, nullptr);
    timer = display->timeUI();
    ASSERT_NE(timer, nullptr);
  }
  bool Playing() { return CurrentSubstate() == "PlayingSubstate"; }
  Timer* LevelTimer() { return Find<GameState>()->levelTimer(); }
  // The digits are stored from the lowest place up, so each one is put in front of the text so
  // far: "1" then "3" gives "31".
  std::string Shown() const {
    std::string shown;
    for (auto& d : timer->timerDigitsUI->digits) shown = d->text() + shown;
    return shown;
  }
  glm::vec4 DigitColor() const { return timer->timerDigitsUI->digits[0]->color; }

  UI_GameState* display = nullptr;
  TimerUI* timer = nullptr;
};

TEST_F(HeadsUpDisplay, TheTimerShowsTheWholeSecondsLeftAndPanicsBelowThirty) {
  Load("Move_01");
  ASSERT_TRUE(RunSecondsUntil([this] { return Playing(); }, 30.0f));
  // With the timer paused, the time cannot move between the display's update and the comparison.
  LevelTimer()->Pause();
  engine_.Step();
  EXPECT_EQ(Shown(), std::to_string(static_cast<int>(std::ceil(LevelTimer()->time))));
  EXPECT_EQ(DigitColor(), glm::vec4(1.0f));
  LevelTimer()->Resume();

  // The number is rounded up but panic goes by the time itself. At 30.9 the display shows 31 and
  // is calm; just under 30 it still shows 30 and is already in panic.
  LevelTimer()->time = 30.9f;
  engine_.Step();
  EXPECT_EQ(Shown(), "31");
  EXPECT_FALSE(timer->isPanicTime);
  ASSERT_TRUE(RunSecondsUntil([this] { return LevelTimer()->time < 30.0f; }, 2.0f));
  engine_.Step();
  EXPECT_EQ(Shown(), "30");
  EXPECT_TRUE(timer->isPanicTime);
  EXPECT_EQ(DigitColor(), timer->panicTimeColor);
  // The display reads the timer in the frame's updates, before or after the timer counts.
  for (int frame = 0; frame < 45; ++frame) {
    // The rounded time before and after the step bound what may be shown. If the time falls from
    // 29.01 to 28.98, both 30 and 29 are right, depending on which of the two updated first.
    const int before = static_cast<int>(std::ceil(LevelTimer()->time));
    engine_.Step();
    const int shown = std::stoi(Shown());
    ASSERT_LE(shown, before);
    ASSERT_GE(shown, static_cast<int>(std::ceil(LevelTimer()->time)));
  }
}

// One pickup: seconds left before it, seconds gained, and whether panic must remain. The name
// becomes part of the test's name, so GoogleTest allows only letters, digits and underscores in
// it.
struct ExtraTimeCase {
  const char* name;
  float before, added;
  bool panicAfter;
};

class ExtraTime : public HeadsUpDisplay, public ::testing::WithParamInterface<ExtraTimeCase> {};

TEST_P(ExtraTime, LiftsThePanicOnlyAboveThirtySeconds) {
  Load("Move_01");
  ASSERT_TRUE(RunSecondsUntil([this] { return Playing(); }, 30.0f));
  LevelTimer()->time = GetParam().before;
  engine_.Step();
  // Both cases must start in panic, or the calm result would prove nothing.
  ASSERT_TRUE(timer->isPanicTime);
  // The playing substate adds the time before it raises the event.
  LevelTimer()->time += GetParam().added;
  BlorinInGame* catcher = nullptr;
  // No step follows, so the event's handler itself must re-evaluate the panic. 25 + 10 = 35 lifts
  // it; 10 + 10 = 20 does not. The catcher is null, so handlers of this event have to cope without
  // a creature.
  PlayingSubstate::onExtraTimeCatchedEvent.Raise(catcher, GetParam().added);
  EXPECT_EQ(timer->isPanicTime, GetParam().panicAfter);
  EXPECT_EQ(DigitColor() == glm::vec4(1.0f), !GetParam().panicAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExtraTime,
                         ::testing::Values(ExtraTimeCase{"From25To35", 25.0f, 10.0f, false},
                                           ExtraTimeCase{"From10To20", 10.0f, 10.0f, true}),
                         [](const ::testing::TestParamInfo<ExtraTimeCase>& info) { return info.param.name; });

TEST_F(HeadsUpDisplay, OneByOneTheShownNumberClimbsASecondAFrame) {
  Load("Move_01");
  ASSERT_TRUE(RunSecondsUntil([this] { return Playing(); }, 30.0f));
  timer->changeOneByOne = true;
  LevelTimer()->Pause();
  // 29.2 rounds up to 30, the same number timeString is set to, so the first step has nothing to
  // climb.
  LevelTimer()->time = 29.2f;
  timer->timeString = "30";
  engine_.Step();
  EXPECT_EQ(Shown(), "30");
  // 39.2 rounds up to 40. From 30 that is ten frames of one second each, and the two extra frames
  // show that the number stops at its target.
  LevelTimer()->time += 10.0f;
  std::vector<std::string> shown;
  for (int frame = 0; frame < 12; ++frame) {
    engine_.Step();
    shown.push_back(Shown());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"31", "32", "33", "34", "35", "36", "37", "38", "39", "40", "40", "40"}));
}

TEST_F(HeadsUpDisplay, ADeathPenaltyComesOffTheTimerWithItsSign) {
  Load("Move_01");
  ASSERT_TRUE(RunSecondsUntil([this] { return Playing(); }, 30.0f));
  Find<LevelConfig>()->penaltyOnDeath = 5.0f;
  const float before = LevelTimer()->time;
  BlorinInGame* nobody = nullptr;
  PlayingSubstate::onBlorinDeadEvent.Raise(nobody);
  // Compared before any step, so the difference is the penalty alone, with no counted time mixed
  // in.
  EXPECT_FLOAT_EQ(LevelTimer()->time, before - 5.0f);
  ExtraTimeUI* sign = timer->extraTimeUI.get();
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->text->text(), "-5\"");
  // Two samples, at 30 and at 90 frames, show that the sign first stays readable and then goes.
  engine_.RunFrames(30);
  EXPECT_GT(sign->fadeUI->GetAlpha(), 0.9f);
  engine_.RunFrames(60);
  EXPECT_LT(sign->fadeUI->GetAlpha(), 0.1f) << "the sign fades out after 2 seconds";
}

// The test level lets its four creatures out one by one and brings them all home.
TEST_F(HeadsUpDisplay, TheCounterAndPortraitsFollowTheRoster) {
  Load("TestLevel");
  BlorinsCounter* counter = display->blorinsCounter();
  ASSERT_NE(counter, nullptr);
  auto total = [&] { return counter->_totalBlorinsTxt[0]->text(); };
  auto rescued = [&] { return counter->_rescuedBlorinsTxt[0]->text(); };
  EXPECT_EQ(total(), "4");
  EXPECT_EQ(rescued(), "0");
  ASSERT_EQ(display->_portraits.size(), 4u) << "one portrait per creature of the roster";
  EXPECT_TRUE(display->_portraits[0]->activeSelf()) << "the first one shows at once";
  for (size_t i = 1; i < display->_portraits.size(); ++i) EXPECT_FALSE(display->_portraits[i]->activeSelf());
  // The portrait takes the creature's body colour.
  auto* first = display->_portraits[0]->GetComponent<Tolvan::Blorins::Portrait>();
  EXPECT_NE(first->bodyColorImg->color, glm::vec4(1.0f));

  std::vector<size_t> queue;
  ASSERT_TRUE(RunSecondsUntil(
      [&] {
        // Records the portrait count each time it changes. The exact list 4, 3, 2, 1, 0 checked
        // below would expose two portraits leaving in the same poll or one coming back.
        if (queue.empty() || queue.back() != display->_portraits.size()) queue.push_back(display->_portraits.size());
        // Checked on every poll, so the counter has to keep up throughout the level and not just
        // at its end.
        EXPECT_EQ(rescued(), std::to_string(Counts()[2]));
        return Counts()[2] == 4;
      },
      60.0f));
  engine_.Step();
  EXPECT_EQ(queue, (std::vector<size_t>{4, 3, 2, 1, 0}));
  EXPECT_EQ(rescued(), "4");
  EXPECT_EQ(total(), "4") << "rescues leave the total alone";

  BlorinInGame* nobody = nullptr;
  // Each death takes one off the total, 4 to 3 to 2, whereas the four rescues above left it at 4.
  PlayingSubstate::onBlorinDeadEvent.Raise(nobody);
  EXPECT_EQ(total(), "3");
  PlayingSubstate::onBlorinDeadEvent.Raise(nobody);
  EXPECT_EQ(total(), "2");
}

TEST_F(HeadsUpDisplay, TheRescueColourFollowsTheQuota) {
  Load("TestLevel");
  BlorinsCounter* counter = display->blorinsCounter();
  LevelConfig* config = Find<LevelConfig>();
  // Ten creatures with a share of 0.5 make a quota of 5. Green starts exactly there, and the step
  // from red to yellow lies between 2 and 3.
  config->_numSpawned = 10;
  config->_minimumBlorinsRescuedToWin = 0.5f;
  const std::vector<std::pair<int, glm::vec4>> cases{{0, counter->redColor},    {2, counter->redColor},
                                                      {3, counter->yellowColor}, {4, counter->yellowColor},
                                                      {5, counter->greenColor},  {7, counter->greenColor}};
  for (const auto& [n, colour] : cases) {
    counter->SetColorState(n);
    EXPECT_EQ(counter->currentColor, colour) << n << " rescued";
  }
  // SetColorState changes currentColor at once, but the text reaches it over some frames. The last
  // case left it green.
  engine_.RunFrames(30);
  EXPECT_NEAR(counter->_rescuedBlorinsTxt[0]->color.g, counter->greenColor.g, 1e-3f) << "the text colour follows";
}

TEST_F(HeadsUpDisplay, APickupLabelHangsOverItsCreatureThenGoes) {
  Load("TestLevel");
  // Waits for a real creature to be out, because the label needs one to hang over.
  ASSERT_TRUE(RunSecondsUntil([this] { return Counts()[1] > 0; }, 30.0f));
  auto spawned = Roster()->GetAllBlorinsInState(BlorinInGameState::Spawned);
  ASSERT_FALSE(spawned.empty());
  auto* catcher = spawned.front()->GetComponent<BlorinInGame>();
  LevelTimer()->time += 10.0f;
  PlayingSubstate::onExtraTimeCatchedEvent.Raise(catcher, 10.0f);
  ExtraItemsUI* items = display->extraItemsUI();
  ASSERT_NE(items, nullptr);
  // Counts active labels only and reads the children afresh on each call, since labels come and
  // go.
  auto labels = [&] {
    std::vector<ExtraItemUI*> found;
    for (int i = 0; i < items->transform()->childCount(); ++i)
      if (auto* label = items->transform()->GetChild(i)->GetComponent<ExtraItemUI>();
          label && label->sceneObject()->activeSelf())
        found.push_back(label);
    return found;
  };
  ASSERT_EQ(labels().size(), 1u);
  ExtraItemUI* label = labels()[0];
  EXPECT_EQ(label->text->text(), "10");
  // Lets the label place itself for this frame; the expected point is then computed from the
  // creature's position after the same step.
  engine_.Step();
  // The label hangs from the creature's indicator when it has one, otherwise from the creature
  // itself.
  engine::Transform* anchor = catcher->indicatorUI ? catcher->indicatorUI.get() : catcher->transform();
  const glm::vec2 expected =
      Tolvan::RectExtensions::WorldToCanvas(*label->parentTransform, anchor->position(), *label->mainCamera);
  EXPECT_NEAR(label->rectTransform->anchoredPosition().x, expected.x, 1e-3f);
  EXPECT_NEAR(label->rectTransform->anchoredPosition().y, expected.y, 1e-3f);
  // The label pointer must not be used after this run, as its object is gone by then.
  engine_.RunFrames(30 * 5);
  EXPECT_TRUE(labels().empty()) << "the label destroys itself once faded out";
}

}  // namespace
