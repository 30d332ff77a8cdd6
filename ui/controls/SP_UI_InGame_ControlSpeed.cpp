/*
 * Turns a slider's signed value into wheel messages for LevelControls and drives a moving arrow
 * pattern from the same value. Press and release only switch the released flag and set the value
 * to start from; Update does the rest, following the pointer or easing to 0, and then sends. The
 * slider itself holds the current value, which the arrows and the message both read through
 * Value().
 */
#include "ui/controls/SP_UI_InGame_ControlSpeed.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/math/Math.h"
#include "engine/math/Rotation.h"
#include "traps/controls/LevelControls.h"
#include "ui/controls/SliderInput.h"
#include "ui/framework/UI_ButtonHandler.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

ENGINE_REGISTER(SP_UI_InGame_ControlSpeed)

void SP_UI_InGame_ControlSpeed::Reflect(engine::Reflector& r) {
  SP_UI_InGame_Control::Reflect(r);
  r.Field("buttonHandler", &SP_UI_InGame_ControlSpeed::buttonHandler);
  r.Field("slider", &SP_UI_InGame_ControlSpeed::slider);
  r.Field("sliderRect", &SP_UI_InGame_ControlSpeed::sliderRect);
  r.Field("minY", &SP_UI_InGame_ControlSpeed::minY);
  r.Field("maxY", &SP_UI_InGame_ControlSpeed::maxY);
  r.Field("arrowsPatternTransform", &SP_UI_InGame_ControlSpeed::arrowsPatternTransform);
  r.Field("arrowsPanner", &SP_UI_InGame_ControlSpeed::arrowsPanner);
  r.Field("arrowsFade", &SP_UI_InGame_ControlSpeed::arrowsFade);
  r.Field("speedMultiplier", &SP_UI_InGame_ControlSpeed::speedMultiplier);
  r.Field("lastSeqNumber", &SP_UI_InGame_ControlSpeed::lastSeqNumber);
  r.Field("released", &SP_UI_InGame_ControlSpeed::released);
  r.Field("normalizedValueRelease", &SP_UI_InGame_ControlSpeed::normalizedValueRelease);
}

// The arrow pattern's panner sits on the pattern itself, while the fade group is looked up through
// its parents. GetClampValues comes last because it needs sliderRect.
void SP_UI_InGame_ControlSpeed::Awake() {
  SP_UI_InGame_Control::Awake();
  if (slider) sliderRect = slider->GetComponent<engine::RectTransform>();
  if (arrowsPatternTransform) {
    arrowsPanner = arrowsPatternTransform->GetComponent<TextureOffsetAnimUI>();
    arrowsFade = arrowsPatternTransform->GetComponentInParent<engine::CanvasGroup>();
  }
  GetClampValues();
}

void SP_UI_InGame_ControlSpeed::GetClampValues() { SliderInput::ClampValues(sliderRect.get(), minY, maxY); }

// A control that was disabled while held comes back released, so it waits for a new press before
// following the pointer.
void SP_UI_InGame_ControlSpeed::OnEnable() {
  SP_UI_InGame_Control::OnEnable();
  SetValue(0.0f);
  released = true;
}

// Removes each handler before adding it, so that repeated calls leave a single subscription.
void SP_UI_InGame_ControlSpeed::Initialise(int initialState) {
  SP_UI_InGame_Control::Initialise(initialState);
  // The template's press and release of the slider; a held slider drags every frame.
  if (!buttonHandler) return;
  buttonHandler->onPointerDownEvent.Remove(this, &SP_UI_InGame_ControlSpeed::OnStartSliding);
  buttonHandler->onPointerDownEvent.Add(this, &SP_UI_InGame_ControlSpeed::OnStartSliding);
  buttonHandler->onPointerUpEvent.Remove(this, &SP_UI_InGame_ControlSpeed::OnReleaseSlider);
  buttonHandler->onPointerUpEvent.Add(this, &SP_UI_InGame_ControlSpeed::OnReleaseSlider);
}

// Without a slider the value reads as 0, so the arrows fade out and the messages carry no turn.
float SP_UI_InGame_ControlSpeed::Value() const { return slider ? slider->value() : 0.0f; }

void SP_UI_InGame_ControlSpeed::SetValue(float value) {
  if (slider) slider->SetValue(value);
}

// Takes the pointer's position at once, so the value is right from the press on and not only from
// the next Update.
void SP_UI_InGame_ControlSpeed::OnStartSliding() {
  SetValue(0.0f);
  released = false;
  OnDragSlider();
}

// Maps the fraction onto the slider's own range, which may reach below zero. On a range of -1 to
// 1, a fraction of 0.25 gives -0.5 and the middle gives 0, which is rest.
void SP_UI_InGame_ControlSpeed::OnDragSlider() {
  if (!slider) return;
  const float y = SliderInput::PointerY(buttonHandler.get(), minY, maxY);
  // Up gives the maximum, down the minimum.
  SetValue(SliderInput::Fraction(y, minY, maxY) * (slider->maxValue() - slider->minValue()) + slider->minValue());
}

void SP_UI_InGame_ControlSpeed::OnReleaseSlider() {
  if (released) return;
  // This is the slider's own signed value, not its normalized one, because Update passes it back
  // through SetValue.
  normalizedValueRelease = Value();
  released = true;
}

void SP_UI_InGame_ControlSpeed::Update() {
  SP_UI_InGame_Control::Update();
  if (!released) OnDragSlider();
  SetArrowsPannerSpeed();
  if (released) {
    // Eases towards 0, not towards the slider's minimum: at 0.02 s per frame, -0.5 becomes -0.4.
    // The arrows above were set from the value before this step, while SendInput below uses the
    // one after it.
    normalizedValueRelease = engine::Lerp(normalizedValueRelease, 0.0f, engine::Time::deltaTime() * UI_INTERP_SPEED);
    SetValue(normalizedValueRelease);
  }
  SendInput();
}

void SP_UI_InGame_ControlSpeed::SetArrowsPannerSpeed() {
  const float value = Value();
  if (arrowsPatternTransform)
    arrowsPatternTransform->SetLocalRotation(engine::Euler(0.0f, 0.0f, value >= 0.0f ? 0.0f : 180.0f));
  if (arrowsPanner) arrowsPanner->velocityY = -UI_ARROWS_SPEED * std::fabs(value);
  if (arrowsFade)
    arrowsFade->alpha = engine::Lerp(arrowsFade->alpha, std::fabs(value), engine::Time::deltaTime() * UI_ALPHA_SPEED);
}

void SP_UI_InGame_ControlSpeed::SendInput() {
  LevelControls* controls = Registry();
  if (!controls) return;
  MsgEvtWheelSpun data;
  data.controlIndex = controlIdx;
  // Counted only when there are controls to send to. The cast keeps the number in 16 bits, where
  // it wraps after 32767.
  lastSeqNumber = static_cast<int16_t>(lastSeqNumber + 1);
  data.seqNumber = lastSeqNumber;
  data.timestamp = engine::Time::time();
  data.pressed = !released;
  // Scaling by the frame time makes the turn per second independent of the frame rate: a value of
  // 0.5 over 0.02 s with the default multiplier gives 3. After a release the delta shrinks with
  // the slider, while pressed is already false.
  data.delta = Value() * engine::Time::deltaTime() * speedMultiplier;
  controls->OnWheelSpun(data);
}

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
