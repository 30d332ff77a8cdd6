#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "framework/core/CompGetter.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

class RailLinkSnap;
class TrapElevator;

// The moving body of an elevator, which a creature rides.
class ElevatorPlatform : public engine::Behaviour {
  ENGINE_TYPE(ElevatorPlatform, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  // The elevator among the platform's parents.
  TrapElevator* trapElevator() { return _trapElevator.GetInParent(this); }

  engine::Ref<engine::Rigidbody> body;
  engine::Ref<RailLinkSnap> snapDetector;

 private:
  Tolvan::CompGetter<TrapElevator> _trapElevator;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
