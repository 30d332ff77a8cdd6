#include "framework/core/GizmosCollider.h"

#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/DebugLines.h"

namespace Tolvan {

void GizmosCollider::DrawColliderBox(const engine::Component& owner, engine::Ref<engine::BoxCollider>& collider,
                                     const glm::vec4& color, float grow) {
  if (!collider) collider = owner.GetComponent<engine::BoxCollider>();
  const engine::BoxCollider* box = collider.get();
  if (box == nullptr) return;
  engine::DebugLines::SetColor(color);
  engine::DebugLines::DrawCube(owner.transform()->position() + box->center(), box->size() + engine::Vector3(grow));
}

void GizmosCollider::Reflect(engine::Reflector& r) {
  r.Field("colliderType", &GizmosCollider::colliderType);
  r.Field("color", &GizmosCollider::color);
}

void GizmosCollider::Awake() {
  engine::Behaviour::Awake();
  _collider = GetComponent<engine::BoxCollider>();
}

bool GizmosCollider::TypeDrawn() const {
  switch (colliderType) {
    case ColliderType::Floor: return drawFloor;
    case ColliderType::Wall: return drawWall;
    case ColliderType::Trigger: return drawTrigger;
    case ColliderType::Death: return drawDeath;
  }
  return false;
}

void GizmosCollider::OnDrawGizmos() {
  if (TypeDrawn()) Draw();
}

void GizmosCollider::OnDrawGizmosSelected() {
  if (!TypeDrawn()) Draw();
}

void GizmosCollider::Draw() { DrawColliderBox(*this, _collider, color, GIZMOS_DRAW_OFFSET); }

ENGINE_REGISTER(GizmosCollider)

}  // namespace Tolvan
