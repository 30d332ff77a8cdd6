#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshRenderer;
class Reflector;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

class ConveyorWheel;

// One mesh piece of a conveyor belt: its texture scrolls and its wheels spin with the belt.
class ConveyorBeltPiece : public engine::Behaviour {
  ENGINE_TYPE(ConveyorBeltPiece, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  engine::Ref<engine::MeshRenderer> meshRenderer;
  std::vector<engine::Ref<ConveyorWheel>> wheels;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
