#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "framework/core/SplinePath.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

// A level-building aid beside a teleport power-up: on request it lays the route from the power-up
// to the teleport target, straight and bent by the two curves.
class PowerUpTeleportSplineGenerator : public engine::Behaviour {
  ENGINE_TYPE(PowerUpTeleportSplineGenerator, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  // Set it to rebuild the route on the next frame.
  bool Execute = false;
  // At least 2.
  int numPointsToGenerateSpline = 5;
  engine::AnimationCurve curveUp;
  float curveUpL = 10.0f;
  engine::AnimationCurve curveRight;
  float curveRightL = 10.0f;
  engine::Ref<SplinePath> splinePath;
  engine::Ref<engine::Transform> powerUpTransform;
  engine::Ref<engine::Transform> teleportTransform;

 protected:
  void Update() override;

 private:
  void Generate();
};

}  // namespace Tolvan::Blorins::BlorinsWorld
