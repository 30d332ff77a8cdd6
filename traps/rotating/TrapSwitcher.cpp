#include "traps/rotating/TrapSwitcher.h"

#include <vector>

#include "creatures/Character.h"
#include "creatures/CharacterCountingTrigger.h"
#include "creatures/CharacterStates.h"
#include "engine/core/Debug.h"
#include "engine/data/Reflector.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "traps/rotating/RotationEasing.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(TrapSwitcher)

void TrapSwitcher::Reflect(engine::Reflector& r) {
  Trap::Reflect(r);
  r.Field("characterCounterTrigger", &TrapSwitcher::characterCounterTrigger);
  r.Field("body", &TrapSwitcher::body);
  r.Field("rotationStep", &TrapSwitcher::rotationStep);
  r.Field("rotationSpeed", &TrapSwitcher::rotationSpeed);
  r.Field("currentAngle", &TrapSwitcher::_currentAngle);
  r.Field("angleToSet", &TrapSwitcher::_angleToSet);
}

void TrapSwitcher::OnAccelerometerAngularVelocityChanged(const MsgEvtAccelGyroAngularVelocityChanged&) {
  _angleToSet -= rotationStep;
  if (body) body->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
  if (!characterCounterTrigger) return;
  // A copy: a hop may take a creature out of the volume while the others are handled.
  const std::vector<engine::Ref<Character>> onIt = characterCounterTrigger->GetCharactersList();
  for (const auto& character : onIt) {
    CharacterStates* states = character ? character->states() : nullptr;
    if (!states || (states->falling && states->falling->IsActiveState())) continue;
    const engine::Vector3 forward = engine::Normalize(character->transform()->forward());
    states->doJump(engine::Vec3::up * STRENGTH_JUMP_VERT + forward * STRENGTH_JUMP_HORZ, true);
  }
}

void TrapSwitcher::Update() {
  Trap::Update();
  if (!body) {
    if (!_reportedNoBody)
      engine::Debug::LogWarning("[TrapSwitcher::Update] " + sceneObject()->name() + " has no body to flip");
    _reportedNoBody = true;
    return;
  }
  moving = StepRotationEasing(_currentAngle, _angleToSet, rotationSpeed);
  const float angle = moving ? _currentAngle : _angleToSet;
  engine::Transform* platform = body->transform();
  const engine::Quaternion q = platform->localRotation();
  platform->SetLocalRotation(engine::Euler(angle, q.y, q.z));
  if (!moving) body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Discrete);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
