#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Canvas.h"
#include "framework/core/CompGetter.h"

namespace engine {
class Reflector;
}  // namespace engine

namespace Tolvan {

// Fades its canvas group's alpha in or out along a curve. A request waits its delay in game time;
// the fade itself runs in real time, so a started fade completes during a pause.
class FadeUI : public engine::Behaviour {
  ENGINE_TYPE(FadeUI, engine::Behaviour)

 public:
  enum class State { Inactive = 0, FadingIn = 1, FadingOut = 2 };
  using OnFadeFinishedDelegate = engine::Event<FadeUI*>::Function;

  static void Reflect(engine::Reflector& r);

  FadeUI();

  void FadeIn(float delay);
  void FadeOut(float delay);
  // At once and without events.
  void Show(bool visible);
  void ForceVisible();
  void SetAlpha(float a);
  float GetAlpha();
  // A request that changes the running direction waits for its delay.
  bool isFading() const { return state != State::Inactive && state != nextState; }

  engine::AnimationCurve curve;
  float fadeTime = 0.5f;
  bool trace = false;
  State state = State::Inactive;
  engine::Event<FadeUI*> onFadeFinishedEvent;
  engine::Event<FadeUI*> onFadeIn;
  engine::Event<FadeUI*> onFadeOut;

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::CanvasGroup* canvasGroup() { return _canvasGroup.Get(this); }

  CompGetter<engine::CanvasGroup> _canvasGroup;
  float delay = 0.0f;
  float timer = 0.0f;
  State nextState = State::Inactive;
  float changeTime = 0.0f;
};

}  // namespace Tolvan
