#include "creatures/Falling.h"

#include <cmath>

#include "creatures/Character.h"
#include "creatures/CharacterDetector.h"
#include "creatures/CharacterStates.h"
#include "creatures/FloorDetector.h"
#include "creatures/PathFinder.h"
#include "engine/core/Debug.h"
#include "engine/data/Reflector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/HashBlorins.h"
#include "genome/BlorinTrail.h"
#include "level/BlorinInGame.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(Falling)

void Falling::Reflect(engine::Reflector& r) {
  CharacterState::Reflect(r);
  r.Field("maxVelocityToHardLand", &Falling::maxVelocityToHardLand);
  r.Field("_fallingBlorinMaterial", &Falling::_fallingBlorinMaterial);
  r.Field("_walkingBlorinMaterial", &Falling::_walkingBlorinMaterial);
}

void Falling::Init() {
  CharacterState::Init();
  _collider = GetComponentInParent<engine::Collider>(true);
  if (_collider) trail = _collider->GetComponentInChildren<Tolvan::Blorins::BlorinTrail>(true);
}

void Falling::OnEnable() {
  CharacterState::OnEnable();
  Character* c = character();
  if (!c) return;
  if (auto* wrapper = c->animatorWrapper()) {
    wrapper->SetBool(HashBlorins::_hashFalling, true);
    wrapper->SetBool(HashBlorins::_hashWalk, false);
    wrapper->SetBool(HashBlorins::_hashLandHard, false);
    wrapper->SetBool(HashBlorins::_hashLandWalk, false);
  }
  if (FloorDetector* floor = c->floorDetector()) {
    floor->SetEnabled(true);
    if (floor->_hasFloor) {
      engine::Debug::LogError("Blorin had floor when entered Falling state!!");
      floor->ForceLost();
    }
  }
  if (_collider && _fallingBlorinMaterial) _collider->SetMaterial(_fallingBlorinMaterial.get());
  if (trail) trail->FadeIn();
}

void Falling::Update() {
  CharacterState::Update();
  Character* c = character();
  CharacterDetector* detector = c ? c->characterDetector() : nullptr;
  if (!detector) return;
  if (Character* below = detector->GetBlorinBellow(c->minDistanceToSomeoneBellow, engine::Vector4(1, 0, 0, 1)))
    c->OnCharacterBellow(below);
}

bool Falling::IsHardLanding(float verticalSpeed) {
  Character* c = character();
  const bool onElevator = dynamic_cast<BlorinInGame*>(c) && c->_currentPlatformType == PlatformType::Elevator;
  return std::abs(verticalSpeed) > maxVelocityToHardLand || onElevator;
}

void Falling::floorRecovered() {
  Character* c = character();
  if (!c || !characterStates) return;
  AnimatorControllerWrapper* wrapper = c->animatorWrapper();
  if (wrapper) wrapper->SetBool(HashBlorins::_hashFalling, false);
  engine::Rigidbody* body = c->rigidBody();
  const float verticalSpeed = body ? body->velocity().y : 0.0f;
  if (IsHardLanding(verticalSpeed)) {
    characterStates->doLand();
  } else {
    if (wrapper) wrapper->SetBool(HashBlorins::_hashLandWalk, true);
    characterStates->doWalk();
  }
  // A landing keeps no horizontal momentum.
  if (body) body->SetVelocity(engine::Vector3(0.0f, body->velocity().y, 0.0f));
  if (_collider && _walkingBlorinMaterial) _collider->SetMaterial(_walkingBlorinMaterial.get());
  if (trail) trail->FadeOut();
  if (wrapper) wrapper->SetBool(HashBlorins::_hashJumpHigh, false);
  if (PathFinder* path = c->pathFinder()) path->bStopMoving = false;
}

}  // namespace Tolvan::Blorins::BlorinsWorld
