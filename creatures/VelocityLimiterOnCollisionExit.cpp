/*
 * Caps a creature's speed as it leaves this body, whatever state it is in, by shortening its
 * velocity vector.
 */
#include "creatures/VelocityLimiterOnCollisionExit.h"

#include <algorithm>

#include "creatures/Character.h"
#include "engine/data/Reflector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(VelocityLimiterOnCollisionExit)

void VelocityLimiterOnCollisionExit::Reflect(engine::Reflector& r) {
  r.Field("maxVelocity", &VelocityLimiterOnCollisionExit::maxVelocity);
}

void VelocityLimiterOnCollisionExit::OnCollisionExit(const engine::Collision& collision) {
  if (!collision.collider) return;
  auto* character = collision.collider->sceneObject()->GetComponent<Character>();
  engine::Rigidbody* body = character ? character->rigidBody() : nullptr;
  if (!body) return;
  // A negative cap would turn the creature round.
  const float cap = std::max(maxVelocity, 0.0f);
  const engine::Vector3 v = body->velocity();
  const float speed = glm::length(v);
  // As cap is at least 0, passing this test means speed is above 0 and the division is defined.
  // With cap 2, (0, 3, 4) of length 5 becomes (0, 1.2, 1.6).
  if (speed > cap) body->SetVelocity(v / speed * cap);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
