#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Reflector;
}

// Guards the first frame of a scene: the engine's longest frame step is held down (and, when
// asked, time stands still) until that frame has run; then the engine's values come back and
// the guard's object goes.
class FirstFrameDeltaCorrector : public engine::Behaviour {
  ENGINE_TYPE(FirstFrameDeltaCorrector, engine::Behaviour)
  static void Reflect(engine::Reflector& r);

  float _maximumDeltaTime = 0.033f;
  bool _pauseUntilStabilize = false;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Gives the engine back its values; once.
  void Restore();

  float defaultMaxDeltaTime = 0.0f;
  float defaultTimeScale = 1.0f;
  bool _corrected = false;
  bool _paused = false;
};
