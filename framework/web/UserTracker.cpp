/*
 * Adds each frame's duration to two play-time counters and makes the tracker that woke last
 * reachable through the shared instance.
 */
#include "framework/web/UserTracker.h"

#include "engine/core/Time.h"

engine::Ref<UserTracker> UserTracker::instance;

void UserTracker::Awake() {
  engine::Behaviour::Awake();
  instance = this;
}

void UserTracker::Update() {
  engine::Behaviour::Update();
  const float dt = engine::Time::deltaTime();
  _timeSinceLastSave += dt;
  timePlaying += dt;
  if (timePlaying <= kSaveWithin) ResetTimePlayingAndSave();
}

ENGINE_REGISTER(UserTracker)
ENGINE_REGISTER(UserTrackerSinglePlayer)
