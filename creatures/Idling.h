#pragma once
#include "creatures/CharacterState.h"
#include "engine/core/Ref.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

class TrapGyroRotator;

// The creature stands. On a turning gyro platform the optional rotator keeps its facing fixed
// relative to the platform.
class Idling : public CharacterState {
  ENGINE_TYPE(Idling, CharacterState)

  static void Reflect(engine::Reflector& r);

  void idle() override {}
  void walk() override;
  void dance() override {}
  void gameFinished(bool win) override;

  engine::Ref<TrapGyroRotator> trapGyroRotator;

 protected:
  void OnEnable() override;
  void FixedUpdate() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
