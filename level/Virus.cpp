/*
 * Connects a virus to its state machine, its eating trigger and its effects. Init finds the
 * machine and puts it into idling; later orders to eat, rage or laugh go to the current state,
 * which decides what they do. A creature underneath either kills the virus or dies, depending on
 * its power-up. When the virus dies, the current game substate is told.
 */
#include "level/Virus.h"

#include "cameras/Shake.h"
#include "creatures/CharacterState.h"
#include "creatures/Dying.h"
#include "creatures/DyingConfig.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "framework/core/RotationInterpolator.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/EffectsManager.h"
#include "framework/services/HashBlorins.h"
#include "genome/BlorinShadowProjector.h"
#include "level/BlorinInGame.h"
#include "level/EatBlorinDetector.h"
#include "level/GameState.h"
#include "level/GameSubstate.h"
#include "level/GameSubstates.h"
#include "level/VirusExplode.h"
#include "level/VirusParticleEffects.h"
#include "level/VirusStates.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(Virus)

void Virus::Reflect(engine::Reflector& r) {
  Character::Reflect(r);
  r.Field("eatBlorinDetector", &Virus::eatBlorinDetector);
  r.Field("stunParticleEffects", &Virus::stunParticleEffects);
  r.Field("canBeStunned", &Virus::canBeStunned);
  r.Field("stunEnabled", &Virus::stunEnabled);
}

void Virus::Init(GameState* state) {
  Character::Init(state);
  if (AnimatorControllerWrapper* wrapper = animatorWrapper()) {
    wrapper->Init();
    wrapper->Play(HashBlorins::_hashIdle, 0.0f);
  }
  // The cast gives null when the character's states are of another kind. The virus then logs an
  // error and goes on without a machine, which is why later uses test the reference.
  _virusStates = dynamic_cast<VirusStates*>(states());
  if (VirusStates* machine = _virusStates.get()) {
    // The state is assigned directly and not entered through a change, so the idling object has to
    // be activated by hand.
    machine->currentState = machine->idling;
    if (CharacterState* idle = machine->idling.get()) idle->sceneObject()->SetActive(true);
  } else {
    engine::Debug::LogError("The virus " + sceneObject()->name() + " has no virus state machine");
  }
  sceneObject()->SetLayer(engine::LayerMask::NameToLayer("Virus"));
}

void Virus::Update() { Character::Update(); }

VirusStates* Virus::virusStates() const { return _virusStates.get(); }

void Virus::SetEatTriggerActive(bool active) {
  if (EatBlorinDetector* detector = eatBlorinDetector.get()) detector->sceneObject()->SetActive(active);
}

void Virus::OnCharacterBellow(Character* characterBellow) {
  Character::OnCharacterBellow(characterBellow);
  auto* blorin = dynamic_cast<BlorinInGame*>(characterBellow);
  if (!blorin) return;
  // A creature with a power-up kills the virus it is under; without one the creature itself dies.
  // Characters that are not a BlorinInGame were left out above.
  if (blorin->HasPowerup())
    DieByHammer(blorin);
  else
    blorin->OnOuchingDead(0.0f);
}

void Virus::OnGoingToBeRemoved(bool makeItKinematic, bool enableCollisions, bool bChangeLayer, bool stopIt) {
  // The joint goes first, since it would otherwise keep the virus fixed to the other body while it
  // is being removed.
  if (auto* joint = GetComponent<engine::FixedJoint>()) engine::Object::Destroy(joint);
  Character::OnGoingToBeRemoved(makeItKinematic, enableCollisions, bChangeLayer, stopIt);
  // A virus on its way out must not pick up another creature through its trigger.
  SetEatTriggerActive(false);
}

void Virus::OnDeath() {
  Character::OnDeath();
  GameState* state = gameState.get();
  GameSubstates* substates = state ? state->gameSubstates() : nullptr;
  // If a link of the chain is missing nobody is told, but the base class has already handled the
  // death.
  if (GameSubstate* current = substates ? substates->currentSubstate.get() : nullptr) current->VirusDeadEvent(this);
}

void Virus::OnBlorinDetectedByEatTrigger(BlorinInGame*) {}

void Virus::EatBlorin(BlorinInGame* blorin, bool bKill) {
  if (CharacterState* state = currentState()) state->eat(blorin, bKill);
}

// Works with a null creature too: the virus then dies without turning. The removal steps come
// before the death order, and the effects follow it.
void Virus::DieByHammer(BlorinInGame* blorin) {
  // One death: a virus already dying is not armed, turned or shaken for again.
  if (VirusStates* machine = _virusStates.get())
    if (machine->IsInState<Dying>()) return;
  _currPlatform = nullptr;
  _currentPlatformType = PlatformType::None;
  if (BlorinShadowProjector* shadow = blorinShadowProjector.get()) shadow->sceneObject()->SetActive(false);
  // In order: make it kinematic, leave collisions off, change the layer, do not stop it.
  OnGoingToBeRemoved(true, false, true, false);
  if (blorin)
    if (RotationInterpolator* rotation = rotInterpolator()) {
      // The virus turns against the creature's facing, so the two look in opposite directions: a
      // creature facing (0, 0, 1) gives (0, 0, -1). The zero time and the forced completion make
      // the turn immediate, before the death animation is ordered.
      rotation->InterpolateToDir(engine::Normalize(-blorin->transform()->forward()));
      rotation->_interpolationTime = 0.0f;
      rotation->CompleteCurrentInterpolation();
    }
  if (CharacterState* state = currentState()) {
    DyingConfig config;
    // The dying state gets the animation trigger through the config, which is how this death
    // differs from others.
    config.animTriggerHash = HashBlorins::_hashHammerDead;
    state->die(config);
  }
  if (auto* explode = GetComponent<VirusExplode>()) explode->bCanExplode = true;
  if (engine::SceneObject* camera = mainCamera())
    if (Shake* shake = camera->GetComponent<Shake>()) shake->DoShake(_onDeathShake, 0);
  EffectsManager::Launch("Hammer_hit", transform());
}

void Virus::SetStunnable(bool stunnable) {
  canBeStunned = stunnable;
  // Particles show only when both flags hold: stunnable with stunEnabled false shows nothing.
  // SetStunEnabled applies the same rule from the other side, so the order of the two calls does
  // not matter.
  SetStunParticlesActive(stunnable && stunEnabled);
}

void Virus::SetStunEnabled(bool enabled) {
  stunEnabled = enabled;
  SetStunParticlesActive(canBeStunned && enabled);
}

void Virus::SetStunParticlesActive(bool active) {
  // Refuses only switching on; switching off goes through even for a virus that cannot be stunned.
  if (active && !canBeStunned) return;
  if (VirusParticleEffects* effects = stunParticleEffects.get()) effects->SetParticlesActive(active);
}

void Virus::StunVirusByPowerup(float stunDuration) {
  // The power-up stun goes to the machine itself, unlike StartStunned, which leaves the reaction
  // to the current state.
  if (VirusStates* machine = _virusStates.get()) machine->doStunned(stunDuration);
  if (VirusParticleEffects* effects = stunParticleEffects.get()) effects->FireExplosion();
}

void Virus::StartAngry() {
  if (CharacterState* state = currentState()) state->angry();
}

void Virus::StartStunned(float timeStunned) {
  if (CharacterState* state = currentState()) state->stunt(timeStunned);
}

void Virus::Laugh(float timeLaugh) {
  if (CharacterState* state = currentState()) state->laugh(timeLaugh);
}

// Stops the virus's pending routines, so that none goes on acting during the finish.
void Virus::OnPrepareFinishGame() { StopAllRoutines(); }

}  // namespace Tolvan::Blorins::BlorinsWorld
