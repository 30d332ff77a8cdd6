#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class Reflector;
class Transform;
}  // namespace engine

namespace Tolvan {

// A rotation test: Q and W pick how A follows B's rotation, A takes B's rotation out of A.
class MGizmo : public engine::Behaviour {
  ENGINE_TYPE(MGizmo, engine::Behaviour)

  enum class RotationMode { AtB = 0, BtA = 1 };

  static void Reflect(engine::Reflector& r);

  RotationMode mode = RotationMode::AtB;
  engine::Ref<engine::Transform> A;
  engine::Ref<engine::Transform> B;
  engine::Quaternion initialA{1.0f, 0.0f, 0.0f, 0.0f};
  engine::Ref<engine::Transform> root;
  engine::Ref<engine::Transform> target;
  float weight = 1.0f;
  engine::Ref<engine::Transform> C;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Tolvan
