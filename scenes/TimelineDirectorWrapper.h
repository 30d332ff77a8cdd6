#pragma once
#include "engine/core/Behaviour.h"
#include "engine/render/PlayableDirector.h"
#include "engine/render/TimelineAsset.h"
#include "framework/core/CompGetter.h"

namespace Tolvan {

// Plays timelines on the director of its object, forward or, frame by frame, backwards.
class TimelineDirectorWrapper : public engine::Behaviour {
  ENGINE_TYPE(TimelineDirectorWrapper, engine::Behaviour)

  void Play(engine::TimelineAsset* asset);
  // From the end back to the start on the scaled clock; the director stops at 0.
  void PlayReverse(engine::TimelineAsset* asset);
  // Jumps to where the playing timeline ends: the start when it plays in reverse.
  void CompleteCurrentTimeline();
  bool playingReverse() const { return _playingReverse; }

 protected:
  void Update() override;

 private:
  // A hair before the end, so that the director has not reached it yet.
  static constexpr double kReverseStartBeforeEnd = 0.01;

  engine::PlayableDirector* director() { return _timelineDirector.Get(this); }
  void StopReverseAtStart(engine::PlayableDirector& player);

  CompGetter<engine::PlayableDirector> _timelineDirector;
  bool _playingReverse = false;
};

}  // namespace Tolvan
