#include "framework/core/BoxColliderGizmos.h"

#include "engine/data/Reflector.h"
#include "engine/physics/BoxCollider.h"
#include "framework/core/GizmosCollider.h"

namespace Tolvan {

void BoxColliderGizmos::Reflect(engine::Reflector& r) {
  r.Field("dbgColor", &BoxColliderGizmos::dbgColor);
  r.Field("drawOnSelected", &BoxColliderGizmos::drawOnSelected);
}

void BoxColliderGizmos::Awake() {
  engine::Behaviour::Awake();
  _collider = GetComponent<engine::BoxCollider>();
}

void BoxColliderGizmos::OnDrawGizmos() {
  if (!drawOnSelected) Draw();
}

void BoxColliderGizmos::OnDrawGizmosSelected() {
  if (drawOnSelected) Draw();
}

void BoxColliderGizmos::Draw() { GizmosCollider::DrawColliderBox(*this, _collider, dbgColor, 0.0f); }

ENGINE_REGISTER(BoxColliderGizmos)

}  // namespace Tolvan
