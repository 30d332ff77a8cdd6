#pragma once
#include "creatures/CharacterState.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

// A mole coming out at the hole a creature entered last, facing the way it came; it bites again
// once it is back to idling.
class AppearingPipeMole : public CharacterState {
  ENGINE_TYPE(AppearingPipeMole, CharacterState)

  static void Reflect(engine::Reflector& r);

  float duration = 1.0f;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  float startTime = 0.0f;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
