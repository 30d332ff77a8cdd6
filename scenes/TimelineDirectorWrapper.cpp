#include "scenes/TimelineDirectorWrapper.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace Tolvan {

void TimelineDirectorWrapper::Play(engine::TimelineAsset* asset) {
  engine::PlayableDirector* player = director();
  if (!player) {
    engine::Debug::LogError("[TimelineDirectorWrapper] No timeline director on '" + sceneObject()->name() + "'");
    return;
  }
  player->Play(asset);
  _playingReverse = false;
}

void TimelineDirectorWrapper::PlayReverse(engine::TimelineAsset* asset) {
  engine::PlayableDirector* player = director();
  if (!player) {
    engine::Debug::LogError("[TimelineDirectorWrapper] No timeline director on '" + sceneObject()->name() + "'");
    return;
  }
  // The wrapper moves the time itself; a director still playing forward would cancel it out.
  player->Pause();
  player->playableAsset = asset;
  if (asset) player->duration = asset->duration;
  player->SetTime(player->duration - kReverseStartBeforeEnd);
  player->Evaluate();
  _playingReverse = true;
}

void TimelineDirectorWrapper::Update() {
  engine::Behaviour::Update();
  if (!_playingReverse) return;
  engine::PlayableDirector* player = director();
  if (!player) {
    _playingReverse = false;
    return;
  }
  const double time = std::max(0.0, player->time() - double(engine::Time::deltaTime()));
  player->SetTime(time);
  player->Evaluate();
  if (time <= 0.0) StopReverseAtStart(*player);
}

void TimelineDirectorWrapper::CompleteCurrentTimeline() {
  engine::PlayableDirector* player = director();
  if (!player) return;
  if (_playingReverse) {
    player->SetTime(0.0);
    player->Evaluate();
    StopReverseAtStart(*player);
    return;
  }
  player->SetTime(player->duration);
}

void TimelineDirectorWrapper::StopReverseAtStart(engine::PlayableDirector& player) {
  player.Stop();
  _playingReverse = false;
}

ENGINE_REGISTER(TimelineDirectorWrapper)

}  // namespace Tolvan
