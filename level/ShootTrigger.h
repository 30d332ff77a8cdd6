#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Reflector;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

class VirusSnot;

// A volume of the level whose creatures a snot virus shoots at for as long as they stay; without a
// snot virus named, it takes the first one that stays in it.
class ShootTrigger : public engine::Behaviour {
  ENGINE_TYPE(ShootTrigger, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  engine::Ref<VirusSnot> virusSnot;

 protected:
  void OnTriggerStay(engine::Collider* other) override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
