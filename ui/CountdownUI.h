/*
 * Shares two values between an event handler, an animator callback and Update: the counter that
 * the first sets and the second lowers, and the animation time that Update compares from frame to
 * frame.
 */
#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class AnimatorControllerWrapper;

namespace engine {
class AudioClip;
class Reflector;
class Text;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// The intro countdown's digits with a tick each time the digit animation starts over.
class CountdownUI : public engine::Behaviour {
  ENGINE_TYPE(CountdownUI, engine::Behaviour)

  static constexpr const char* STATE_SHOW_NUMBER = "showNumber";

  static void Reflect(engine::Reflector& r);

  CountdownUI();
  ~CountdownUI() override;

  void OnCountdownStart();
  void OnShowNumberStateEnter();

  engine::Ref<engine::Text> _secTxt;
  engine::Ref<engine::AudioClip> _countdownAudioClip;
  engine::Ref<AnimatorControllerWrapper> _animatorWrapper;
  // A new time below this one is taken as a restart of the animation.
  float _lastNormalizedTime = 0.0f;
  // Between the start event and the first state entry this is one higher than the digit to come.
  std::int32_t _currSec = 0;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
