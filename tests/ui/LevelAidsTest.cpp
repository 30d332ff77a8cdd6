/*
 * Runs the countdown digits and the first-time trap tutorial cards on a live engine, with small
 * object trees built by hand instead of loaded scenes. The object under test is created inactive,
 * gets its components and fields, and is activated last, so that nothing starts with a field
 * unset. The card tests cover two halves: GetTutorialType turns a trap into a card id, and
 * LoadTutorials shows a list of ids one after another. Waits are counted in frames, thirty to a
 * second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cameras/CameraTravelingSubstate.h"
#include "engine/animation/Animator.h"
#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/TimeScaler.h"
#include "traps/base/Trap.h"
#include "traps/base/TrapBehaviour.h"
#include "traps/conveyor/TrapConveyorBelt.h"
#include "traps/fan/TrapFan.h"
#include "traps/teleport/TrapTeleport.h"
#include "ui/CountdownUI.h"
#include "ui/SP_UI_GameTutorials.h"
#include "ui/SP_UI_InGame_Tutorials_Screen.h"
#include "ui/framework/FadeUI.h"
#include "ui/framework/UI_Button.h"

namespace {

using namespace Tolvan::Blorins::BlorinsWorld;
using namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI;
using ID = TutorialManager::InGameTutorialID;

TEST(Countdown, ShowsThreeTwoOneThenSwitchesItselfOff) {
  engine::Engine engine;
  auto* o = engine::SceneObject::Create("Countdown");
  // Kept inactive until _secTxt is assigned, because the countdown hides that digit as soon as it
  // becomes active.
  o->SetActive(false);
  auto* countdown = o->AddComponent<CountdownUI>();
  countdown->_secTxt = engine::SceneObject::Create("Digit", o->transform())->AddComponent<engine::Text>();
  o->SetActive(true);
  EXPECT_FALSE(countdown->_secTxt->sceneObject()->activeSelf()) << "hidden until the countdown starts";
  // The event is a static member, so it can be raised without a camera substate. The countdown
  // must already be active to hear it.
  CameraTravelingSubstate::onCountdownStartEvent.Raise();
  EXPECT_TRUE(countdown->_secTxt->sceneObject()->activeSelf());
  std::vector<std::string> digits;
  // Each call stands for one entry of the animation's number state, so the digits advance without
  // an animator or a single frame being run.
  for (int entry = 0; entry < 3; ++entry) {
    countdown->OnShowNumberStateEnter();
    digits.push_back(countdown->_secTxt->text());
  }
  EXPECT_EQ(digits, (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_TRUE(o->activeSelf());
  countdown->OnShowNumberStateEnter();
  EXPECT_FALSE(o->activeSelf()) << "the fourth entry hides the countdown";
}

// The card panel of the first-time trap tutorials over a level's controls.
class GameTutorialsTest : public ::testing::Test {
 protected:
  // The panel's canvas and card parent hang under the tutorials object, while the four templates
  // are separate root objects. CardShown walks the card parent alone and so never mistakes a
  // template for a card on screen.
  GameTutorialsTest() {
    auto* o = engine::SceneObject::Create("GameTutorials");
    o->SetActive(false);
    tutorials = o->AddComponent<SP_UI_GameTutorials>();
    canvas = engine::SceneObject::Create("Canvas", o->transform());
    auto* background = engine::SceneObject::Create("Background", canvas->transform());
    background->AddComponent<engine::RectTransform>();
    background->AddComponent<engine::CanvasGroup>();
    tutorials->backgroundFade = background->AddComponent<Tolvan::FadeUI>();
    auto* parent = engine::SceneObject::Create("Cards", canvas->transform());
    tutorials->tutorialsParent = parent->AddComponent<engine::RectTransform>();
    // Each pair joins a pointer to a template field with the card's name, and the loop's last
    // statement assigns through that pointer. The name matters: the tests recognise a shown card
    // by it.
    for (auto [field, name] : {std::pair{&SP_UI_GameTutorials::blockTutoTemplate, "Block"},
                               std::pair{&SP_UI_GameTutorials::springTutoTemplate, "Spring"},
                               std::pair{&SP_UI_GameTutorials::fanTutoTemplate, "Fan"},
                               std::pair{&SP_UI_GameTutorials::gyroTutoTemplate, "Gyro"}}) {
      auto* card = engine::SceneObject::Create(name);
      card->SetActive(false);
      auto* screen = card->AddComponent<SP_UI_InGame_Tutorials_Screen>();
      auto* exit = engine::SceneObject::Create("Exit", card->transform());
      exit->AddComponent<engine::RectTransform>();
      screen->exitButton = exit->AddComponent<Tolvan::UI::UI_Button>();
      tutorials->*field = card;
    }
    o->SetActive(true);
    // Called by hand once the templates are set and the object is active. The canvas is expected
    // to be hidden from here until LoadTutorials.
    tutorials->OnLevelLoaded();
  }

  // Builds a trap that stays inactive, since only its type and components are asked about. An
  // unknown or empty kind gives a plain Trap. "teleport" is a plain Trap with the teleport
  // behaviour added, whereas "ring" is a TrapTeleport without it.
  Trap* MakeTrap(WidgetType type, const char* kind = "") {
    auto* o = engine::SceneObject::Create("Trap");
    o->SetActive(false);
    // The last branch yields a Trap*, which gives the nested conditionals a common type for the
    // different trap classes.
    Trap* trap = std::string(kind) == "fan"        ? o->AddComponent<TrapFan>()
                 : std::string(kind) == "conveyor" ? o->AddComponent<TrapConveyorBelt>()
                 : std::string(kind) == "ring"     ? o->AddComponent<TrapTeleport>()
                                                   : o->AddComponent<Trap>();
    if (std::string(kind) == "teleport") o->AddComponent<TeleportTrapBehaviour>();
    trap->_controlType = type;
    return trap;
  }

  // Gives the name of the first card that is not already on its way to destruction, or an empty
  // string if there is none. The name is cut at the first bracket, so "Fan(Clone)" reads "Fan"; a
  // name without a bracket comes back whole.
  std::string CardShown() {
    engine::Transform* cards = tutorials->tutorialsParent->transform();
    for (int i = 0; i < cards->childCount(); ++i)
      if (!cards->GetChild(i)->sceneObject()->beingDestroyed()) {
        const std::string name = cards->GetChild(i)->sceneObject()->name();
        return name.substr(0, name.find('('));
      }
    return "";
  }

  // Declared first so that the engine exists before the constructor body creates objects.
  engine::Engine engine_;
  SP_UI_GameTutorials* tutorials = nullptr;
  engine::SceneObject* canvas = nullptr;
};

TEST_F(GameTutorialsTest, EachKindOfControlAnswersItsCardTheFirstTimeOnly) {
  struct Case {
    WidgetType type;
    const char* kind;
    ID first;
  };
  // For Tap the trap itself decides the card: teleport, fan and conveyor have their own, and a
  // plain trap gets Block. Block is also the answer for a card met before, so rows expecting Block
  // give the same id both times. All rows share one panel, so an id met in one row stays met in
  // the next.
  const std::vector<Case> cases{{WidgetType::Slide, "", ID::Spring},          {WidgetType::Tap, "teleport", ID::Teleport},
                                {WidgetType::Tap, "fan", ID::Fan},            {WidgetType::Tap, "conveyor", ID::Gyro},
                                {WidgetType::Tap, "", ID::Block},             {WidgetType::Spin, "", ID::Elevator},
                                {WidgetType::Gyroscope, "", ID::Rotate},      {WidgetType::AccelBall, "", ID::Accel},
                                {WidgetType::SwipeDirection, "", ID::Arrow},  {WidgetType::GyroToggle, "", ID::Block}};
  for (const Case& c : cases) {
    EXPECT_EQ(tutorials->GetTutorialType(MakeTrap(c.type, c.kind)), c.first) << int(c.type) << " " << c.kind;
    // A new trap of the same kind is passed, which shows that the card is remembered and not the
    // trap object. The first query alone marks it as met.
    EXPECT_EQ(tutorials->GetTutorialType(MakeTrap(c.type, c.kind)), ID::Block) << "met again";
  }
}

// The teleport ring of the levels is a teleport trap without the teleport behaviour.
TEST_F(GameTutorialsTest, ATeleportTrapAnswersTheTeleportCard) {
  EXPECT_EQ(tutorials->GetTutorialType(MakeTrap(WidgetType::Tap, "ring")), ID::Teleport);
}

TEST_F(GameTutorialsTest, CardsFollowOneAnotherWithTheGamePaused) {
  EXPECT_FALSE(canvas->activeSelf());
  tutorials->tutorialsToTeach = {ID::Spring, ID::Fan};
  tutorials->LoadTutorials(tutorials->tutorialsToTeach);
  EXPECT_TRUE(canvas->activeSelf());
  EXPECT_EQ(CardShown(), "Spring");
  // With the time scale at zero, the card's opening has to run on unscaled time or it would never
  // finish.
  EXPECT_EQ(Tolvan::TimeScaler::Get()->_timeScale, 0.0f);
  ASSERT_TRUE(tutorials->activeTutorial);
  engine::Ref<Tolvan::UI::UI_Button> exit = tutorials->activeTutorial->exitButton;
  // The exit button answers once the content has opened, after 1.5 seconds of real time.
  engine_.RunFrames(50);
  // Fifty frames are about 1.67 seconds, just past the 1.5 needed. Raised earlier, the click would
  // not be answered.
  exit->onClickEvent.Raise(exit.get());
  engine_.RunFrames(20);
  EXPECT_EQ(CardShown(), "Fan");
  // The counter is the position of the card on show: 0 for Spring, 1 for Fan. It returns to 0
  // after the last card, ready for another list.
  EXPECT_EQ(tutorials->tutorialCounter, 1);
  EXPECT_EQ(Tolvan::TimeScaler::Get()->_timeScale, 0.0f);
  // Each card has its own exit button, so it is fetched again once the next card is up.
  exit = tutorials->activeTutorial->exitButton;
  engine_.RunFrames(50);
  exit->onClickEvent.Raise(exit.get());
  engine_.RunFrames(20);
  EXPECT_FALSE(canvas->activeSelf());
  EXPECT_EQ(tutorials->tutorialCounter, 0);
  EXPECT_EQ(Tolvan::TimeScaler::Get()->_timeScale, 1.0f) << "time runs again after the last card";
}

}  // namespace
