#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Reflector;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

class Character;
class RailCamera;

// A trigger volume that kills every creature entering it, in the way its mode says.
class DeathTrigger : public engine::Behaviour {
  ENGINE_TYPE(DeathTrigger, engine::Behaviour)

  enum class KillMode : int32_t { Explosive = 0, Crush = 1, Falling = 2, Drawn = 3 };

  static void Reflect(engine::Reflector& r);

  void KillCharacter(Character* character);

  KillMode mode = KillMode::Explosive;
  bool cameraUnfollow = false;

 protected:
  // Takes the one rail camera of the scene.
  void Awake() override;
  void OnTriggerEnter(engine::Collider* other) override;

 private:
  void Unfollow(Character* character);

  engine::Ref<RailCamera> railCamera;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
