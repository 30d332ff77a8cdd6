#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

class CameraTraveling;

// A development aid: keeps `node` on the point the fly-over looks at, distanceFromSpline ahead of
// this object along its forward axis.
class SplineLocator : public engine::Behaviour {
  ENGINE_TYPE(SplineLocator, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  SplineLocator();
  ~SplineLocator() override;

  engine::Ref<CameraTraveling> cameraTraveling;
  engine::Ref<engine::SceneObject> node;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
