#include "traps/blocks/MovableBallVelocity.h"

#include "creatures/CharacterCountingCollision.h"
#include "engine/data/Reflector.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(MovableBallVelocity)

namespace {

// Degrees of roll per unit travelled: 360 over the circumference of the sphere.
constexpr float kCircumference = 9.424778f;

}  // namespace

void MovableBallVelocity::Reflect(engine::Reflector& r) {
  MovableBlockVelocity::Reflect(r);
  r.Field("countingCollision", &MovableBallVelocity::countingCollision);
  r.Field("axis", &MovableBallVelocity::axis);
  r.Field("sphereTransform", &MovableBallVelocity::sphereTransform);
  r.Field("bottomCollider", &MovableBallVelocity::bottomCollider);
  r.Field("previousPosition", &MovableBallVelocity::previousPosition);
  r.Field("storedRotation", &MovableBallVelocity::storedRotation);
}

void MovableBallVelocity::Awake() {
  MovableBlockVelocity::Awake();
  if (!_ready) return;
  const engine::Vector3 open = openTarget->position();
  const engine::Vector3 closed = closedTarget->position();
  if (open.x != closed.x)
    axis = Axis::X;
  else if (open.z != closed.z)
    axis = Axis::Z;
  if (!sphereTransform) return;
  previousPosition = AlongAxis(sphereTransform->position());
  const engine::Vector3 euler = engine::EulerAngles(sphereTransform->rotation());
  storedRotation = axis == Axis::Z ? euler.x : euler.z;
}

void MovableBallVelocity::OnStartMove() {
  MovableBlockVelocity::OnStartMove();
  if (bottomCollider) bottomCollider->SetEnabled(false);
}

void MovableBallVelocity::OnStopMove() {
  MovableBlockVelocity::OnStopMove();
  if (bottomCollider) bottomCollider->SetEnabled(true);
}

void MovableBallVelocity::HandleMovement(const engine::Vector3& directionVector) {
  MovableBlockVelocity::HandleMovement(directionVector);
  if (!sphereTransform) return;
  const float position = AlongAxis(sphereTransform->position());
  const float angle = storedRotation + (previousPosition - position) * 360.0f / kCircumference;
  const engine::Vector3 euler = engine::EulerAngles(sphereTransform->rotation());
  if (axis == Axis::Z)
    sphereTransform->SetRotation(engine::Euler(-angle, euler.y, euler.z));
  else
    sphereTransform->SetRotation(engine::Euler(euler.x, euler.y, angle));
  storedRotation = angle;
  previousPosition = position;
}

int MovableBallVelocity::GetCurrentTargetAsInt() const {
  const engine::Transform* current = currentTarget.get();
  const engine::Transform* open = openTarget.get();
  const engine::Transform* closed = closedTarget.get();
  if (!current || !open || !closed) return 0;
  const engine::Vector3 o = open->position();
  const engine::Vector3 c = closed->position();
  const engine::Transform* zero = nullptr;
  if (axis == Axis::Z)
    zero = o.z < c.z ? open : closed;
  else
    zero = o.x > c.x ? open : closed;
  return current == zero ? 0 : 1;
}

}  // namespace Tolvan::Blorins::BlorinsWorld
