#include "creatures/Laughing.h"

#include <typeinfo>

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "creatures/PathFinder.h"
#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/physics/Rigidbody.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/HashBlorins.h"
#include "level/VirusSnot.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(Laughing)

void Laughing::Reflect(engine::Reflector& r) {
  CharacterState::Reflect(r);
  r.Field("timerLaugh", &Laughing::timerLaugh);
}

void Laughing::SetPathFollowerEnabled(bool enabled) {
  Character* c = character();
  if (PathFinder* path = c ? c->pathFinder() : nullptr) path->SetEnabled(enabled);
}

void Laughing::OnEnable() {
  CharacterState::OnEnable();
  Character* c = character();
  if (!c) return;
  if (auto* wrapper = c->animatorWrapper()) {
    wrapper->SetBool(HashBlorins::_hashLaugh, true);
    wrapper->SetBool(HashBlorins::_hashWalk, false);
  }
  SetPathFollowerEnabled(false);
  if (engine::Rigidbody* body = c->rigidBody()) body->SetVelocity(engine::Vector3(0.0f));
  bStartLaugh = true;
}

void Laughing::OnDisable() {
  CharacterState::OnDisable();
  SetPathFollowerEnabled(true);
  Character* c = character();
  if (auto* wrapper = c ? c->animatorWrapper() : nullptr) wrapper->SetBool(HashBlorins::_hashLaugh, false);
}

void Laughing::Update() {
  CharacterState::Update();
  if (!bStartLaugh) return;
  timerLaugh -= engine::Time::deltaTime();
  if (timerLaugh > 0.0f) return;
  bStartLaugh = false;
  OnFinishLaughing();
  timerLaugh = 0.0f;
}

void Laughing::OnFinishLaughing() {
  SetPathFollowerEnabled(true);
  Character* c = character();
  if (!characterStates || !c) return;
  if (typeid(*c) == typeid(VirusSnot)) {
    characterStates->doIdle();
    return;
  }
  if (auto* wrapper = c->animatorWrapper()) wrapper->SetBool(HashBlorins::_hashWalk, true);
  characterStates->doWalk();
}

void Laughing::gameFinished(bool win) {
  if (characterStates) characterStates->doGameFinished(win);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
