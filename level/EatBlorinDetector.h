#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Reflector;
class Transform;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

class BlorinInGame;
class Virus;

// The virus's eat trigger: a creature that walks into it is reported to the virus once, until
// another creature has been reported; a creature holding a power-up is never reported.
class EatBlorinDetector : public engine::Behaviour {
  ENGINE_TYPE(EatBlorinDetector, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  // Whether other lies on the detector's forward side.
  bool isInFront(engine::Transform* other) const;

  engine::Ref<Virus> virus;

 protected:
  void OnTriggerEnter(engine::Collider* other) override;

 private:
  engine::Ref<BlorinInGame> _lastBlorin;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
