#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

namespace engine {
class Reflector;
}

namespace Tolvan {

// A rotation test: Z turns the object by deltaTheeta radians about the (1, 1, 0) axis.
class TestBorrar : public engine::Behaviour {
  ENGINE_TYPE(TestBorrar, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  float deltaTheeta = 0.3f;
  // x, y, z, w.
  glm::vec4 quaternion{0.0f};
  engine::Vector3 axis{0.0f};

 protected:
  void Start() override;
  void Update() override;
};

// Test settings with no behaviour.
class ParamsTestBorrar : public engine::Behaviour {
  ENGINE_TYPE(ParamsTestBorrar, engine::Behaviour)
};

}  // namespace Tolvan
