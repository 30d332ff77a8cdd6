#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class Reflector;
class Rigidbody;
class SceneObject;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

class Character;
class VirusSnot;

// A pooled spit: it flies from the virus's spit point until it hits something or has flown its
// range, and goes back to the pool half a second after its end.
class SnotProjectile : public engine::Behaviour {
  ENGINE_TYPE(SnotProjectile, engine::Behaviour)

  static constexpr float kReturnSeconds = 0.5f;

  static void Reflect(engine::Reflector& r);

  void Init(VirusSnot* virusSnot, Character* character, float projDistToExplode);
  void EndLife();
  VirusSnot* shooter() const;
  bool IsEnding() const { return ending; }

  engine::Ref<engine::Rigidbody> body;

 protected:
  // Colliders on and the trail launched.
  void OnEnable() override;
  void Update() override;

 private:
  engine::Routine CoEndLife();
  void SetCollidersEnabled(bool enabled);

  engine::Ref<VirusSnot> virusSnot;
  engine::Ref<Character> character;
  engine::Vector3 shootOrigin{0.0f};
  float projDistToExplode = 0.0f;
  bool ending = false;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
