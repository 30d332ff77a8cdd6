/*
 * Scales the velocity of an airborne creature once per trigger entry, with nothing restored on the
 * way out.
 */
#include "creatures/VelocityLimiterTrigger.h"

#include "creatures/Character.h"
#include "engine/data/Reflector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(VelocityLimiterTrigger)

void VelocityLimiterTrigger::Reflect(engine::Reflector& r) {
  r.Field("x", &VelocityLimiterTrigger::x);
  r.Field("y", &VelocityLimiterTrigger::y);
  r.Field("z", &VelocityLimiterTrigger::z);
}

void VelocityLimiterTrigger::OnTriggerEnter(engine::Collider* other) {
  if (!other) return;
  auto* character = other->sceneObject()->GetComponent<Character>();
  if (!character || character->IsTouchingGround()) return;
  engine::Rigidbody* body = character->rigidBody();
  if (!body) return;
  const engine::Vector3 v = body->velocity();
  // The factors are used without bounds: 0 stops an axis, a negative one reverses it. With x and y
  // at 0.5 and z at 1, (4, -6, 2) becomes (2, -3, 2).
  body->SetVelocity(engine::Vector3(v.x * x, v.y * y, v.z * z));
}

}  // namespace Tolvan::Blorins::BlorinsWorld
