/*
 * Flips a two-position trap by tilting the device, or by dragging a knob where there is no
 * gyroscope. Both ways feed one value, angle, whose sign gives the direction and whose size is
 * compared with switchAngle; leftSide remembers the position, so only a move to the other side
 * counts. Initialise picks the mode, Update checks the threshold after the cooldown and then moves
 * the images, and a drag released early is judged in OnDragEnd. A flip goes to the level's
 * registry as a control event.
 */
#include "ui/controls/SP_UI_InGame_ControlGyroToggle.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "traps/controls/LevelControls.h"
#include "ui/framework/UI_DragHandler.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

ENGINE_REGISTER(SP_UI_InGame_ControlGyroToggle)

namespace {

// Changes only the horizontal anchors and keeps each y; equal values pin the rect to a single
// point across its parent.
void SetAnchorX(engine::RectTransform* rect, float minX, float maxX) {
  rect->SetAnchorMin({minX, rect->anchorMin().y});
  rect->SetAnchorMax({maxX, rect->anchorMax().y});
}

}  // namespace

void SP_UI_InGame_ControlGyroToggle::Reflect(engine::Reflector& r) {
  SP_UI_InGame_Control::Reflect(r);
  r.Field("switchAngle", &SP_UI_InGame_ControlGyroToggle::switchAngle);
  r.Field("cooldown", &SP_UI_InGame_ControlGyroToggle::cooldown);
  r.Field("cooldownTimer", &SP_UI_InGame_ControlGyroToggle::cooldownTimer);
  r.Field("diamondRect", &SP_UI_InGame_ControlGyroToggle::diamondRect);
  r.Field("fillImage", &SP_UI_InGame_ControlGyroToggle::fillImage);
  r.Field("manualControl", &SP_UI_InGame_ControlGyroToggle::manualControl);
  r.Field("circleRect", &SP_UI_InGame_ControlGyroToggle::circleRect);
  r.Field("dragHandler", &SP_UI_InGame_ControlGyroToggle::dragHandler);
  r.Field("dragDistanceToToggle", &SP_UI_InGame_ControlGyroToggle::dragDistanceToToggle);
  r.Field("dragPercentToToggleOnRelease", &SP_UI_InGame_ControlGyroToggle::dragPercentToToggleOnRelease);
}

void SP_UI_InGame_ControlGyroToggle::Initialise(int initialState) {
  SP_UI_InGame_Control::Initialise(initialState);
  accelGyroChangedMsg.supportsGyro = engine::Gyroscope::supported();
  SetInitialUIPosition(initialState);
  ChooseControlType();
}

// Places the diamond at once, without easing: state 0 is the left at x = 0, and any other state is
// the right at x = 1.
void SP_UI_InGame_ControlGyroToggle::SetInitialUIPosition(int initialState) {
  leftSide = initialState == 0;
  const float x = initialState != 0 ? 1.0f : 0.0f;
  if (diamondRect) SetAnchorX(diamondRect.get(), x, x);
}

void SP_UI_InGame_ControlGyroToggle::ChooseControlType() {
  manualControl = !engine::Gyroscope::supported();
  if (diamondRect) diamondRect->sceneObject()->SetActive(!manualControl);
  if (circleRect) circleRect->sceneObject()->SetActive(manualControl);
  if (dragHandler) dragHandler->sceneObject()->SetActive(manualControl);
  // The widget was enabled before the mode was known: drag mode binds its drag now, so that a
  // device without a gyroscope can drag the knob without the widget being enabled again.
  if (manualControl && isActiveAndEnabled()) BindDrag(true);
}

void SP_UI_InGame_ControlGyroToggle::BindDrag(bool bind) {
  if (!dragHandler) return;
  // Unbinding first makes repeated calls harmless: OnEnable and ChooseControlType may both bind,
  // and each handler still runs once per drag event.
  dragHandler->onBeginDragEvent.Remove(this, &SP_UI_InGame_ControlGyroToggle::OnStartDrag);
  dragHandler->onDragEvent.Remove(this, &SP_UI_InGame_ControlGyroToggle::OnDrag);
  dragHandler->onEndDragEvent.Remove(this, &SP_UI_InGame_ControlGyroToggle::OnDragEnd);
  if (!bind) return;
  dragHandler->onBeginDragEvent.Add(this, &SP_UI_InGame_ControlGyroToggle::OnStartDrag);
  dragHandler->onDragEvent.Add(this, &SP_UI_InGame_ControlGyroToggle::OnDrag);
  dragHandler->onEndDragEvent.Add(this, &SP_UI_InGame_ControlGyroToggle::OnDragEnd);
}

void SP_UI_InGame_ControlGyroToggle::OnEnable() {
  SP_UI_InGame_Control::OnEnable();
  if (manualControl) BindDrag(true);
}

void SP_UI_InGame_ControlGyroToggle::OnDisable() {
  if (manualControl) BindDrag(false);
  SP_UI_InGame_Control::OnDisable();
}

// Refreshes the sensor message and returns one component of it as the tilt. With a gyroscope that
// is the acceleration's x, so switchAngle is in units of acceleration, not degrees.
float SP_UI_InGame_ControlGyroToggle::GetGyroscopeAngle() {
  const glm::quat attitude = engine::Gyroscope::attitude();
  accelGyroChangedMsg.attitude = attitude;
  accelGyroChangedMsg.acceleration = engine::Input::acceleration();
  accelGyroChangedMsg.magneticHeading = engine::Compass::magneticHeading();
  accelGyroChangedMsg.portrait = engine::Input::screenOrientation() == engine::ScreenOrientation::Portrait;
  return accelGyroChangedMsg.supportsGyro ? accelGyroChangedMsg.acceleration.x : accelGyroChangedMsg.attitude.x;
}

float SP_UI_InGame_ControlGyroToggle::LerpAngle(float angleToLerp) {
  return engine::Lerp(angle, angleToLerp, engine::Time::deltaTime() * GYRO_LERP_SPEED);
}

void SP_UI_InGame_ControlGyroToggle::OnGyroToggle(int direction) {
  LevelControls* controls = Registry();
  if (!controls) return;
  MsgEvtGyroToggleChanged data;
  data.controlIndex = controlIdx;
  data.direction = static_cast<int16_t>(direction);
  controls->OnGyroToggleChanged(data);
}

// Direction +1 ends on the right and -1 on the left. Without a registry the event is dropped, but
// the widget still changes side and the cooldown restarts.
void SP_UI_InGame_ControlGyroToggle::Flip(int direction) {
  OnGyroToggle(direction);
  cooldownTimer = 0.0f;
  leftSide = direction <= 0;
}

void SP_UI_InGame_ControlGyroToggle::ToggleTrap(int direction) {
  Flip(direction);
  angle = 0.0f;
  // Ending the drag makes OnDrag ignore the rest of the same touch; otherwise the next movement
  // would set angle again from the old start point.
  if (manualControl) dragging = false;
}

void SP_UI_InGame_ControlGyroToggle::ResetManualControlValues() {
  angle = 0.0f;
  dragging = false;
}

void SP_UI_InGame_ControlGyroToggle::Update() {
  SP_UI_InGame_Control::Update();
  cooldownTimer += engine::Time::deltaTime();
  if (!manualControl) angle = LerpAngle(GetGyroscopeAngle());
  if (cooldownTimer >= cooldown) {
    // The side check keeps a tilt held past the threshold from flipping again: after +1 only a
    // value at or below -switchAngle flips back.
    if (angle >= switchAngle && leftSide)
      ToggleTrap(+1);
    else if (angle <= -switchAngle && !leftSide)
      ToggleTrap(-1);
  }
  if (manualControl)
    HandleUICirclePosition();
  else
    HandleUIDiamondPosition();
  HandleUIFillImage();
}

void SP_UI_InGame_ControlGyroToggle::OnStartDrag() {
  const engine::PointerEventData* data = dragHandler ? dragHandler->getPointerEventData() : nullptr;
  initialTouchPosition = data ? data->position : glm::vec2(0.0f);
  dragging = true;
}

void SP_UI_InGame_ControlGyroToggle::OnDrag() {
  const engine::PointerEventData* data = dragHandler ? dragHandler->getPointerEventData() : nullptr;
  if (!dragging || !data) return;
  // A knob that cannot move registers no drag.
  const float dx = dragDistanceToToggle != 0.0f ? (data->position.x - initialTouchPosition.x) / dragDistanceToToggle : 0.0f;
  // The knob can be pulled only away from its side. On the left with a distance of 100, a move of
  // +40 gives 0.4 * switchAngle, -40 gives 0, and +150 is held at switchAngle.
  angle = (leftSide ? engine::Clamp(dx, 0.0f, 1.0f) : engine::Clamp(dx, -1.0f, 0.0f)) * switchAngle;
}

void SP_UI_InGame_ControlGyroToggle::OnDragEnd() {
  // A release needs just part of the way: with 0.5 and a switchAngle of 0.8, an angle of 0.4 is
  // enough. This path does not read the cooldown, but Flip restarts it.
  const float a = dragPercentToToggleOnRelease * switchAngle;
  if (angle >= a && leftSide)
    Flip(+1);
  else if (angle <= -a && !leftSide)
    Flip(-1);
  angle = 0.0f;
  dragging = false;
}

void SP_UI_InGame_ControlGyroToggle::HandleUIDiamondPosition() {
  if (!diamondRect) return;
  // The diamond shows the side and not the tilt, so it slides across only after a flip.
  const float x = engine::Lerp(diamondRect->anchorMax().x, leftSide ? 0.0f : 1.0f, engine::Time::deltaTime() * UI_INTERP_SPEED);
  SetAnchorX(diamondRect.get(), x, x);
}

void SP_UI_InGame_ControlGyroToggle::HandleUICirclePosition() {
  if (!circleRect || switchAngle == 0.0f) return;
  // The knob's target is measured from its own end: at a quarter of switchAngle the left side aims
  // for 0.25 and the right for 0.75.
  const float r = std::fabs(angle) / switchAngle;
  const float x = engine::Lerp(circleRect->anchorMax().x, leftSide ? r : 1.0f - r, engine::Time::deltaTime() * UI_FILL_SPEED);
  SetAnchorX(circleRect.get(), x, x);
}

void SP_UI_InGame_ControlGyroToggle::HandleUIFillImage() {
  if (!fillImage || switchAngle == 0.0f) return;
  const float dt = engine::Time::deltaTime();
  const float ratio = angle / switchAngle;
  const float k = manualControl ? UI_FILL_SPEED : UI_INTERP_SPEED;
  // The bar grows from the current side. On the left a ratio of 0.4 aims the anchors at 0 and 0.4;
  // on the right -0.4 aims them at 0.6 and 1. The edge that tracks the ratio moves at k, the
  // resting edge at UI_FILL_SPEED.
  if (leftSide) {
    const float r = engine::Clamp(ratio, 0.0f, 1.0f);
    SetAnchorX(fillImage.get(), engine::Lerp(fillImage->anchorMin().x, 0.0f, dt * UI_FILL_SPEED),
               engine::Lerp(fillImage->anchorMax().x, r, dt * k));
  } else {
    const float r = engine::Clamp(ratio, -1.0f, 0.0f);
    SetAnchorX(fillImage.get(), engine::Lerp(fillImage->anchorMin().x, 1.0f - std::fabs(r), dt * k),
               engine::Lerp(fillImage->anchorMax().x, 1.0f, dt * UI_FILL_SPEED));
  }
}

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
