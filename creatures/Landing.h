#pragma once
#include "creatures/CharacterState.h"
#include "engine/core/Ref.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

class TrapGyroRotator;

// The hard landing: waits for the animator to leave its landing state, then walks on, or dances
// on an elevator or a danceable platform.
class Landing : public CharacterState {
  ENGINE_TYPE(Landing, CharacterState)

  static void Reflect(engine::Reflector& r);

  void OnStateExit() override;
  void walk() override;
  void gameFinished(bool win) override;

  engine::Ref<TrapGyroRotator> trapGyroRotator;
  // Seconds: an animator that never plays or never leaves "Land" (another state was showing, no
  // controller) must not hold the creature for ever; by then it moves on as if the clip ended.
  float maxLandingTime = 3.0f;

 protected:
  void OnEnable() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  float _landingTime = 0.0f;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
