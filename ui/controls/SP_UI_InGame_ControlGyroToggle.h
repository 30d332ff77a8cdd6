#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "traps/base/MsgEvt.h"
#include "ui/controls/SP_UI_InGame_Control.h"

class UI_DragHandler;

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// The tilt toggle of a two-sided control: tilting the device sideways past switchAngle flips the
// control to the other side. Without a gyroscope the player drags a knob sideways instead.
class SP_UI_InGame_ControlGyroToggle : public SP_UI_InGame_Control {
  ENGINE_TYPE(SP_UI_InGame_ControlGyroToggle, SP_UI_InGame_Control)

 public:
  static void Reflect(engine::Reflector& r);

  static constexpr float UI_INTERP_SPEED = 4.0f;
  static constexpr float UI_FILL_SPEED = 12.0f;
  static constexpr float GYRO_LERP_SPEED = 8.0f;

  void Initialise(int initialState) override;
  void SetInitialUIPosition(int initialState);
  void ChooseControlType();
  float GetGyroscopeAngle();
  float LerpAngle(float angleToLerp);
  void ToggleTrap(int direction);
  void OnGyroToggle(int direction);
  void ResetManualControlValues();
  void OnStartDrag();
  void OnDrag();
  void OnDragEnd();
  void HandleUIDiamondPosition();
  void HandleUICirclePosition();
  void HandleUIFillImage();

  float switchAngle = 0.2f;
  float cooldown = 1.25f;
  float cooldownTimer = 0.0f;
  engine::Ref<engine::RectTransform> diamondRect;
  engine::Ref<engine::RectTransform> fillImage;
  float angle = 0.0f;
  MsgEvtAccelGyroChanged accelGyroChangedMsg;
  bool manualControl = false;
  engine::Ref<engine::RectTransform> circleRect;
  engine::Ref<UI_DragHandler> dragHandler;
  float dragDistanceToToggle = 300.0f;
  float dragPercentToToggleOnRelease = 0.85f;
  glm::vec2 initialTouchPosition{0.0f};
  bool dragging = false;
  bool leftSide = true;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void BindDrag(bool bind);
  // The toggle ends on the other side.
  void Flip(int direction);
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
