#include "creatures/Jumping.h"

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "creatures/FloorDetector.h"
#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/HashBlorins.h"
#include "genome/BlorinTrail.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(Jumping)

void Jumping::Reflect(engine::Reflector& r) {
  CharacterState::Reflect(r);
  r.Field("_fallingBlorinMaterial", &Jumping::_fallingBlorinMaterial);
  r.Field("maxRiseTime", &Jumping::maxRiseTime);
}

void Jumping::Init() {
  CharacterState::Init();
  blorinCollider = GetComponentInParent<engine::Collider>(true);
  if (blorinCollider) trail = blorinCollider->GetComponentInChildren<Tolvan::Blorins::BlorinTrail>(true);
  Character* c = character();
  if (auto* wrapper = c ? c->animatorWrapper() : nullptr)
    wrapper->SubscribeBehaviourEvent("Jump", BehaviourEvent::StateEnter, this, &Jumping::OnJumpEnter);
}

void Jumping::OnJumpEnter() {
  Character* c = character();
  if (auto* wrapper = c ? c->animatorWrapper() : nullptr) wrapper->SetBool(HashBlorins::_hashJump, false);
}

void Jumping::OnEnable() {
  CharacterState::OnEnable();
  _riseTime = 0.0f;
  Character* c = character();
  if (!c) return;
  if (FloorDetector* floor = c->floorDetector()) {
    floor->ForceLost();
    floor->SetEnabled(false);
  }
  if (blorinCollider && _fallingBlorinMaterial) blorinCollider->SetMaterial(_fallingBlorinMaterial.get());
  if (trail) trail->FadeIn();
  if (auto* wrapper = c->animatorWrapper()) {
    wrapper->SetBool(HashBlorins::_hashJump, true);
    wrapper->SetBool(HashBlorins::_hashWalk, false);
  }
}

void Jumping::OnDisable() {
  CharacterState::OnDisable();
  Character* c = character();
  if (!c) return;
  if (FloorDetector* floor = c->floorDetector()) floor->SetEnabled(true);
  if (auto* wrapper = c->animatorWrapper()) wrapper->SetBool(HashBlorins::_hashJump, false);
  if (trail) trail->FadeOut();
}

void Jumping::FixedUpdate() {
  CharacterState::FixedUpdate();
  Character* c = character();
  engine::Rigidbody* body = c ? c->rigidBody() : nullptr;
  if (!body || !characterStates) return;
  _riseTime += engine::Time::fixedDeltaTime();
  if (body->velocity().y < 0.0f || _riseTime > maxRiseTime) characterStates->doFall();
}

}  // namespace Tolvan::Blorins::BlorinsWorld
