#include "creatures/EnteringTubeMole.h"

#include "creatures/CharacterStates.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/render/ParticleSystem.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/HashBlorins.h"
#include "level/HatCollider.h"
#include "level/VirusMole.h"
#include "level/VirusMoleHole.h"
#include "level/VirusMoleHoles.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(EnteringTubeMole)

void EnteringTubeMole::Reflect(engine::Reflector& r) {
  CharacterState::Reflect(r);
  r.Field("duration", &EnteringTubeMole::duration);
  r.Field("alertTime", &EnteringTubeMole::alertTime);
}

void EnteringTubeMole::OnEnable() {
  CharacterState::OnEnable();
  auto* mole = dynamic_cast<VirusMole*>(character());
  if (!mole) return;
  if (engine::ParticleSystem* particle = mole->exclamationParticle.get()) particle->Play();
  VirusMoleHoles* holes = mole->virusMoleHoles.get();
  mole->currentHole = holes ? holes->GetLastEnteredHole() : nullptr;
  if (VirusMoleHole* hole = mole->currentHole.get()) {
    engine::Debug::Log("Hidden! Current Hole: " + hole->sceneObject()->name());
    holes->SetHoleColliderInactive(nullptr);
  }
  startTime = engine::Time::time();
  if (HatCollider* hat = mole->GetHatCollider()) hat->sceneObject()->SetActive(false);
  mole->SetEatTriggerActive(false);
  done = false;
  queued = false;
  mole->SetStunEnabled(false);
  if (auto* wrapper = mole->animatorWrapper()) wrapper->SetTrigger(HashBlorins::_hashEnterTube);
}

void EnteringTubeMole::OnDisable() {
  CharacterState::OnDisable();
  if (auto* mole = dynamic_cast<VirusMole*>(character())) mole->SetStunEnabled(true);
}

void EnteringTubeMole::Update() {
  CharacterState::Update();
  const float hidden = engine::Time::time() - startTime;
  if (hidden >= alertTime) done = hidden >= duration;
  if (done && queued) {
    queued = false;
    exitPipe();
  }
}

void EnteringTubeMole::exitPipe() {
  if (!done) {
    queued = true;
    return;
  }
  if (characterStates) characterStates->setState(characterStates->appearingPipe.get());
}

}  // namespace Tolvan::Blorins::BlorinsWorld
