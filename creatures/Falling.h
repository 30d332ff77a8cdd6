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

// Coming down: touching walkable floor lands softly and walks on, or lands hard; a creature met
// straight below is landed upon.
class Falling : public CharacterState {
  ENGINE_TYPE(Falling, CharacterState)

  static void Reflect(engine::Reflector& r);

  void Init() override;
  void ouch() override {}
  void angry() override {}
  void laugh(float) override {}
  void stopLaugh() override {}
  void floorRecovered() override;

  // m/s: a landing with a vertical speed above it is hard.
  float maxVelocityToHardLand = 9.0f;
  engine::Ref<engine::PhysicMaterial> _fallingBlorinMaterial;
  engine::Ref<engine::PhysicMaterial> _walkingBlorinMaterial;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  bool IsHardLanding(float verticalSpeed);

  engine::Ref<engine::Collider> _collider;
  engine::Ref<Tolvan::Blorins::BlorinTrail> trail;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
