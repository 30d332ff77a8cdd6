/*
 * Runs a fade as a small state machine. FadeIn and FadeOut only note the wanted direction, the
 * delay and the time of the request; Update adopts the direction once the delay is over, advances
 * the timer, writes the alpha and raises the events at the end.
 */
#include "ui/framework/FadeUI.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/data/MathCodecs.h"
#include "engine/data/Reflector.h"
#include "engine/ui/Canvas.h"
#include "level/FinishingGameSubstate.h"

namespace Tolvan {

// Trace lines show numbers in their short decimal form.
using Blorins::BlorinsWorld::FinishingGameSubstate;

void FadeUI::Reflect(engine::Reflector& r) {
  r.Field("curve", &FadeUI::curve);
  r.Field("fadeTime", &FadeUI::fadeTime);
  r.Field("trace", &FadeUI::trace);
  r.Field("state", &FadeUI::state);
}

FadeUI::FadeUI() : curve(engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)) {}

void FadeUI::Awake() {
  engine::Behaviour::Awake();
  // A full timer means no fade is under way, so Update stays idle until a request resets it.
  timer = fadeTime;
}

void FadeUI::FadeIn(float newDelay) {
  if (trace) engine::Debug::Log("Fading In-> alpha: " + FinishingGameSubstate::FloatText(GetAlpha()));
  delay = newDelay;
  // A request for the direction already adopted starts nothing, but it does replace an opposite
  // request still waiting.
  nextState = State::FadingIn;
  changeTime = engine::Time::time();
}

void FadeUI::FadeOut(float newDelay) {
  if (trace) engine::Debug::Log("Fading Out");
  delay = newDelay;
  nextState = State::FadingOut;
  changeTime = engine::Time::time();
}

void FadeUI::Show(bool visible) {
  SetAlpha(visible ? 1.0f : 0.0f);
  // Setting both states drops a waiting request, and the full timer below ends a running fade.
  state = nextState = visible ? State::FadingIn : State::FadingOut;
  timer = fadeTime;
}

void FadeUI::ForceVisible() {
  SetAlpha(1.0f);
  onFadeFinishedEvent.Raise(this);
  state = State::FadingIn;
  onFadeIn.Raise(this);
}

void FadeUI::SetAlpha(float a) {
  if (engine::CanvasGroup* group = canvasGroup()) group->alpha = a;
}

float FadeUI::GetAlpha() {
  engine::CanvasGroup* group = canvasGroup();
  return group ? group->alpha : 0.0f;
}

void FadeUI::Update() {
  engine::Behaviour::Update();
  if (state != nextState && engine::Time::time() >= changeTime + delay) {
    state = nextState;
    // Mirrors the progress so that a reversal does not jump. With fadeTime 0.5 and a fade-in at
    // 0.2, the timer becomes 0.3; on the linear curve the alpha was 0.4 and fading out continues
    // from 1 - 0.6 = 0.4. A finished fade gives 0, a full run.
    timer = std::clamp(fadeTime - timer, 0.0f, fadeTime);
  }
  if (!(timer < fadeTime || fadeTime == 0.0f)) return;
  timer += engine::Time::unscaledDeltaTime();
  const float p = fadeTime > 0.0f ? std::clamp(timer / fadeTime, 0.0f, 1.0f) : 1.0f;
  const float a = curve.Evaluate(p);
  if (state == State::FadingIn)
    SetAlpha(a);
  else if (state == State::FadingOut)
    SetAlpha(1.0f - a);
  if (trace)
    engine::Debug::Log("Fade-> step: " + FinishingGameSubstate::FloatText(p) +
                       " alpha: " + FinishingGameSubstate::FloatText(GetAlpha()));
  // Reaching the end exactly counts as finished: with a stepped clock the timer can land on it.
  if (timer >= fadeTime) {
    // Removes the overshoot, so the next reversal starts from exactly 0.
    timer = fadeTime;
    if (trace) engine::Debug::Log("onFadeFinishedEvent");
    onFadeFinishedEvent.Raise(this);
    if (state == State::FadingIn)
      onFadeIn.Raise(this);
    else
      onFadeOut.Raise(this);
  }
}

ENGINE_REGISTER(FadeUI)

}  // namespace Tolvan
