/*
 * Runs a playback clock that FrameStep advances while playing and wraps, holds or stops at the
 * duration. Evaluate only records the current time and is not called by the clock itself.
 */
#include "engine/render/PlayableDirector.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Reflector.h"
#include "engine/render/RenderModule.h"

namespace engine {

ENGINE_REGISTER(PlayableDirector)

void PlayableDirector::Reflect(Reflector& r) {
  r.Field("duration", &PlayableDirector::duration);
  r.Field("extrapolationMode", &PlayableDirector::extrapolationMode);
  r.Field("playOnAwake", &PlayableDirector::playOnAwake);
  r.Field("playableAsset", &PlayableDirector::playableAsset);
}

void PlayableDirector::Awake() {
  Component::Awake();
  RenderModule::Get().Track(this);
  // The asset's length replaces the reflected duration, and does so before playback can start.
  if (const TimelineAsset* asset = playableAsset.get()) duration = asset->duration;
  if (playOnAwake) Play();
}

void PlayableDirector::OnDestroy() {
  if (Engine::HasCurrent()) RenderModule::Get().Untrack(this);
  Component::OnDestroy();
}

// The time is left alone, so playing after a pause goes on from there.
void PlayableDirector::Play() { state_ = PlayState::Playing; }

void PlayableDirector::Play(TimelineAsset* asset) {
  playableAsset = asset;
  if (asset) duration = asset->duration;
  time_ = 0.0;
  Play();
}

void PlayableDirector::Evaluate() {
  evaluatedTime_ = time_;
  ++evaluations_;
}

void PlayableDirector::Pause() { state_ = PlayState::Paused; }

void PlayableDirector::Stop() {
  const bool wasPlaying = state_ == PlayState::Playing;
  state_ = PlayState::Paused;
  time_ = 0.0;
  // Raised last, so handlers already see a paused director at time 0.
  if (wasPlaying) stopped.Raise(this);
}

// The inner max keeps the upper bound from falling below the lower one, which std::clamp does not
// allow.
void PlayableDirector::SetTime(double seconds) { time_ = std::clamp(seconds, 0.0, std::max(0.0, duration)); }

void PlayableDirector::FrameStep(float delta) {
  if (state_ != PlayState::Playing || !isActiveAndEnabled()) return;
  time_ += double(std::max(0.0f, delta));
  if (time_ < duration) return;
  switch (extrapolationMode) {
    case DirectorWrapMode::Hold:
      // The state stays Playing and `stopped` is not raised.
      time_ = duration;
      break;
    case DirectorWrapMode::Loop:
      time_ = duration > 0.0 ? std::fmod(time_, duration) : 0.0;
      break;
    case DirectorWrapMode::None:
      Stop();
      break;
  }
}

}  // namespace engine
