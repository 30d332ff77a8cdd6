#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Reflector;
class SceneObject;
class Transform;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {
class Trap;
}

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

class SP_UI_InGame_Control;

// The level's trap control panel: one widget per control, of the kind the control's traps ask
// for, in the place of the control's index; and the three panels that slide in and out.
class SP_UI_TrapControls : public engine::Behaviour {
  ENGINE_TYPE(SP_UI_TrapControls, engine::Behaviour)

 public:
  static void Reflect(engine::Reflector& r);

  static constexpr const char* ANIM_BOOL_ENABLED = "Enabled";
  // The place of the tilt and shake widgets.
  static constexpr int kDevicePlace = 2;

  void OnLevelLoaded();
  void OnLevelPreparedToEnd();
  void OnPause(bool b);
  void OnTrapSwitch();
  void SetAnimationsActive(bool b);
  void ClearControls();
  void CreateControls();
  void InstantiateControl(Trap* trap, int controlIdx);
  // An instance of the template under the place, with its control id set and initialised; none
  // when the template holds no widget.
  static SP_UI_InGame_Control* InstantiateControlTemplate(engine::SceneObject* controlTemplate, engine::Transform* place,
                                                          int controlIdx, int initialState);

  engine::Ref<engine::Animator> leftPanelAnimator;
  engine::Ref<engine::Animator> rightPanelAnimator;
  engine::Ref<engine::Animator> bottomPanelAnimator;
  engine::Ref<engine::RectTransform> controlsParent;
  engine::Ref<engine::SceneObject> tapTemplate;
  engine::Ref<engine::SceneObject> slideTemplate;
  engine::Ref<engine::SceneObject> speedTemplate;
  engine::Ref<engine::SceneObject> rotateTemplate;
  engine::Ref<engine::SceneObject> swipeTemplate;
  engine::Ref<engine::SceneObject> tapRepTemplate;
  engine::Ref<engine::SceneObject> gyroTemplate;
  engine::Ref<engine::SceneObject> accelTemplate;

 private:
  // Place i of the panel; the panel itself, with a warning, when it has no place i.
  engine::Transform* Place(int index) const;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
