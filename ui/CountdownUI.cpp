/*
 * Counts down on a single text, paced by the digit animation rather than by a timer of its own.
 * The start event sets the counter and switches the animator on. Each entry into the show-number
 * state then lowers the counter and writes it, until the entry after the digit 1 switches the
 * whole object off. Separately, Update follows the animation's normalized time and plays the tick
 * whenever that time falls back.
 */
#include "ui/CountdownUI.h"

#include <string>

#include "cameras/CameraTravelingSubstate.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/ui/Graphic.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/AudioManager.h"
#include "framework/services/MainSystem.h"
#include "ui/SceneSearch.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

ENGINE_REGISTER(CountdownUI)

CountdownUI::CountdownUI() = default;
CountdownUI::~CountdownUI() = default;

void CountdownUI::Reflect(engine::Reflector& r) {
  r.Field("_secTxt", &CountdownUI::_secTxt);
  r.Field("_countdownAudioClip", &CountdownUI::_countdownAudioClip);
}

void CountdownUI::Awake() {
  engine::Behaviour::Awake();
  _animatorWrapper = GetComponent<AnimatorControllerWrapper>();
  if (AnimatorControllerWrapper* wrapper = _animatorWrapper.get()) {
    wrapper->SubscribeBehaviourEvent(STATE_SHOW_NUMBER, BehaviourEvent::StateEnter, this,
                                     &CountdownUI::OnShowNumberStateEnter);
    // The animator rests until the countdown starts, so that no state entry uses up a number
    // early.
    if (engine::Animator* animator = wrapper->GetAnimator()) animator->SetEnabled(false);
  }
  if (engine::Text* digit = _secTxt.get()) digit->sceneObject()->SetActive(false);
}

void CountdownUI::OnEnable() {
  engine::Behaviour::OnEnable();
  // Removing before adding keeps a single subscription; a second one would run the start handler
  // twice.
  CameraTravelingSubstate::onCountdownStartEvent.Remove(this, &CountdownUI::OnCountdownStart);
  CameraTravelingSubstate::onCountdownStartEvent.Add(this, &CountdownUI::OnCountdownStart);
}

void CountdownUI::OnDisable() {
  CameraTravelingSubstate::onCountdownStartEvent.Remove(this, &CountdownUI::OnCountdownStart);
  engine::Behaviour::OnDisable();
}

void CountdownUI::OnDestroy() {
  CameraTravelingSubstate::onCountdownStartEvent.Remove(this, &CountdownUI::OnCountdownStart);
  engine::Behaviour::OnDestroy();
}

void CountdownUI::OnCountdownStart() {
  // 1.5 lies above the time of an animation that has just begun, so the first Update after the
  // start sees a fall and ticks for the first digit too.
  _lastNormalizedTime = 1.5f;
  if (engine::Text* digit = _secTxt.get()) digit->sceneObject()->SetActive(true);
  AnimatorControllerWrapper* wrapper = _animatorWrapper.get();
  if (engine::Animator* animator = wrapper ? wrapper->GetAnimator() : nullptr) animator->SetEnabled(true);
  // The counter starts one above the first digit because a state entry lowers it before writing. A
  // duration of 3 gives 4, the entries write 3, 2 and 1, and the fourth entry hides the object.
  const CameraTravelingSubstate* intro = FindInActiveScene<CameraTravelingSubstate>();
  // The event comes from the intro substate; without one in the scene, its default of 3 seconds.
  _currSec = (intro ? intro->countdownDuration : 3) + 1;
}

void CountdownUI::OnShowNumberStateEnter() {
  if (_currSec <= 1) {
    sceneObject()->SetActive(false);
    return;
  }
  --_currSec;
  if (engine::Text* digit = _secTxt.get()) digit->SetText(std::to_string(_currSec));
}

void CountdownUI::Update() {
  if (engine::Time::timeScale() <= 0.0f) return;
  AnimatorControllerWrapper* wrapper = _animatorWrapper.get();
  if (!wrapper) return;
  const float normalized = wrapper->GetNormalizedTime();
  // A step from 0.95 to 0.03 means the animation has started over; equal or rising times stay
  // silent.
  if (_lastNormalizedTime > normalized)
    if (AudioManager* audio = MainSystem::audioManager()) audio->PlaySfx(_countdownAudioClip.get(), false);
  _lastNormalizedTime = normalized;
}

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
