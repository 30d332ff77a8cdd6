/*
 * Turns a drag round the dial's centre into direction messages for LevelControls and rotates the
 * dial to match. A press stores the starting vector and rotation, Dragging measures the angle from
 * them, and Update eases the dial to a quarter turn while that angle is close to zero. The
 * handlers and Update share angle, so the release has to clear it before the settling can begin.
 */
#include "ui/controls/SP_UI_InGame_ControlRotate.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/math/Math.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "traps/controls/LevelControls.h"
#include "ui/framework/UI_ButtonHandler.h"
#include "ui/framework/UI_DragHandler.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

ENGINE_REGISTER(SP_UI_InGame_ControlRotate)

namespace {

// Gives the origin when no pointer data is there, so callers can subtract it without a null check.
glm::vec2 PointerPosition(const engine::PointerEventData* data) { return data ? data->position : glm::vec2(0.0f); }

// Plain 2D rotation, counterclockwise for positive degrees: (1, 0) turned by 90 becomes (0, 1).
glm::vec2 Turned(glm::vec2 v, float degrees) {
  const float r = glm::radians(degrees);
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

// The touch vector, angle and lastInput are not registered; they belong to a running drag.
void SP_UI_InGame_ControlRotate::Reflect(engine::Reflector& r) {
  SP_UI_InGame_Control::Reflect(r);
  r.Field("transToRotate", &SP_UI_InGame_ControlRotate::transToRotate);
  r.Field("dragHandler", &SP_UI_InGame_ControlRotate::dragHandler);
  r.Field("buttonHandler", &SP_UI_InGame_ControlRotate::buttonHandler);
  r.Field("buttonRect", &SP_UI_InGame_ControlRotate::buttonRect);
  r.Field("rotateAngle", &SP_UI_InGame_ControlRotate::rotateAngle);
}

// Each handler is removed before it is added, so that a second Initialise does not leave it
// subscribed twice.
void SP_UI_InGame_ControlRotate::Initialise(int initialState) {
  SP_UI_InGame_Control::Initialise(initialState);
  if (buttonHandler) {
    buttonHandler->onPointerDownEvent.Remove(this, &SP_UI_InGame_ControlRotate::OnPointerDown);
    buttonHandler->onPointerDownEvent.Add(this, &SP_UI_InGame_ControlRotate::OnPointerDown);
    buttonHandler->onPointerUpEvent.Remove(this, &SP_UI_InGame_ControlRotate::OnPointerUp);
    buttonHandler->onPointerUpEvent.Add(this, &SP_UI_InGame_ControlRotate::OnPointerUp);
  }
  if (dragHandler) {
    dragHandler->onDragEvent.Remove(this, &SP_UI_InGame_ControlRotate::Dragging);
    dragHandler->onDragEvent.Add(this, &SP_UI_InGame_ControlRotate::Dragging);
  }
  SetCircleAnchor();
  angle = 0.0f;
  lastInput = 0;
}

// With a buttonHandler present, buttonRect is replaced by that handler's own rect, whatever was
// set before. Only the horizontal values change; the vertical anchors stay, and the button takes
// its vertical pivot from the dial when there is one.
void SP_UI_InGame_ControlRotate::SetCircleAnchor() {
  const float side = controlIdx % 2 == 0 ? 1.0f : 0.0f;
  if (transToRotate) {
    transToRotate->SetAnchorMin({side, transToRotate->anchorMin().y});
    transToRotate->SetAnchorMax({side, transToRotate->anchorMax().y});
  }
  if (buttonHandler) buttonRect = buttonHandler->GetComponent<engine::RectTransform>();
  if (buttonRect) buttonRect->SetPivot({side, transToRotate ? transToRotate->pivot().y : buttonRect->pivot().y});
}

glm::vec2 SP_UI_InGame_ControlRotate::Centre() const {
  return buttonRect ? glm::vec2(buttonRect->transform()->position()) : glm::vec2(0.0f);
}

// The vector runs from the pointer to the centre, and Dragging builds its vector the same way
// round, so the angle between the two is the finger's turn.
void SP_UI_InGame_ControlRotate::OnPointerDown() {
  touchStartVector = Centre() - PointerPosition(buttonHandler ? buttonHandler->getPointerEventData() : nullptr);
  touchStartRotation = transToRotate ? engine::EulerAngles(transToRotate->transform()->rotation()).z : 0.0f;
}

void SP_UI_InGame_ControlRotate::Dragging() {
  const glm::vec2 v = Centre() - PointerPosition(dragHandler ? dragHandler->getPointerEventData() : nullptr);
  angle = engine::SignedAngle(touchStartVector, v);
  // The dial follows the finger on every drag event, before the threshold below decides whether
  // anything is sent.
  if (transToRotate) transToRotate->transform()->SetLocalRotation(engine::Euler(0.0f, 0.0f, angle + touchStartRotation));
  const int32_t sign = angle >= 0.0f ? 1 : -1;
  // An angle of 0 counts as sign 1, but the threshold holds it back as long as rotateAngle is
  // above zero.
  if (std::fabs(angle) < rotateAngle || sign == lastInput) return;
  lastInput = sign;
  // Vector and rotation must move by the same amount, or the dial would jump. Starting from
  // rotation 0 with a step of 45, a drag to 50 sends 1 and moves both by 45; the same finger
  // position then measures 5, and 5 + 45 still draws the dial at 50.
  SendInput(sign);
  // The next step is measured from here.
  touchStartVector = Turned(touchStartVector, float(sign) * rotateAngle);
  touchStartRotation += float(sign) * rotateAngle;
}

// A zero angle is what lets Update take the dial over again.
void SP_UI_InGame_ControlRotate::OnPointerUp() {
  angle = 0.0f;
  lastInput = 0;
}

void SP_UI_InGame_ControlRotate::SendInput(int32_t direction) {
  LevelControls* controls = Registry();
  if (!controls) return;
  MsgEvtAccelGyroTurned data;
  data.controlIndex = controlIdx;
  data.direction = direction;
  controls->OnAccelerometerTurned(data);
}

void SP_UI_InGame_ControlRotate::Update() {
  SP_UI_InGame_Control::Update();
  if (!transToRotate || std::fabs(angle) > 0.01f) return;
  engine::Transform* dial = transToRotate->transform();
  float z = engine::EulerAngles(dial->localRotation()).z;
  // The last range aims at 360 rather than 0, so a dial at 330 moves forward 30 degrees instead of
  // back through the whole circle. A dial at 100 aims at 90, and a frame of 0.02 s covers a fifth
  // of the way, to 98.
  const float target = z < 45.0f ? 0.0f : z < 135.0f ? 90.0f : z < 225.0f ? 180.0f : z < 315.0f ? 270.0f : 360.0f;
  z = engine::Lerp(z, target, engine::Time::deltaTime() * UI_INTERP_SPEED);
  dial->SetLocalRotation(engine::Euler(0.0f, 0.0f, z));
}

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
