#pragma once
#include "creatures/CharacterState.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class PhysicMaterial;
class Reflector;
}  // namespace engine

namespace Tolvan::Blorins {
class BlorinTrail;
}

namespace Tolvan::Blorins::BlorinsWorld {

// Going up: the floor sensor is off until the creature starts to come down, when it falls.
class Jumping : public CharacterState {
  ENGINE_TYPE(Jumping, CharacterState)

  static void Reflect(engine::Reflector& r);

  void Init() override;
  void floorLost() override {}
  void ouch() override {}
  void angry() override {}
  void laugh(float) override {}
  void stopLaugh() override {}

  engine::Ref<engine::PhysicMaterial> _fallingBlorinMaterial;
  // Seconds: a jump that has not started to come down by then falls anyway, so that a body held
  // at a standstill (resting on something while the sensor is off) never stays in the air state.
  float maxRiseTime = 3.0f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  void OnJumpEnter();

  engine::Ref<engine::Collider> blorinCollider;
  engine::Ref<Tolvan::Blorins::BlorinTrail> trail;
  float _riseTime = 0.0f;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
