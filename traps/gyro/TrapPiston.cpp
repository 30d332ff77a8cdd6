#include "traps/gyro/TrapPiston.h"

#include "engine/data/Reflector.h"
#include "engine/math/Rotation.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(TrapPiston)

void TrapPiston::Reflect(engine::Reflector& r) {
  Trap::Reflect(r);
  r.Field("body", &TrapPiston::body);
  r.Field("maxAngularSpeed", &TrapPiston::maxAngularSpeed);
  r.Field("trapBodyRotator", &TrapPiston::trapBodyRotator);
  r.Field("pistonsParent", &TrapPiston::pistonsParent);
}

void TrapPiston::Awake() {
  Trap::Awake();
  if (body) {
    body->SetMaxAngularVelocity(maxAngularSpeed);
    body->SetCenterOfMass(engine::Vec3::zero);
  }
  if (!pistonsParent || pistonsParent->childCount() == 0) return;
  engine::Transform* first = MakeEffectAnchor(pistonsParent->GetChild(0));
  engine::Transform* last = MakeEffectAnchor(pistonsParent->GetChild(pistonsParent->childCount() - 1));
  for (auto& launcher : _inputFxLaunchers) launcher._transToLaunch = {first, last};
}

engine::Transform* TrapPiston::MakeEffectAnchor(const engine::Transform* piston) {
  engine::Transform* anchor = engine::SceneObject::Create("InputFX", transform())->transform();
  anchor->SetPosition(piston->position() - piston->up() * 0.5f);
  anchor->SetRotation(engine::Euler(0.0f, engine::EulerAngles(piston->rotation()).y, 0.0f));
  return anchor;
}

void TrapPiston::OnAccelerometerTurned(const MsgEvtAccelGyroTurned& data) {
  LaunchInputEffect();
  if (trapBodyRotator) trapBodyRotator->Rotate(data.direction);
}

void TrapPiston::LaunchInputEffect() {
  if (!trapBodyRotator || trapBodyRotator->rotating) return;
  Trap::LaunchInputEffect(trapBodyRotator->lastDirection > 0 ? 0 : 1, false);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
