/*
 * Keeps a creature in place while a countdown runs, then lets the animator decide when the stun is
 * over. Entering the state stops the path finder and raises the stun flag. The countdown does not
 * switch states itself: it sets an exit trigger, the animator leaves its stun machine, and that
 * callback starts the walk.
 */
#include "creatures/Stunned.h"

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "creatures/PathFinder.h"
#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/physics/Collider.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/HashBlorins.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(Stunned)

namespace {
AnimatorControllerWrapper* WrapperOf(Character* c) { return c ? c->animatorWrapper() : nullptr; }
}  // namespace

void Stunned::Reflect(engine::Reflector& r) {
  CharacterState::Reflect(r);
  r.Field("timeStunned", &Stunned::timeStunned);
}

void Stunned::HoldPath(bool hold) {
  Character* c = character();
  if (PathFinder* path = c ? c->pathFinder() : nullptr) path->bStopMoving = hold;
}

void Stunned::Init() {
  CharacterState::Init();
  if (auto* wrapper = WrapperOf(character()))
    wrapper->SubscribeBehaviourEvent("Stunned", BehaviourEvent::StateMachineExit, this, &Stunned::OnStateExit);
}

void Stunned::OnEnable() {
  CharacterState::OnEnable();
  HoldPath(true);
  if (auto* wrapper = WrapperOf(character())) {
    wrapper->SetBool(HashBlorins::_hashWalk, false);
    wrapper->SetBool(HashBlorins::_hashStunned, true);
    // Leaving a stun sets this trigger, and one still pending from an earlier stun would end the
    // new one at once.
    wrapper->ResetTrigger(HashBlorins::_hashExitStun);
  }
}

void Stunned::OnDisable() {
  CharacterState::OnDisable();
  HoldPath(false);
  if (auto* wrapper = WrapperOf(character())) {
    wrapper->SetBool(HashBlorins::_hashStunned, false);
    // When another state cuts the stun short, this sends the animator out of its stun machine as
    // well; OnStateExit then finds the state inactive and does nothing.
    wrapper->SetTrigger(HashBlorins::_hashExitStun);
  }
}

void Stunned::Update() {
  CharacterState::Update();
  timeStunned -= engine::Time::deltaTime();
  if (timeStunned <= 0.0f)
    if (auto* wrapper = WrapperOf(character())) wrapper->SetTrigger(HashBlorins::_hashExitStun);
}

void Stunned::OnStateExit() {
  // The animator also leaves its stun machine when a death or a fall cuts the stun short; that
  // creature has moved on already and keeps its colliders as its new state set them.
  if (!IsActiveState()) return;
  HoldPath(false);
  walk();
  Character* c = character();
  if (auto* wrapper = WrapperOf(c)) {
    wrapper->SetBool(HashBlorins::_hashStunned, false);
    // Reset after walk(), because OnDisable sets the trigger: cleared before the switch, it could
    // be left pending for the next stun.
    wrapper->ResetTrigger(HashBlorins::_hashExitStun);
  }
  if (c)
    if (auto* collider = c->GetComponent<engine::Collider>()) collider->SetEnabled(true);
}

void Stunned::walk() {
  if (characterStates) characterStates->doWalk();
}

}  // namespace Tolvan::Blorins::BlorinsWorld
