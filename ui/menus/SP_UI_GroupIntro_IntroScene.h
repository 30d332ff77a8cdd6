#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "scenes/ScenePath.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// The boot disclaimer: shows its picture for a moment, then loads the next scene directly, without
// the fader.
class SP_UI_GroupIntro_IntroScene : public engine::Behaviour {
  ENGINE_TYPE(SP_UI_GroupIntro_IntroScene, engine::Behaviour)

 public:
  static void Reflect(engine::Reflector& r);

 protected:
  void Start() override;

 private:
  engine::Routine CoLoadNextScene();

  float timeInDisclaimer = 0.5f;
  ScenePath sceneToLoad;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
