#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "genome/BlorinEnums.h"
#include "genome/BlorinSkin.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins {

// On every creature template: where the factory finds the parts it dresses, and the look the
// creature was dressed with.
class ProceduralBase : public engine::Behaviour {
  ENGINE_TYPE(ProceduralBase, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  BlorinShape shape() const { return _shape; }

  engine::Ref<engine::Animator> _bodyAnimator;
  BlorinShape _shape = BlorinShape::Square;
  BlorinSkin _skin;
};

}  // namespace Tolvan::Blorins
