#include "level/VirusStunned.h"

#include "creatures/CharacterStates.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/HashBlorins.h"
#include "level/Virus.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(VirusStunned)

Virus* VirusStunned::virus() const { return _virus.get(); }

void VirusStunned::Init() {
  _virus = GetComponentInParent<Virus>(true);
  if (Virus* v = _virus.get()) rb = v->GetComponentInChildren<engine::Rigidbody>(true);
}

void VirusStunned::OnEnable() {
  Stunned::OnEnable();
  Virus* v = _virus.get();
  if (!v) return;
  v->SetEatTriggerActive(false);
  if (engine::Rigidbody* body = rb.get()) body->SetVelocity(engine::Vector3(0.0f));
  if (auto* wrapper = v->animatorWrapper())
    wrapper->ResubscribeBehaviourEvent<Stunned>("Stunned", BehaviourEvent::StateMachineExit, this,
                                                &Stunned::OnStateExit);
  v->sceneObject()->SetLayer(engine::LayerMask::NameToLayer("VirusGhost"));
  v->SetStunEnabled(false);
}

void VirusStunned::OnDisable() {
  Stunned::OnDisable();
  Virus* v = _virus.get();
  if (!v) return;
  v->sceneObject()->SetLayer(engine::LayerMask::NameToLayer("Virus"));
  v->SetEatTriggerActive(true);
  v->SetStunEnabled(true);
}

void VirusStunned::Update() {
  Stunned::Update();
  if (Virus* v = _virus.get())
    if (auto* wrapper = v->animatorWrapper()) wrapper->SetBool(HashBlorins::_hashIsInPathPlattform, true);
}

void VirusStunned::gameFinished(bool win) {
  if (characterStates) characterStates->doGameFinished(win);
}

void VirusStunned::walk() {
  if (timeStunned <= 0.0f && characterStates) characterStates->doWalk();
}

}  // namespace Tolvan::Blorins::BlorinsWorld
