/*
 * Turns a held slider into spring messages for LevelControls and animates the knob and its fill.
 * Press and release switch the released flag and prepare lastSpringStateMsg; Update then follows
 * the pointer or eases the knob back, sends the message and fades the fill. Start has to run
 * before the first Update, because it finds the controls, the travel limits and the fill's full
 * alpha.
 */
#include "ui/controls/SP_UI_InGame_ControlSlide.h"

#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/math/Math.h"
#include "traps/controls/LevelControls.h"
#include "ui/controls/SliderInput.h"
#include "ui/framework/UI_ButtonHandler.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

ENGINE_REGISTER(SP_UI_InGame_ControlSlide)

void SP_UI_InGame_ControlSlide::Reflect(engine::Reflector& r) {
  // lastSpringStateMsg is the one data member not registered here.
  SP_UI_InGame_Control::Reflect(r);
  r.Field("buttonHandler", &SP_UI_InGame_ControlSlide::buttonHandler);
  r.Field("slider", &SP_UI_InGame_ControlSlide::slider);
  r.Field("sliderRect", &SP_UI_InGame_ControlSlide::sliderRect);
  r.Field("minY", &SP_UI_InGame_ControlSlide::minY);
  r.Field("maxY", &SP_UI_InGame_ControlSlide::maxY);
  r.Field("normalizedValueRelease", &SP_UI_InGame_ControlSlide::normalizedValueRelease);
  r.Field("fillImage", &SP_UI_InGame_ControlSlide::fillImage);
  r.Field("initialAlpha", &SP_UI_InGame_ControlSlide::initialAlpha);
  r.Field("lowFillValue", &SP_UI_InGame_ControlSlide::lowFillValue);
  r.Field("midFillValue", &SP_UI_InGame_ControlSlide::midFillValue);
  r.Field("lastSeqNumber", &SP_UI_InGame_ControlSlide::lastSeqNumber);
  r.Field("released", &SP_UI_InGame_ControlSlide::released);
  r.Field("levelControls", &SP_UI_InGame_ControlSlide::levelControls);
}

void SP_UI_InGame_ControlSlide::Start() {
  SP_UI_InGame_Control::Start();
  levelControls = Registry();
  if (slider) sliderRect = slider->GetComponent<engine::RectTransform>();
  // The fill's alpha has to be read before SetFillAlpha first changes it, since it is the full
  // strength that the fill levels are scaled from.
  if (fillImage) initialAlpha = fillImage->color.a;
  // Needs sliderRect from the lines above. The limits are taken only here, so a later change to
  // the rect's size does not reach minY and maxY.
  GetClampValues();
}

void SP_UI_InGame_ControlSlide::GetClampValues() { SliderInput::ClampValues(sliderRect.get(), minY, maxY); }

// Puts the knob at rest and marks it released, so Update does not follow the pointer until a
// press. Removing each handler before adding it keeps a repeated call from subscribing it twice.
void SP_UI_InGame_ControlSlide::Initialise(int initialState) {
  SP_UI_InGame_Control::Initialise(initialState);
  if (slider) slider->SetNormalizedValue(0.0f);
  released = true;
  // The template's press and release of the slider; a held slider drags every frame.
  if (!buttonHandler) return;
  buttonHandler->onPointerDownEvent.Remove(this, &SP_UI_InGame_ControlSlide::OnStartSliding);
  buttonHandler->onPointerDownEvent.Add(this, &SP_UI_InGame_ControlSlide::OnStartSliding);
  buttonHandler->onPointerUpEvent.Remove(this, &SP_UI_InGame_ControlSlide::OnReleaseSlider);
  buttonHandler->onPointerUpEvent.Add(this, &SP_UI_InGame_ControlSlide::OnReleaseSlider);
}

void SP_UI_InGame_ControlSlide::OnStartSliding() {
  lastSpringStateMsg.compression = 0.0f;
  lastSpringStateMsg.pressing = false;
  lastSpringStateMsg.justPressed = true;
  lastSpringStateMsg.justReleased = false;
  if (slider) slider->SetNormalizedValue(0.0f);
  released = false;
}

// Update calls this in each frame of a hold, so the knob follows the pointer without needing drag
// events. A Fraction of 0.25 puts the slider at 75% of its maximum.
void SP_UI_InGame_ControlSlide::OnDragSlider() {
  if (!slider) return;
  const float y = SliderInput::PointerY(buttonHandler.get(), minY, maxY);
  // Pulling down raises the value.
  slider->SetValue(slider->maxValue() * (1.0f - SliderInput::Fraction(y, minY, maxY)));
  // The value is read back from the slider, so the message carries what the slider took. After a
  // release the message is left alone, which keeps justReleased set.
  if (!released) OnSpringCompressed(slider->normalizedValue());
}

void SP_UI_InGame_ControlSlide::OnSpringCompressed(float value) {
  lastSpringStateMsg.compression = value;
  lastSpringStateMsg.pressing = true;
  lastSpringStateMsg.justPressed = false;
  lastSpringStateMsg.justReleased = false;
}

// A release without a press before it is ignored. The message reports compression 0 at once, while
// normalizedValueRelease keeps the knob's position so that only the picture eases back.
void SP_UI_InGame_ControlSlide::OnReleaseSlider() {
  if (released) return;
  lastSpringStateMsg.compression = 0.0f;
  lastSpringStateMsg.pressing = false;
  lastSpringStateMsg.justPressed = false;
  lastSpringStateMsg.justReleased = true;
  normalizedValueRelease = slider ? slider->normalizedValue() : 0.0f;
  released = true;
}

void SP_UI_InGame_ControlSlide::Update() {
  SP_UI_InGame_Control::Update();
  const float dt = engine::Time::deltaTime();
  // Dragging comes before SendInput so that the message holds this frame's compression.
  if (!released) OnDragSlider();
  if (released) {
    // Moves a share of the remaining way in each frame: at 0.02 s per frame a knob let go at 0.8
    // goes to 0.64, then 0.512.
    normalizedValueRelease = engine::Lerp(normalizedValueRelease, 0.0f, dt * UI_INTERP_SPEED);
    if (slider) slider->SetNormalizedValue(normalizedValueRelease);
  }
  SendInput();
  SetFillAlpha();
}

// Sends while the spring is pressed, and after a release for as long as justReleased stays set;
// the next press clears it.
void SP_UI_InGame_ControlSlide::SendInput() {
  if (!lastSpringStateMsg.pressing && !lastSpringStateMsg.justReleased) return;
  MsgEvtSpringManipulated data;
  data.controlIndex = controlIdx;
  // The sum is an int, and the cast brings it back to 16 bits, so on two's complement platforms
  // 32767 is followed by -32768. The number advances even when levelControls is null.
  lastSeqNumber = static_cast<int16_t>(lastSeqNumber + 1);
  data.seqNumber = lastSeqNumber;
  data.compression = lastSpringStateMsg.compression;
  data.pressing = lastSpringStateMsg.pressing;
  data.justPressed = lastSpringStateMsg.justPressed;
  data.justReleased = lastSpringStateMsg.justReleased;
  if (levelControls) levelControls->OnSpringManipulated(data);
}

void SP_UI_InGame_ControlSlide::SetFillAlpha() {
  if (!fillImage) return;
  float target = 0.0f;
  if (!released) {
    const float v = slider ? slider->normalizedValue() : 0.0f;
    // Three fixed strengths rather than a smooth ramp. With the default midFillValue and an
    // initialAlpha of 0.8, a value of 0.5 aims at 0.4; from 0.66 up the target is the full 0.8.
    target = v < 0.33f ? lowFillValue * initialAlpha : v < 0.66f ? midFillValue * initialAlpha : initialAlpha;
  }
  fillImage->color.a = engine::Lerp(fillImage->color.a, target, engine::Time::deltaTime() * UI_ALPHA_SPEED);
  // The alpha is written straight into the colour field, so the graphic has to be told to redraw.
  fillImage->SetVerticesDirty();
}

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
