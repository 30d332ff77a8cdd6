#include "creatures/Angry.h"

#include <typeinfo>

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "creatures/PathFinder.h"
#include "engine/data/Reflector.h"
#include "engine/physics/Rigidbody.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/HashBlorins.h"
#include "level/VirusSnot.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(Angry)

void Angry::Reflect(engine::Reflector& r) { CharacterState::Reflect(r); }

void Angry::Init() {
  CharacterState::Init();
  Character* c = character();
  if (!c) return;
  rb = c->rigidBody();
  if (auto* wrapper = c->animatorWrapper()) {
    wrapper->SubscribeBehaviourEvent("Angry", BehaviourEvent::StateEnter, this, &Angry::OnStateEnter);
    wrapper->SubscribeBehaviourEvent("Angry", BehaviourEvent::StateExit, this, &Angry::OnStateExit);
    wrapper->SubscribeBehaviourEvent("AngryWait", BehaviourEvent::StateEnter, this, &Angry::OnStateEnterWait);
  }
}

void Angry::Hold(bool hold) {
  Character* c = character();
  if (PathFinder* path = c ? c->pathFinder() : nullptr) path->bStopMoving = hold;
}

void Angry::OnEnable() {
  CharacterState::OnEnable();
  Character* c = character();
  if (auto* wrapper = c ? c->animatorWrapper() : nullptr) wrapper->SetTrigger(HashBlorins::_hashAngry);
}

void Angry::OnDisable() {
  CharacterState::OnDisable();
  bCanWalk = true;
  Hold(false);
}

// The animator events below also arrive after the anger was cut short (an eat, a stun, a death):
// that virus has moved on and is not held again.
void Angry::OnStateEnter() {
  if (!IsActiveState()) return;
  bCanWalk = false;
  Hold(true);
  if (engine::Rigidbody* body = rb.get()) body->SetVelocity(engine::Vector3(0.0f));
}

void Angry::OnStateExit() {
  if (!IsActiveState()) return;
  bCanWalk = true;
  Hold(false);
}

void Angry::OnStateEnterWait() {
  if (!IsActiveState()) return;
  const Character* c = character();
  StartRoutine(CoWaitAndWalk(!(c && typeid(*c) == typeid(VirusSnot))));
}

engine::Routine Angry::CoWaitAndWalk(bool wait) {
  if (wait) co_await engine::Wait::NextFrame();
  ReleaseAndWalk();
}

void Angry::ReleaseAndWalk() {
  bCanWalk = true;
  Hold(false);
  if (CharacterState* current = characterStates ? characterStates->currentState.get() : nullptr) current->walk();
}

void Angry::walk() {
  if (bCanWalk && characterStates) characterStates->doWalk();
}

void Angry::eat(BlorinInGame* blorin, bool bKill) {
  bCanWalk = true;
  Hold(true);
  CharacterState::eat(blorin, bKill);
}

void Angry::gameFinished(bool win) {
  if (characterStates) characterStates->doGameFinished(win);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
