#include "traps/gyro/TrapBodyRotator.h"

#include "engine/core/Debug.h"
#include "engine/data/Reflector.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(TrapBodyRotator)

void TrapBodyRotator::Reflect(engine::Reflector& r) {
  r.Field("body", &TrapBodyRotator::body);
  r.Field("minAngleToRotateAgain", &TrapBodyRotator::minAngleToRotateAgain);
  r.Field("maxAngularSpeed", &TrapBodyRotator::maxAngularSpeed);
  r.Field("rotationSensibility", &TrapBodyRotator::rotationSensibility);
  r.Field("angleStep", &TrapBodyRotator::angleStep);
  r.Field("minStep", &TrapBodyRotator::minStep);
  r.Field("maxStep", &TrapBodyRotator::maxStep);
  r.Field("currentStep", &TrapBodyRotator::currentStep);
  r.Field("toTransform", &TrapBodyRotator::toTransform);
  r.Field("axis", &TrapBodyRotator::axis);
}

void TrapBodyRotator::Start() {
  engine::Behaviour::Start();
  if (!body || !toTransform || !axis) {
    engine::Debug::LogWarning("[TrapBodyRotator] " + sceneObject()->name() +
                              " lacks its body, target transform or pivot; it never turns");
    return;
  }
  body->SetMaxAngularVelocity(maxAngularSpeed);
  toTransform->SetRotation(body->rotation());
  body->SetCenterOfMass(axis->position() - body->position());
}

void TrapBodyRotator::Rotate(int direction) {
  if (!body || !toTransform || !axis) return;
  if (engine::Angle(body->rotation(), toTransform->rotation()) > minAngleToRotateAgain) return;
  const int32_t next = currentStep + direction;
  const bool unlimited = minStep == 0 && maxStep == 0;
  if (!unlimited && (next < minStep || next > maxStep)) return;
  currentStep = next;
  toTransform->Rotate(axis->right(), angleStep * static_cast<float>(direction), true);
  rotating = true;
  body->SetIsKinematic(false);
  lastDirection = direction;
}

void TrapBodyRotator::FixedUpdate() {
  engine::Behaviour::FixedUpdate();
  if (!rotating || !body || !toTransform) return;
  const engine::Vector3 forward = body->rotation() * engine::Vec3::forward;
  const engine::Vector3 wanted = toTransform->forward();
  body->SetAngularVelocity(engine::Cross(forward, wanted) * rotationSensibility);
  if (engine::Magnitude(body->angularVelocity()) >= 0.1f) return;
  rotating = false;
  // Zeroed first: a kinematic body ignores velocity writes.
  body->SetAngularVelocity(engine::Vec3::zero);
  body->SetIsKinematic(true);
  body->SetRotation(toTransform->rotation());
}

}  // namespace Tolvan::Blorins::BlorinsWorld
