#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/render/DebugLines.h"

namespace engine {
class BoxCollider;
class Reflector;
}  // namespace engine

namespace Tolvan {

// Draws its box collider in the selected-objects pass, or in the normal pass when drawOnSelected
// is cleared.
class BoxColliderGizmos : public engine::Behaviour, public engine::GizmoSource {
  ENGINE_TYPE(BoxColliderGizmos, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  void OnDrawGizmos() override;
  void OnDrawGizmosSelected() override;

  glm::vec4 dbgColor{1.0f, 0.0f, 0.0f, 0.3f};
  bool drawOnSelected = true;

 protected:
  void Awake() override;

 private:
  void Draw();

  engine::Ref<engine::BoxCollider> _collider;
};

}  // namespace Tolvan
