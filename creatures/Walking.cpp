/*
 * Runs a creature's walk. Each physics step updates the path finder and feeds its answer to the
 * animator and the walk particles, while entering and leaving the state switch the same things on
 * and off. Requests to idle or to finish the game are handed to CharacterStates, which makes the
 * change.
 */
#include "creatures/Walking.h"

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "creatures/FloorDetector.h"
#include "creatures/PathFinder.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/render/ParticleSystem.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/HashBlorins.h"
#include "level/VirusFly.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(Walking)

void Walking::Reflect(engine::Reflector& r) {
  CharacterState::Reflect(r);
  r.Field("walkEmitter", &Walking::walkEmitter);
}

void Walking::Awake() {
  CharacterState::Awake();
  if (engine::ParticleSystem* emitter = walkEmitter.get()) emitter->Stop();
  // Looked up once, since an object's type does not change. A creature that can fly is reported as
  // being on a path platform whatever floor is below it.
  canFly = dynamic_cast<VirusFly*>(character()) != nullptr;
}

void Walking::OnEnable() {
  CharacterState::OnEnable();
  if (engine::ParticleSystem* emitter = walkEmitter.get()) emitter->Play();
  Character* c = character();
  AnimatorControllerWrapper* wrapper = c ? c->animatorWrapper() : nullptr;
  if (!wrapper) return;
  // Kept to one subscription however often the state is entered.
  wrapper->ResubscribeBehaviourEvent("LandWalk", BehaviourEvent::StateEnter, this, &Walking::OnLandWalkEnter);
  wrapper->SetBool(HashBlorins::_hashWalk, true);
  wrapper->SetBool(HashBlorins::_hashLandHard, false);
}

void Walking::OnDisable() {
  CharacterState::OnDisable();
  if (engine::ParticleSystem* emitter = walkEmitter.get()) emitter->Stop();
  Character* c = character();
  if (!c) return;
  // The path finder is told to stop here because FixedUpdate, which drives it, belongs to this
  // state.
  if (PathFinder* pathFinder = c->pathFinder()) pathFinder->StopWalking();
  if (auto* wrapper = c->animatorWrapper()) wrapper->SetBool(HashBlorins::_hashWalk, false);
}

void Walking::FixedUpdate() {
  Character* c = character();
  bool walking = false;
  if (c) {
    PathFinder* pathFinder = c->pathFinder();
    // Called once per step and the answer kept, as the animator, the emitter and wasWalking all
    // need the same value.
    walking = pathFinder ? pathFinder->update() : false;
    if (auto* wrapper = c->animatorWrapper()) {
      wrapper->SetBool(HashBlorins::_hashWalk, walking);
      FloorDetector* floor = c->floorDetector();
      wrapper->SetBool(HashBlorins::_hashIsInPathPlattform,
                       (floor && floor->_currPlatformType == PlatformType::Path) || canFly);
    }
  }
  CharacterState::FixedUpdate();
  if (engine::ParticleSystem* emitter = walkEmitter.get()) {
    // The emitter is touched only when the answer changes: starting from false, the steps true,
    // true, false give one Play and one Stop.
    if (walking && !wasWalking) emitter->Play();
    if (!walking && wasWalking) emitter->Stop();
  }
  wasWalking = walking;
}

void Walking::idle() {
  if (characterStates) characterStates->doIdle();
}

void Walking::OnLandWalkEnter() {
  Character* c = character();
  // Lowered as soon as the animator enters LandWalk, so that one landing does not trigger the
  // animation again.
  if (auto* wrapper = c ? c->animatorWrapper() : nullptr) wrapper->SetBool(HashBlorins::_hashLandWalk, false);
}

void Walking::gameFinished(bool win) {
  if (characterStates) characterStates->doGameFinished(win);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
