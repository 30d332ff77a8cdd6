/*
 * Moves a scene from one menu screen to another and keeps track of the screen and group in use.
 * SwitchToScreen stores the destination, starts the old screen's fade-out and either goes on at
 * once or waits for its fader's finished event. Both ways end in EnableDestination, which
 * activates the new objects, updates the active references and starts the fade-in. Instant
 * switches go there directly, and delayed ones come back through SwitchToScreen. Until
 * EnableDestination has run, the stored destination and the active screen differ, which is what
 * IsFading reports.
 */
#include "ui/framework/UI_MenusBase.h"

#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "framework/core/HDebug.h"
#include "input/InputManager.h"
#include "ui/framework/FadeUI.h"
#include "ui/framework/UI_GroupBase.h"
#include "ui/framework/UI_ScreenBase.h"

namespace Tolvan::UI {

namespace {
// Among the children of `parent`, those `keep` accepts are switched on and all others off.
template <class Keep>
void SwitchChildren(engine::Transform* parent, Keep keep) {
  for (int i = 0; i < parent->childCount(); ++i) {
    engine::SceneObject* child = parent->GetChild(i)->sceneObject();
    child->SetActive(keep(child, i));
  }
}
}  // namespace

void UI_MenusBase::Reflect(engine::Reflector& r) {
  r.Field("_trace", &UI_MenusBase::_trace);
  r.Field("menuClip", &UI_MenusBase::menuClip);
  r.Field("globalFadeUI", &UI_MenusBase::globalFadeUI);
}

void UI_MenusBase::ClaimInstance() {
  NonPersistentSingleton<UI_MenusBase>::ClaimInstance();
  // An instance marked for destruction while claiming must not pick a screen or start a fade.
  if (_beingDestroyed) return;
  if (engine::Scene* scene = sceneObject()->scene()) {
    auto screens = scene->FindComponents<UI_ScreenBase>(false);
    if (!screens.empty()) _activeScreen = screens.front();
  }
  // Both references start out equal, null included, so IsFading is false until the first switch.
  screenToSwitchTo = _activeScreen;
  if (_activeScreen) {
    _activeScreen->FadeIn();
    _activeGroup = _activeScreen->GetScreenGroup();
  }
  if (!globalFadeUI) globalFadeUI = GetComponent<FadeUI>();
}

void UI_MenusBase::EnableInput(bool on) {
  if (auto* input = InputMapping::InputManager::instance.get()) input->EnableInput(on);
}

void UI_MenusBase::LogSwitch(UI_ScreenBase* destinationScreen) const {
  if (!_trace) return;
  const std::string from = _activeScreen ? _activeScreen->name() : "(none)";
  HDebug::LogWithClassFuncionHeader(from + " -> " + destinationScreen->name());
}

void UI_MenusBase::SwitchToScreen(UI_ScreenBase* destinationScreen) {
  // A request for the screen already active is dropped before input is touched.
  if (!destinationScreen || destinationScreen == _activeScreen.get()) return;
  LogSwitch(destinationScreen);
  EnableInput(false);
  // EnableDestination reads this only when the fade-out ends, so a second request made during the
  // wait replaces the first destination.
  screenToSwitchTo = destinationScreen;
  // A switch inside one group leaves the group as it is; only leaving the group fades it out.
  if (_activeGroup && destinationScreen->GetScreenGroup() != _activeGroup.get()) _activeGroup->GroupFadeOut();
  if (!_activeScreen) {
    EnableDestination(nullptr);
    return;
  }
  _activeScreen->FadeOut();
  FadeUI* fader = _activeScreen->fadeUI.get();
  // With a fader and a delay of 0 or more, the rest of the switch waits for the event. With a
  // delay of -1, or no fader, the new screen is enabled at once.
  if (fader && _activeScreen->fadeOutDelay >= 0.0f) {
    // Removing before adding leaves one subscription even when a second switch starts during the
    // same fade-out.
    fader->onFadeFinishedEvent.Remove(this, &UI_MenusBase::EnableDestination);
    fader->onFadeFinishedEvent.Add(this, &UI_MenusBase::EnableDestination);
    return;
  }
  EnableDestination(nullptr);
}

// Runs as the fader's event handler or is called directly with null. The handler takes itself off
// the fader, so later fades of that screen do not trigger another switch.
void UI_MenusBase::EnableDestination(FadeUI* finishedFader) {
  if (finishedFader) finishedFader->onFadeFinishedEvent.Remove(this, &UI_MenusBase::EnableDestination);
  UI_ScreenBase* destination = screenToSwitchTo.get();
  if (!destination) return;
  UI_GroupBase* group = destination->GetScreenGroup();
  if (group) {
    if (engine::Transform* parent = group->transform()->parent())
      SwitchChildren(parent, [group](engine::SceneObject* child, int) { return child == group->sceneObject(); });
    const int backgrounds = group->GetBackgroundCanvasIndex();
    // Looks at direct children alone, so a grouped screen has to sit right under its group to be
    // switched on. With a background index of 1, children 0 and 1 stay on beside the destination.
    SwitchChildren(group->transform(), [destination, backgrounds](engine::SceneObject* child, int index) {
      return child == destination->sceneObject() || index <= backgrounds;
    });
  } else {
    destination->sceneObject()->SetActive(true);
  }
  _activeScreen = destination;
  _activeGroup = group;
  destination->FadeIn();
  if (group) group->GroupFadeIn();
  // After FadeOutAllUI has brought the global fader to alpha 0, a switch leaves input off;
  // FadeInAllUI turns it on again.
  if (globalFadeUI && globalFadeUI->GetAlpha() > 0.0f) EnableInput(true);
}

void UI_MenusBase::SwitchToScreen(float delay, UI_ScreenBase* destinationScreen) {
  StartRoutine(CoSwitchLater(delay, engine::Ref<UI_ScreenBase>(destinationScreen)));
}

engine::Routine UI_MenusBase::CoSwitchLater(float delay, engine::Ref<UI_ScreenBase> destinationScreen) {
  co_await engine::Wait::Seconds{delay};
  // The reference is tested after the wait because the screen may have gone in the meantime.
  if (destinationScreen) SwitchToScreen(destinationScreen.get());
}

// Has no test for the screen already active: asking for that one activates it and fades it in
// again.
void UI_MenusBase::InstantSwitchToScreen(UI_ScreenBase* destinationScreen) {
  if (!destinationScreen) return;
  LogSwitch(destinationScreen);
  screenToSwitchTo = destinationScreen;
  EnableDestination(nullptr);
}

bool UI_MenusBase::IsFading() const { return _activeScreen.get() != screenToSwitchTo.get(); }

void UI_MenusBase::FadeOutAllUI() {
  EnableInput(false);
  if (globalFadeUI) globalFadeUI->FadeOut(0.0f);
}

void UI_MenusBase::FadeInAllUI() {
  if (globalFadeUI) globalFadeUI->FadeIn(0.0f);
  EnableInput(true);
}

// The time counts from the start of the fade-out, so it includes the fade itself.
void UI_MenusBase::FadeOutAllUI(float disableTime) {
  FadeOutAllUI();
  StartRoutine(CoFadeInLater(disableTime));
}

void UI_MenusBase::FadeInAllUI(float delay) { StartRoutine(CoFadeInLater(delay)); }

engine::Routine UI_MenusBase::CoFadeInLater(float delay) {
  co_await engine::Wait::Seconds{delay};
  FadeInAllUI();
}

ENGINE_REGISTER(UI_MenusBase)

}  // namespace Tolvan::UI
