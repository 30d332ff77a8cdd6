/*
 * Builds the widgets through which the player works the level's traps. Loading a level slides the
 * panels in, empties the places and then walks the control registry, where the first trap of a
 * control decides the widget template, the place and the initial state. The registry index travels
 * with the widget, because its messages are routed by it. Pausing, a trap switch and the coming
 * end of the level only move the panels; the widgets stay until the next clearing.
 */
#include "ui/controls/SP_UI_TrapControls.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Reflector.h"
#include "framework/core/NonPersistentSingleton.h"
#include "level/BlorinsLevel.h"
#include "level/LevelCommon.h"
#include "traps/base/Trap.h"
#include "traps/controls/LevelControls.h"
#include "traps/conveyor/TrapConveyorBelt.h"
#include "traps/fan/TrapFan.h"
#include "traps/swipe/TrapSwipe.h"
#include "traps/toggle/TrapBoulder.h"
#include "ui/controls/SP_UI_InGame_Control.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

ENGINE_REGISTER(SP_UI_TrapControls)

void SP_UI_TrapControls::Reflect(engine::Reflector& r) {
  r.Field("leftPanelAnimator", &SP_UI_TrapControls::leftPanelAnimator);
  r.Field("rightPanelAnimator", &SP_UI_TrapControls::rightPanelAnimator);
  r.Field("bottomPanelAnimator", &SP_UI_TrapControls::bottomPanelAnimator);
  r.Field("controlsParent", &SP_UI_TrapControls::controlsParent);
  r.Field("tapTemplate", &SP_UI_TrapControls::tapTemplate);
  r.Field("slideTemplate", &SP_UI_TrapControls::slideTemplate);
  r.Field("speedTemplate", &SP_UI_TrapControls::speedTemplate);
  r.Field("rotateTemplate", &SP_UI_TrapControls::rotateTemplate);
  r.Field("swipeTemplate", &SP_UI_TrapControls::swipeTemplate);
  r.Field("tapRepTemplate", &SP_UI_TrapControls::tapRepTemplate);
  r.Field("gyroTemplate", &SP_UI_TrapControls::gyroTemplate);
  r.Field("accelTemplate", &SP_UI_TrapControls::accelTemplate);
}

void SP_UI_TrapControls::OnLevelLoaded() {
  SetAnimationsActive(true);
  // Clearing has to come before creating: the other way round it would destroy the new widgets,
  // and without it a second load would stack widgets in the same places.
  ClearControls();
  CreateControls();
}

// Sets the same flag on the three panel animators, skipping those not assigned, so a layout may
// leave out a panel.
void SP_UI_TrapControls::SetAnimationsActive(bool b) {
  for (const auto& animator : {leftPanelAnimator, rightPanelAnimator, bottomPanelAnimator})
    if (animator) animator->SetBool(ANIM_BOOL_ENABLED, b);
}

void SP_UI_TrapControls::OnLevelPreparedToEnd() { SetAnimationsActive(false); }
// The flag is inverted: pausing (true) slides the panels out, resuming (false) brings them back.
void SP_UI_TrapControls::OnPause(bool b) { SetAnimationsActive(!b); }
void SP_UI_TrapControls::OnTrapSwitch() { SetAnimationsActive(false); }

// Empties the places but keeps the place objects themselves, since Place finds them again by child
// index.
void SP_UI_TrapControls::ClearControls() {
  if (!controlsParent) return;
  engine::Transform* parent = controlsParent->transform();
  for (int place = 0; place < parent->childCount(); ++place) {
    engine::Transform* slot = parent->GetChild(place);
    // At once: the new widgets of this same call take the places.
    while (slot->childCount() > 0) engine::Object::DestroyImmediate(slot->GetChild(slot->childCount() - 1)->sceneObject());
  }
}

// Needs the level, its common part and the registry to exist already; if one of them is absent, no
// widget is made and nothing is logged.
void SP_UI_TrapControls::CreateControls() {
  BlorinsLevel* level = NonPersistentSingleton<BlorinsLevel>::Get();
  LevelCommon* common = level ? level->levelCommon() : nullptr;
  LevelControls* controls = common ? common->levelControls() : nullptr;
  if (!controls) return;
  // The widget takes the control's index in the registry, which routes by it: a trap's control id
  // equals it unless the ids have gaps.
  for (size_t index = 0; index < controls->playerControls.size(); ++index) {
    PlayerControl* control = controls->playerControls[index].get();
    // A skipped control still uses up its index, so later widgets keep their own numbers. With
    // control 1 empty, controls 0 and 2 get widgets with indices 0 and 2.
    if (!control || control->traps.empty() || !control->traps.front()) continue;
    // Only the first trap is consulted, so the traps that share a control are expected to agree on
    // the widget type.
    InstantiateControl(control->traps.front().get(), static_cast<int>(index));
  }
}

engine::Transform* SP_UI_TrapControls::Place(int index) const {
  if (!controlsParent) return nullptr;
  engine::Transform* parent = controlsParent->transform();
  // With 3 places the indices 0 to 2 find a place; index 3 or a negative one falls through to the
  // warning and gets the panel.
  if (index >= 0 && index < parent->childCount()) return parent->GetChild(index);
  engine::Debug::LogWarning("[SP_UI_TrapControls::InstantiateControl] the panel has " +
                            std::to_string(parent->childCount()) + " places and none for control " +
                            std::to_string(index) + "; its widget goes on the panel itself");
  return parent;
}

// Maps the trap's control type to a template. The place starts out equal to the control index and
// differs only for the device widgets, while controlIdx itself is never changed, because the
// registry needs it for routing.
void SP_UI_TrapControls::InstantiateControl(Trap* trap, int controlIdx) {
  if (!trap) return;
  engine::SceneObject* chosen = nullptr;
  int place = controlIdx;
  int initialState = 0;
  switch (trap->_controlType) {
    case WidgetType::Slide:
      chosen = slideTemplate.get();
      break;
    case WidgetType::Tap:
      // A fan takes the variant whose icon follows the tap rate; other tap traps take the plain
      // button.
      chosen = dynamic_cast<TrapFan*>(trap) ? tapRepTemplate.get() : tapTemplate.get();
      break;
    case WidgetType::Spin:
      chosen = speedTemplate.get();
      break;
    case WidgetType::Gyroscope:
      chosen = rotateTemplate.get();
      break;
    case WidgetType::AccelBall:
      chosen = accelTemplate.get();
      // Only the position moves: control 0 of this type sits in place 2 but still reports as
      // control 0.
      place = kDevicePlace;
      break;
    case WidgetType::SwipeDirection:
      chosen = swipeTemplate.get();
      // The state stays 0 when the trap is not a swipe trap, so the cast also serves as the check.
      if (auto* swipe = dynamic_cast<TrapSwipe*>(trap)) initialState = swipe->GetActiveDirection();
      break;
    case WidgetType::GyroToggle:
      chosen = gyroTemplate.get();
      place = kDevicePlace;
      // Both trap kinds share this widget but hold their state differently: a belt that starts to
      // the right gives 1, otherwise 0, and a boulder gives its current target as a number.
      // Another trap kind keeps 0.
      if (auto* belt = dynamic_cast<TrapConveyorBelt*>(trap))
        initialState = belt->StartingRight() ? 1 : 0;
      else if (auto* boulder = dynamic_cast<TrapBoulder*>(trap))
        initialState = boulder->GetCurrentTargetAsInt();
      break;
    case WidgetType::Unassigned:
    // These two types have no widget, so they leave quietly, before the missing-template warning
    // below.
    case WidgetType::AccelHorizon:
      return;
  }
  // Checked before Place is called, so a missing template yields this one warning and not a second
  // one about places.
  if (!chosen) {
    engine::Debug::LogWarning("[SP_UI_TrapControls::InstantiateControl] no widget template for " +
                              trap->sceneObject()->name() + "'s control " + std::to_string(controlIdx));
    return;
  }
  InstantiateControlTemplate(chosen, Place(place), controlIdx, initialState);
}

SP_UI_InGame_Control* SP_UI_TrapControls::InstantiateControlTemplate(engine::SceneObject* controlTemplate,
                                                                     engine::Transform* place, int controlIdx,
                                                                     int initialState) {
  engine::SceneObject* widget = engine::Instantiate(controlTemplate, place);
  if (!widget) return nullptr;
  // The lookup is by the base class, so a template may hold whichever widget derives from it.
  auto* control = widget->GetComponent<SP_UI_InGame_Control>();
  if (!control) {
    engine::Debug::LogWarning("[SP_UI_TrapControls::InstantiateControlTemplate] " + controlTemplate->name() +
                              " holds no trap widget");
    return nullptr;
  }
  // The index is set before Initialise, so that a widget can already rely on it there. It is
  // stored in 16 bits, which limits it to 32767.
  control->controlIdx = static_cast<int16_t>(controlIdx);
  control->Initialise(initialState);
  return control;
}

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
