#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins {

// Turns its object with the device's orientation, on the axes that are switched on.
class GyroRotation : public engine::Behaviour {
  ENGINE_TYPE(GyroRotation, engine::Behaviour)

 public:
  static void Reflect(engine::Reflector& r);

  bool _applyX = true;
  bool _applyY = true;
  bool _applyZ = true;
  // How far toward the device's attitude, 0..1.
  float _sensibility = 1.0f;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Tolvan::Blorins
