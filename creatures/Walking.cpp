#include "creatures/Walking.h"

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "creatures/FloorDetector.h"
#include "creatures/PathFinder.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/HashBlorins.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(Walking)

void Walking::Reflect(engine::Reflector& r) { CharacterState::Reflect(r); }

void Walking::OnEnable() {
  CharacterState::OnEnable();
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
  Character* c = character();
  if (!c) return;
  if (PathFinder* pathFinder = c->pathFinder()) pathFinder->StopWalking();
  if (auto* wrapper = c->animatorWrapper()) wrapper->SetBool(HashBlorins::_hashWalk, false);
}

void Walking::FixedUpdate() {
  Character* c = character();
  if (c) {
    PathFinder* pathFinder = c->pathFinder();
    const bool walking = pathFinder ? pathFinder->update() : false;
    if (auto* wrapper = c->animatorWrapper()) {
      wrapper->SetBool(HashBlorins::_hashWalk, walking);
      FloorDetector* floor = c->floorDetector();
      wrapper->SetBool(HashBlorins::_hashIsInPathPlattform, floor && floor->_currPlatformType == PlatformType::Path);
    }
  }
  CharacterState::FixedUpdate();
}

void Walking::idle() {
  if (characterStates) characterStates->doIdle();
}

void Walking::OnLandWalkEnter() {
  Character* c = character();
  if (auto* wrapper = c ? c->animatorWrapper() : nullptr) wrapper->SetBool(HashBlorins::_hashLandWalk, false);
}

void Walking::gameFinished(bool win) {
  if (characterStates) characterStates->doGameFinished(win);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
