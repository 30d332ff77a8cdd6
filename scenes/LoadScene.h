#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class Reflector;
}

// A delayed loader without a fade: after a wait of scaled time, and then for as long as it is
// told to wait, it frees what nothing uses and loads the named scene in the background.
class LoadScene : public engine::Behaviour {
  ENGINE_TYPE(LoadScene, engine::Behaviour)
  static void Reflect(engine::Reflector& r);

  // Ends the frame-by-frame wait.
  void stopWait() { _waiting = false; }

  std::string _sceneName;
  float _waitTime = 0.0f;
  bool _waiting = true;

 protected:
  void Start() override;

 private:
  engine::Routine CoLoad();
};
