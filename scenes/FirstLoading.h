#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "scenes/ScenePath.h"

namespace engine {
class Reflector;
}

// The first scene's loader: at the end of its first frame it loads the next scene directly,
// replacing the current one, without the fader.
class FirstLoading : public engine::Behaviour {
  ENGINE_TYPE(FirstLoading, engine::Behaviour)
  static void Reflect(engine::Reflector& r);

  ScenePath _sceneToLoad;

 protected:
  void Start() override;

 private:
  engine::Routine CoLoad();
};
