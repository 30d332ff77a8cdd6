#include "traps/rotating/TrapRotatingBlock.h"

#include "creatures/Character.h"
#include "creatures/CharacterCountingTrigger.h"
#include "creatures/CharacterState.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/math/Math.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "traps/rotating/RotationEasing.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(TrapRotatingBlock)

void TrapRotatingBlock::TriggerAndTarget::Reflect(engine::Reflector& r) {
  r.Field("counterTrigger", &TriggerAndTarget::counterTrigger);
  r.Field("jumpTarget", &TriggerAndTarget::jumpTarget);
  r.Field("rotationDirection", &TriggerAndTarget::rotationDirection);
}

void TrapRotatingBlock::Reflect(engine::Reflector& r) {
  Trap::Reflect(r);
  r.Field("body", &TrapRotatingBlock::body);
  r.Field("triggersAndTargets", &TrapRotatingBlock::triggersAndTargets);
  r.Field("rotationStep", &TrapRotatingBlock::rotationStep);
  r.Field("rotationSpeed", &TrapRotatingBlock::rotationSpeed);
  r.Field("jumpTime", &TrapRotatingBlock::jumpTime);
  r.Field("vertical", &TrapRotatingBlock::_vertical);
  r.Field("currentAngle", &TrapRotatingBlock::_currentAngle);
  r.Field("angleToSet", &TrapRotatingBlock::_angleToSet);
}

void TrapRotatingBlock::OnAccelerometerTurned(const MsgEvtAccelGyroTurned& data) {
  if (_vertical) {
    _vertical = false;
  } else {
    HandleBlorinJumping(data.direction);
    _vertical = true;
  }
  _angleToSet -= rotationStep * static_cast<float>(data.direction);
  if (body) body->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
}

void TrapRotatingBlock::HandleBlorinJumping(int32_t direction) {
  for (const TriggerAndTarget& entry : triggersAndTargets) {
    if (entry.rotationDirection != direction) continue;
    if (!entry.counterTrigger || !entry.jumpTarget) {
      if (!_reportedBadEntry)
        engine::Debug::LogWarning("[TrapRotatingBlock::HandleBlorinJumping] " + sceneObject()->name() +
                                  " has a jump volume without its trigger or target; it throws nobody");
      _reportedBadEntry = true;
      continue;
    }
    // A copy: a creature that jumps may leave the volume while the others are thrown.
    const std::vector<engine::Ref<Character>> inside = entry.counterTrigger->GetCharactersList();
    for (const auto& character : inside) {
      CharacterState* state = character ? character->currentState() : nullptr;
      if (!state) continue;
      engine::Debug::Log("Jump! " + entry.jumpTarget->sceneObject()->name());
      state->jumpTo(entry.jumpTarget->position(), jumpTime, true);
    }
  }
}

void TrapRotatingBlock::Update() {
  Trap::Update();
  if (!body) {
    if (!_reportedNoBody)
      engine::Debug::LogWarning("[TrapRotatingBlock::Update] " + sceneObject()->name() + " has no body to turn");
    _reportedNoBody = true;
    return;
  }
  _moving = StepRotationEasing(_currentAngle, _angleToSet, rotationSpeed);
  SetRotation(_moving ? _currentAngle : _angleToSet);
  if (!_moving) body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Discrete);
}

void TrapRotatingBlock::SetRotation(float angle) {
  const engine::Quaternion q = body->rotation();
  body->SetRotation(engine::Euler(angle, q.y, q.z));
}

}  // namespace Tolvan::Blorins::BlorinsWorld
