#include "creatures/Landing.h"

#include <string>

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/HashBlorins.h"
#include "traps/gyro/TrapGyroRotator.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(Landing)

void Landing::Reflect(engine::Reflector& r) {
  CharacterState::Reflect(r);
  r.Field("trapGyroRotator", &Landing::trapGyroRotator);
  r.Field("maxLandingTime", &Landing::maxLandingTime);
}

void Landing::OnEnable() {
  CharacterState::OnEnable();
  _landingTime = 0.0f;
  Character* c = character();
  if (auto* wrapper = c ? c->animatorWrapper() : nullptr) {
    wrapper->SetBool(HashBlorins::_hashLandHard, false);
    wrapper->SetBool(HashBlorins::_hashWalk, true);
    // Kept to one subscription however often the creature lands hard.
    wrapper->ResubscribeBehaviourEvent("Land", BehaviourEvent::StateExit, this, &Landing::OnStateExit);
  }
  if (TrapGyroRotator* rotator = trapGyroRotator.get()) rotator->Init();
}

void Landing::Update() {
  CharacterState::Update();
  _landingTime += engine::Time::deltaTime();
  if (_landingTime > maxLandingTime) OnStateExit();
}

void Landing::FixedUpdate() {
  CharacterState::FixedUpdate();
  if (TrapGyroRotator* rotator = trapGyroRotator.get()) rotator->checkRotation();
}

void Landing::OnStateExit() {
  CharacterState::OnStateExit();
  // A landing already left (death, stun, teleport) sends nothing on.
  if (!IsActiveState()) return;
  Character* c = character();
  CharacterState* current = characterStates ? characterStates->currentState.get() : nullptr;
  if (!c || !current) return;
  const PlatformType type = c->_currentPlatformType;
  if (type == PlatformType::Elevator || type == PlatformType::DanceablePlatform)
    current->dance();
  else
    current->walk();
}

void Landing::walk() {
  if (characterStates) characterStates->doWalk();
}

void Landing::gameFinished(bool win) {
  // Only the virus machine itself ends its level here; a player creature ends it walking.
  if (characterStates && characterStates->GetType().shortName == std::string("VirusStates"))
    characterStates->doGameFinished(win);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
