#include "traps/blocks/MovableBlockBase.h"

#include "engine/core/Debug.h"
#include "engine/data/Reflector.h"
#include "engine/math/VectorMath.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(MovableBlockBase)

void MovableBlockBase::Reflect(engine::Reflector& r) {
  r.Field("openTarget", &MovableBlockBase::openTarget);
  r.Field("closedTarget", &MovableBlockBase::closedTarget);
}

void MovableBlockBase::Awake() {
  engine::Behaviour::Awake();
  engine::Rigidbody* body = rigidBody();
  if (!body || !openTarget || !closedTarget) {
    engine::Debug::LogWarning("[MovableBlockBase] " + sceneObject()->name() + " has " +
                              (body ? "no open or closed target" : "no rigid body") + "; it never moves");
    return;
  }
  _ready = true;
  const engine::Vector3 open = openTarget->position();
  const engine::Vector3 closed = closedTarget->position();
  const engine::Vector3 at = body->position();
  currentTarget = engine::Distance(at, closed) < engine::Distance(at, open) ? closedTarget : openTarget;
  body->SetPosition(currentTarget->position());

  engine::RigidbodyConstraints constraints = body->constraints();
  if (open.x == closed.x) constraints = constraints | engine::RigidbodyConstraints::FreezePositionX;
  if (open.y == closed.y) constraints = constraints | engine::RigidbodyConstraints::FreezePositionY;
  if (open.z == closed.z) constraints = constraints | engine::RigidbodyConstraints::FreezePositionZ;
  body->SetConstraints(constraints);
}

void MovableBlockBase::SetTarget(bool closed) {
  if (!_ready) return;
  currentTarget = closed ? closedTarget : openTarget;
  fromTarget = closed ? openTarget : closedTarget;
  OnStartMove();
}

bool MovableBlockBase::IsBlockClosed() const { return currentTarget == closedTarget; }

engine::Transform* MovableBlockBase::GetOppositeTarget(const engine::Transform* target) const {
  return target == openTarget.get() ? closedTarget.get() : openTarget.get();
}

void MovableBlockBase::OnStartMove() {
  moving = true;
  engine::Rigidbody* body = rigidBody();
  body->SetIsKinematic(false);
  body->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
}

void MovableBlockBase::OnStopMove() {
  moving = false;
  engine::Rigidbody* body = rigidBody();
  body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Discrete);
  body->SetVelocity(engine::Vec3::zero);
  body->SetIsKinematic(true);
  body->SetPosition(currentTarget->position());
}

void MovableBlockBase::FixedUpdate() {
  engine::Behaviour::FixedUpdate();
  if (!moving) return;
  const engine::Vector3 target = currentTarget->position();
  const engine::Vector3 to = target - rigidBody()->position();
  const engine::Vector3 path = target - fromTarget->position();
  // Reached or passed: the rest of the way is not along the path any more.
  if (engine::Dot(to, path) <= 0.0f || engine::Magnitude(to) <= 0.05f)
    OnStopMove();
  else
    HandleMovement(path);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
