#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Reflector;
}

// The values a target camera prefers for this target.
class TargetCameraTarget : public engine::Behaviour {
  ENGINE_TYPE(TargetCameraTarget, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  float distance = 25.0f;
  float angle = 30.0f;
  float azimuth = -135.0f;
};
