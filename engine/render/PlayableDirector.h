#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/TimelineAsset.h"

namespace engine {

class Reflector;

enum class PlayState { Paused, Playing };
enum class DirectorWrapMode { Hold, Loop, None };

// Timeline playback: a clock from 0 to `duration` that runs with the frame time while playing.
// At the end it holds the last time, starts again (loop) or stops and goes back to 0 (none).
class PlayableDirector : public Component {
 public:
  ENGINE_TYPE(PlayableDirector, Component)

  static void Reflect(Reflector& r);

  void Play();
  // Makes the asset the one played (its length the duration) and plays it from the start.
  void Play(TimelineAsset* asset);
  void Pause();
  void Resume() { Play(); }
  void Stop();
  PlayState state() const { return state_; }
  double time() const { return time_; }
  void SetTime(double seconds);
  // Applies the timeline at the current time. Headless there is nothing to pose; the time
  // applied last is kept for whoever checks.
  void Evaluate();
  double evaluatedTime() const { return evaluatedTime_; }
  int evaluations() const { return evaluations_; }

  Ref<TimelineAsset> playableAsset;

  double duration = 1.0;
  DirectorWrapMode extrapolationMode = DirectorWrapMode::None;
  bool playOnAwake = true;
  Event<PlayableDirector*> stopped;

  void FrameStep(float delta);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  PlayState state_ = PlayState::Paused;
  double time_ = 0.0;
  double evaluatedTime_ = 0.0;
  int evaluations_ = 0;
};

}  // namespace engine
