/*
 * Slows a creature at the moment it stops touching this body. The collision callback passes on to
 * LimitVelocity, which filters by the creature's states, scales the whole velocity down to the cap
 * and then clamps the vertical part.
 */
#include "creatures/VelocityLimiter.h"

#include <algorithm>

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "engine/core/Debug.h"
#include "engine/data/Reflector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(VelocityLimiter)

void VelocityLimiter::Reflect(engine::Reflector& r) {
  r.Field("maxVelocity", &VelocityLimiter::maxVelocity);
  r.Field("maxVerticalVelocity", &VelocityLimiter::maxVerticalVelocity);
}

void VelocityLimiter::Awake() {
  engine::Behaviour::Awake();
  // Only reports; the stored value stays negative and LimitVelocity raises it to 0 on use.
  if (maxVerticalVelocity < 0.0f)
    engine::Debug::LogWarning("[VelocityLimiter] '" + sceneObject()->name() +
                              "' has a negative maxVerticalVelocity; 0 is used");
}

void VelocityLimiter::OnCollisionExit(const engine::Collision& collision) { LimitVelocity(collision); }

void VelocityLimiter::LimitVelocity(const engine::Collision& collision) {
  if (!collision.collider) return;
  auto* character = collision.collider->sceneObject()->GetComponent<Character>();
  if (!character) return;
  CharacterStates* states = character->states();
  if (!states || !states->flyingNoGravity || states->currentState.get() == states->flyingNoGravity.get()) return;
  engine::Rigidbody* body = character->rigidBody();
  if (!body) return;
  engine::Vector3 v = body->velocity();
  const float cap = std::max(maxVelocity, 0.0f);
  const float speed = glm::length(v);
  // A creature at rest stays at rest: there is no direction to scale.
  if (speed > 0.0f && speed >= cap) v = v / speed * cap;
  // Clamping follows scaling, so the final speed can be below the cap: with the default limits (3,
  // 4, 0) becomes (0.3, 0.4, 0) and then (0.3, 0, 0).
  v.y = std::clamp(v.y, -std::max(maxVerticalVelocity, 0.0f), 0.0f);
  body->SetVelocity(v);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
