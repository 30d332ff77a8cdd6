#include "traps/rotating/BlockVelocityLimiter.h"

#include <cmath>

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "engine/core/Debug.h"
#include "engine/data/Reflector.h"
#include "engine/math/Math.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "traps/elevator/ElevatorPlatform.h"
#include "traps/elevator/TrapElevator.h"
#include "traps/rotating/TrapRotatingBlock.h"
#include "traps/toggle/TrapToggle.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(BlockVelocityLimiter)

namespace {

Character* CharacterOf(const engine::Collision& collision) {
  engine::SceneObject* other = collision.sceneObject.get();
  return other ? other->GetComponent<Character>() : nullptr;
}

bool IsActive(const engine::Ref<CharacterState>& state) { return state && state->IsActiveState(); }

}  // namespace

void BlockVelocityLimiter::Reflect(engine::Reflector& r) {
  r.Field("maxVelocity", &BlockVelocityLimiter::maxVelocity);
  r.Field("maxVerticalVelocity", &BlockVelocityLimiter::maxVerticalVelocity);
}

void BlockVelocityLimiter::OnCollisionStay(const engine::Collision& collision) {
  Character* character = CharacterOf(collision);
  if (!character) return;
  Trap* trap = _trap.GetInParent(this);
  if (auto* toggle = dynamic_cast<TrapToggle*>(trap)) {
    if (!toggle->CanChangeState()) Limit(character);
  } else if (auto* block = dynamic_cast<TrapRotatingBlock*>(trap)) {
    if (block->moving()) Limit(character);
  }
}

void BlockVelocityLimiter::OnCollisionExit(const engine::Collision& collision) {
  if (Character* character = CharacterOf(collision)) Limit(character);
}

bool BlockVelocityLimiter::TrapMoving() {
  Trap* trap = _trap.GetInParent(this);
  if (auto* toggle = dynamic_cast<TrapToggle*>(trap)) return !toggle->CanChangeState();
  if (auto* elevator = dynamic_cast<TrapElevator*>(trap)) {
    ElevatorPlatform* platform = elevator->elevatorPlatform();
    return platform && platform->body && engine::Magnitude(platform->body->velocity()) != 0.0f;
  }
  if (auto* block = dynamic_cast<TrapRotatingBlock*>(trap)) return block->moving();
  return false;
}

void BlockVelocityLimiter::Limit(Character* character) {
  CharacterStates* states = character->states();
  engine::Rigidbody* body = character->rigidBody();
  if (!states || !body) return;
  if (!TrapMoving() && IsActive(states->jumping)) return;
  if (!states->flyingNoGravity || IsActive(states->flyingNoGravity)) return;
  engine::Vector3 v = body->velocity();
  const float speed = engine::Magnitude(v);
  // A creature at rest has no direction to scale along.
  if (speed >= maxVelocity && speed > 0.0f) v *= maxVelocity / speed;
  float down = maxVerticalVelocity;
  if (down < 0.0f) {
    if (!_reportedNegativeVertical)
      engine::Debug::LogWarning("[BlockVelocityLimiter::Limit] " + sceneObject()->name() +
                                " has a negative maxVerticalVelocity; its size is used");
    _reportedNegativeVertical = true;
    down = -down;
  }
  v.y = engine::Clamp(v.y, -down, 0.0f);
  body->SetVelocity(v);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
