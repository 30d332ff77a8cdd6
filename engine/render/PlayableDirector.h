#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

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
  void Pause();
  void Resume() { Play(); }
  void Stop();
  PlayState state() const { return state_; }
  double time() const { return time_; }
  void SetTime(double seconds);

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
};

}  // namespace engine
