#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// Counts the play time and the time since the last play-time save.
class UserTracker : public engine::Behaviour {
  ENGINE_TYPE(UserTracker, engine::Behaviour)

  static constexpr float kSaveWithin = 30.0f;

  static engine::Ref<UserTracker> instance;

  void ResetTimerSinceLastSave() { _timeSinceLastSave = 0; }
  float timeSinceLastSave() const { return _timeSinceLastSave; }

  float timePlaying = 0;

 protected:
  void Awake() override;
  void Update() override;
  // A play-time save; this game keeps none.
  virtual void ResetTimePlayingAndSave() {}

  float _timeSinceLastSave = 0;
};

class UserTrackerSinglePlayer : public UserTracker {
  ENGINE_TYPE(UserTrackerSinglePlayer, UserTracker)
};
