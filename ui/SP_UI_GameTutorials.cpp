/*
 * Shows tutorial cards at the start of the intro countdown, one at a time with the time scale at
 * zero. The level's player controls are turned into a list of tutorial ids, and tutorialCounter
 * points at the card on show. Each card passes through LoadTutorial, StartTutorial, CoOpenContent,
 * the exit click, EndTutorial and CoNextTutorial, which either loads the next card or hides the
 * canvas and lets time run again. OnLevelLoaded must run first, since it subscribes to the
 * countdown.
 */
#include "ui/SP_UI_GameTutorials.h"

#include <algorithm>

#include "cameras/CameraTravelingSubstate.h"
#include "engine/animation/Animator.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Reflector.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/TimeScaler.h"
#include "traps/base/Trap.h"
#include "traps/base/TrapBehaviour.h"
#include "traps/controls/LevelControls.h"
#include "traps/controls/PlayerControl.h"
#include "traps/conveyor/TrapConveyorBelt.h"
#include "traps/fan/TrapFan.h"
#include "traps/teleport/TrapTeleport.h"
#include "traps/toggle/TrapSlidingBlock.h"
#include "ui/SP_UI_InGame_Tutorials_Screen.h"
#include "ui/SceneSearch.h"
#include "ui/framework/FadeUI.h"
#include "ui/framework/UI_Button.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

ENGINE_REGISTER(SP_UI_GameTutorials)

SP_UI_GameTutorials::SP_UI_GameTutorials() = default;
// Defined here, where the types the header only forward-declares are complete.
SP_UI_GameTutorials::~SP_UI_GameTutorials() = default;

void SP_UI_GameTutorials::Reflect(engine::Reflector& r) {
  r.Field("showTutorials", &SP_UI_GameTutorials::showTutorials);
  r.Field("backgroundFade", &SP_UI_GameTutorials::backgroundFade);
  r.Field("panelAnimator", &SP_UI_GameTutorials::panelAnimator);
  r.Field("tutorialsParent", &SP_UI_GameTutorials::tutorialsParent);
  r.Field("blockTutoTemplate", &SP_UI_GameTutorials::blockTutoTemplate);
  r.Field("teleportTutoTemplate", &SP_UI_GameTutorials::teleportTutoTemplate);
  r.Field("fanTutoTemplate", &SP_UI_GameTutorials::fanTutoTemplate);
  r.Field("springTutoTemplate", &SP_UI_GameTutorials::springTutoTemplate);
  r.Field("elevatorTutoTemplate", &SP_UI_GameTutorials::elevatorTutoTemplate);
  r.Field("arrowTutoTemplate", &SP_UI_GameTutorials::arrowTutoTemplate);
  r.Field("rotateTutoTemplate", &SP_UI_GameTutorials::rotateTutoTemplate);
  r.Field("gyroTutoTemplate", &SP_UI_GameTutorials::gyroTutoTemplate);
  r.Field("accelTutoTemplate", &SP_UI_GameTutorials::accelTutoTemplate);
  r.Field("startDelay", &SP_UI_GameTutorials::startDelay);
  r.Field("endDelay", &SP_UI_GameTutorials::endDelay);
}

void SP_UI_GameTutorials::OnLevelLoaded() {
  tutorialCounter = 0;
  EnableCanvas(false);
  // The event is static and the level-loaded step may come again, so the old subscription goes
  // first; two would start the cards twice.
  CameraTravelingSubstate::onCountdownStartEvent.Remove(this, &SP_UI_GameTutorials::OnCountDownStart);
  CameraTravelingSubstate::onCountdownStartEvent.Add(this, &SP_UI_GameTutorials::OnCountDownStart);
}

// Nothing here subscribes again on enabling: after a disable, the countdown is heard again only
// once OnLevelLoaded has run.
void SP_UI_GameTutorials::OnDisable() {
  CameraTravelingSubstate::onCountdownStartEvent.Remove(this, &SP_UI_GameTutorials::OnCountDownStart);
  engine::Behaviour::OnDisable();
}

void SP_UI_GameTutorials::OnDestroy() {
  CameraTravelingSubstate::onCountdownStartEvent.Remove(this, &SP_UI_GameTutorials::OnCountDownStart);
  // A card still on show has a button that would otherwise keep a handler into this destroyed
  // object.
  if (SP_UI_InGame_Tutorials_Screen* card = activeTutorial.get())
    if (Tolvan::UI::UI_Button* exit = card->exitButton.get())
      exit->onClickEvent.Remove(this, &SP_UI_GameTutorials::OnExitClicked);
  engine::Behaviour::OnDestroy();
}

// Switches the first child and not this object, so the behaviour itself stays active, keeps its
// countdown subscription and can run its routines.
void SP_UI_GameTutorials::EnableCanvas(bool enable) {
  if (transform()->childCount() > 0) transform()->GetChild(0)->sceneObject()->SetActive(enable);
}

void SP_UI_GameTutorials::OnCountDownStart() { CheckForTutorials(); }

void SP_UI_GameTutorials::CheckForTutorials() {
  LevelControls* controls = FindInActiveScene<LevelControls>();
  if (!controls) return;
  tutorialsToTeach.clear();
  for (auto& control : controls->playerControls) {
    if (!control || control->traps.empty()) continue;
    // The first trap alone decides the kind for the whole control. The lookup also changes the
    // introduced flags, so call it once per control.
    const InGameTutorialID id = GetTutorialType(control->traps.front().get());
    // Two filters apply: tutorials already completed are left out, and an id enters the list once.
    // Cards then follow the order of the player controls. If the first control gives Spring and
    // the second Fan, with Spring completed earlier, the list holds just Fan.
    if (!TutorialManager::Get()->IsTutorialCompleted(id) &&
        std::find(tutorialsToTeach.begin(), tutorialsToTeach.end(), id) == tutorialsToTeach.end())
      tutorialsToTeach.push_back(id);
  }
  if (!tutorialsToTeach.empty()) LoadTutorials(tutorialsToTeach);
}

// The flag is raised by the lookup itself, not by showing or closing a card. With springIntroduced
// false, the first call returns Spring and the next one returns Block.
SP_UI_GameTutorials::InGameTutorialID SP_UI_GameTutorials::Introduce(bool& introduced, InGameTutorialID tutorialID) {
  if (introduced) return InGameTutorialID::Block;
  introduced = true;
  return tutorialID;
}

SP_UI_GameTutorials::InGameTutorialID SP_UI_GameTutorials::GetTutorialType(Trap* trap) {
  if (!trap) return InGameTutorialID::Block;
  // The control type picks the card, and only Tap needs a look at the trap's class, since several
  // trap kinds share it.
  switch (trap->_controlType) {
    case WidgetType::Slide:
      return Introduce(springIntroduced, InGameTutorialID::Spring);
    case WidgetType::Tap:
      // A teleport is the teleport trap, or a trap that carries the teleport behaviour.
      if (dynamic_cast<TrapTeleport*>(trap) || trap->GetComponent<TeleportTrapBehaviour>())
        return Introduce(teleportIntroduced, InGameTutorialID::Teleport);
      if (dynamic_cast<TrapFan*>(trap)) return Introduce(fanIntroduced, InGameTutorialID::Fan);
      if (dynamic_cast<TrapSlidingBlock*>(trap) || dynamic_cast<TrapConveyorBelt*>(trap))
        return Introduce(gyroIntroduced, InGameTutorialID::Gyro);
      return Introduce(blockIntroduced, InGameTutorialID::Block);
    case WidgetType::Spin:
      return Introduce(elevatorIntroduced, InGameTutorialID::Elevator);
    // Gyroscope controls take the Rotate card; the Gyro id belongs to the tapped sliding blocks
    // and conveyor belts above.
    case WidgetType::Gyroscope:
      return Introduce(rotateIntroduced, InGameTutorialID::Rotate);
    case WidgetType::AccelBall:
      return Introduce(accelIntroduced, InGameTutorialID::Accel);
    case WidgetType::SwipeDirection:
      return Introduce(arrowIntroduced, InGameTutorialID::Arrow);
    default:
      return InGameTutorialID::Block;
  }
}

// Loads the card at tutorialCounter, which is 0 after a level load. An empty list or a counter
// outside it loads nothing.
void SP_UI_GameTutorials::LoadTutorials(const std::vector<InGameTutorialID>& tutorials) {
  if (tutorialCounter >= 0 && static_cast<size_t>(tutorialCounter) < tutorials.size())
    LoadTutorial(tutorials[static_cast<size_t>(tutorialCounter)]);
}

engine::SceneObject* SP_UI_GameTutorials::GetTutorialTemplate(InGameTutorialID tutorialID) const {
  switch (tutorialID) {
    case InGameTutorialID::Block:
      return blockTutoTemplate.get();
    case InGameTutorialID::Teleport:
      return teleportTutoTemplate.get();
    case InGameTutorialID::Fan:
      return fanTutoTemplate.get();
    case InGameTutorialID::Spring:
      return springTutoTemplate.get();
    case InGameTutorialID::Elevator:
      return elevatorTutoTemplate.get();
    case InGameTutorialID::Arrow:
      return arrowTutoTemplate.get();
    case InGameTutorialID::Rotate:
      return rotateTutoTemplate.get();
    case InGameTutorialID::Gyro:
      return gyroTutoTemplate.get();
    case InGameTutorialID::Accel:
      return accelTutoTemplate.get();
  }
  // Reached for a value outside the enum. Callers must expect null anyway, as a template reference
  // can be unset.
  return nullptr;
}

void SP_UI_GameTutorials::LoadTutorial(InGameTutorialID tutorialID) {
  // Leaving before the canvas and the pause means that with tutorials switched off the game never
  // stops and nothing is marked completed.
  if (!showTutorials) return;
  EnableCanvas(true);
  engine::RectTransform* parent = tutorialsParent.get();
  engine::Transform* holder = parent ? parent->transform() : nullptr;
  // Clears the previous card. Going from the last child to the first keeps the remaining indexes
  // valid even if a destroyed child leaves the list at once.
  if (holder)
    for (int i = holder->childCount() - 1; i >= 0; --i) engine::Object::Destroy(holder->GetChild(i)->sceneObject());
  engine::SceneObject* cardTemplate = GetTutorialTemplate(tutorialID);
  engine::SceneObject* card = cardTemplate ? engine::Instantiate(cardTemplate, holder) : nullptr;
  // Activated explicitly, so a template kept inactive in the scene still gives a visible card.
  if (card) card->SetActive(true);
  // May end up null. StartTutorial runs all the same, and CoOpenContent then moves on after the
  // start delay, so the game does not stay paused.
  activeTutorial = card ? card->GetComponent<SP_UI_InGame_Tutorials_Screen>() : nullptr;
  StartTutorial();
}

void SP_UI_GameTutorials::StartTutorial() {
  if (FadeUI* fade = backgroundFade.get()) {
    fade->SetAlpha(0.0f);
    fade->FadeIn(0.0f);
  }
  if (engine::Animator* panel = panelAnimator.get()) panel->SetBool(ANIM_BOOL_ENABLED, true);
  TogglePause(true);
  StartRoutine(CoOpenContent());
}

engine::Routine SP_UI_GameTutorials::CoOpenContent() {
  // Time scale is zero by now, so the delay has to count real seconds; a scaled wait would not
  // finish.
  co_await engine::Wait::RealSeconds{startDelay};
  // Read after the wait, not before, because the card can go away while the routine is suspended.
  SP_UI_InGame_Tutorials_Screen* card = activeTutorial.get();
  // A missing card leaves no way to close it; go on as if it had been closed.
  if (!card || !card->exitButton) {
    EndTutorial();
    co_return;
  }
  if (engine::Animator* content = card->contentAnimator.get()) content->SetBool(ANIM_BOOL_ENABLED, true);
  card->exitButton->onClickEvent.Remove(this, &SP_UI_GameTutorials::OnExitClicked);
  card->exitButton->onClickEvent.Add(this, &SP_UI_GameTutorials::OnExitClicked);
  // Raised last, once the exit button really has its handler, so IsWaitingForExit is not true too
  // early.
  _exitAnswers = true;
}

bool SP_UI_GameTutorials::IsWaitingForExit() const { return _exitAnswers && activeTutorial; }

void SP_UI_GameTutorials::OnExitClicked(Tolvan::UI::UI_Button* button) {
  // Detached at the first click. A second click during the end delay would start CoNextTutorial
  // again and could skip a card.
  if (button) button->onClickEvent.Remove(this, &SP_UI_GameTutorials::OnExitClicked);
  _exitAnswers = false;
  EndTutorial();
}

void SP_UI_GameTutorials::EndTutorial() {
  if (FadeUI* fade = backgroundFade.get()) fade->FadeOut(0.0f);
  if (engine::Animator* panel = panelAnimator.get()) panel->SetBool(ANIM_BOOL_ENABLED, false);
  StartRoutine(CoNextTutorial());
}

engine::Routine SP_UI_GameTutorials::CoNextTutorial() {
  // Recorded before the wait, so a closed card counts as completed even if the routine does not
  // survive the delay.
  if (tutorialCounter >= 0 && static_cast<size_t>(tutorialCounter) < tutorialsToTeach.size())
    TutorialManager::Get()->CompleteTutorial(tutorialsToTeach[static_cast<size_t>(tutorialCounter)]);
  co_await engine::Wait::RealSeconds{endDelay};
  // Time stays stopped between cards, as the pause is released only after the last. With three
  // cards, counters 0 and 1 lead to another card; at 2, 2 + 1 is not below 3 and the sequence
  // ends.
  if (static_cast<size_t>(tutorialCounter) + 1 < tutorialsToTeach.size()) {
    ++tutorialCounter;
    LoadTutorial(tutorialsToTeach[static_cast<size_t>(tutorialCounter)]);
    co_return;
  }
  tutorialCounter = 0;
  EnableCanvas(false);
  TogglePause(false);
}

void SP_UI_GameTutorials::TogglePause(bool paused) {
  // Writes the scale directly instead of using Pause and Resume: release gives exactly 1, whatever
  // the scale was before the card.
  NonPersistentSingleton<TimeScaler>::Get()->_timeScale = paused ? 0.0f : 1.0f;
}

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
