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

// Draws its box collider in the debug pass when its kind is switched on, else when selected.
class GizmosCollider : public engine::Behaviour, public engine::GizmoSource {
  ENGINE_TYPE(GizmosCollider, engine::Behaviour)

  enum class ColliderType { Floor = 0, Wall = 1, Trigger = 2, Death = 3 };
  static constexpr float GIZMOS_DRAW_OFFSET = 0.01f;

  static void Reflect(engine::Reflector& r);

  // The debug passes, called by a debug build's drawing.
  void OnDrawGizmos() override;
  void OnDrawGizmosSelected() override;

  // A solid cube over the owner's box collider (found again when missing), grown by `grow` on
  // each axis; nothing without a collider.
  static void DrawColliderBox(const engine::Component& owner, engine::Ref<engine::BoxCollider>& collider,
                              const glm::vec4& color, float grow);

  ColliderType colliderType = ColliderType::Floor;
  glm::vec4 color{1.0f, 0.0f, 0.0f, 0.3f};

  static inline bool drawFloor = false;
  static inline bool drawWall = false;
  static inline bool drawTrigger = false;
  static inline bool drawDeath = false;

 protected:
  void Awake() override;

 private:
  bool TypeDrawn() const;
  void Draw();

  engine::Ref<engine::BoxCollider> _collider;
};

}  // namespace Tolvan
