#include "traps/blocks/MovableBlockVelocityVertical.h"

#include "creatures/Character.h"
#include "creatures/CharacterCountingCollision.h"
#include "creatures/CharacterStates.h"
#include "creatures/Jumping.h"
#include "creatures/PathFinder.h"
#include "engine/data/Reflector.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Rigidbody.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(MovableBlockVelocityVertical)

MovableBlockVelocityVertical::MovableBlockVelocityVertical() = default;
MovableBlockVelocityVertical::~MovableBlockVelocityVertical() = default;

void MovableBlockVelocityVertical::Reflect(engine::Reflector& r) {
  MovableBlockVelocity::Reflect(r);
  r.Field("speedMultiplier", &MovableBlockVelocityVertical::speedMultiplier);
}

void MovableBlockVelocityVertical::OnEnable() {
  MovableBlockVelocity::OnEnable();
  if (CharacterCountingCollision* counter = characterCountingCollision()) {
    counter->onCharacterEnterEvent.Remove(this, &MovableBlockVelocityVertical::OnCharacterEnter);
    counter->onCharacterExitEvent.Remove(this, &MovableBlockVelocityVertical::OnCharacterExit);
    counter->onCharacterEnterEvent.Add(this, &MovableBlockVelocityVertical::OnCharacterEnter);
    counter->onCharacterExitEvent.Add(this, &MovableBlockVelocityVertical::OnCharacterExit);
  }
}

void MovableBlockVelocityVertical::OnDisable() {
  if (CharacterCountingCollision* counter = characterCountingCollision()) {
    counter->onCharacterEnterEvent.Remove(this, &MovableBlockVelocityVertical::OnCharacterEnter);
    counter->onCharacterExitEvent.Remove(this, &MovableBlockVelocityVertical::OnCharacterExit);
  }
  MovableBlockVelocity::OnDisable();
}

void MovableBlockVelocityVertical::OnCharacterEnter(Character* character) {
  if (PathFinder* follower = character ? character->pathFinder() : nullptr) follower->_speedMultiplier = speedMultiplier;
}

void MovableBlockVelocityVertical::OnCharacterExit(Character* character) {
  if (!character) return;
  CharacterStates* states = character->states();
  if (states && states->IsInState<Jumping>()) return;
  if (PathFinder* follower = character->pathFinder()) follower->_speedMultiplier = 1.0f;
  RemoveVerticalSpeed(character);
}

void MovableBlockVelocityVertical::OnStopMove() {
  MovableBlockVelocity::OnStopMove();
  CharacterCountingCollision* counter = characterCountingCollision();
  if (!counter) return;
  // Copied: clearing a way may make a creature leave the counter.
  const std::vector<engine::Ref<Character>> riders = counter->GetCharactersList();
  for (const auto& rider : riders) {
    if (!rider) continue;
    if (PathFinder* follower = rider->pathFinder()) {
      follower->_srcWayPoint = nullptr;
      follower->_targetWayPoint = nullptr;
    }
    RemoveVerticalSpeed(rider.get());
  }
}

void MovableBlockVelocityVertical::RemoveVerticalSpeed(Character* character) {
  engine::Rigidbody* body = character->rigidBody();
  if (!body) return;
  PathFinder* follower = character->pathFinder();
  const float speed = follower ? follower->_traslationSpeed : 0.0f;
  const engine::Vector3 direction = engine::Normalize(body->velocity());
  body->SetVelocity(engine::Vector3(speed * direction.x, 0.0f, speed * direction.z));
}

}  // namespace Tolvan::Blorins::BlorinsWorld
