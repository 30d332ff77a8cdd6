/*
 * An eating state that fires a shot at its victim once the delay has passed. OnEnable starts the
 * animation or reports the kill, Update shoots once, and leaving the animator state leads back to
 * idle.
 */
#include "level/Shooting.h"

#include "creatures/CharacterStates.h"
#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/HashBlorins.h"
#include "genome/VirusSnotFX.h"
#include "level/BlorinInGame.h"
#include "level/VirusSnot.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(Shooting)

void Shooting::Reflect(engine::Reflector& r) {
  Eating::Reflect(r);
  r.Field("delay", &Shooting::delay);
  r.Field("alertTime", &Shooting::alertTime);
}

void Shooting::OnEnable() {
  // Calls CharacterState directly, so Eating's own enable step is passed over, while OnDisable and
  // Update do go through Eating.
  CharacterState::OnEnable();
  SetEatTriggerActive(false);
  if (bKill) {
    if (BlorinInGame* victim = _blorinEaten.get()) victim->OnEatenByVirus();
    return;
  }
  Character* c = character();
  if (auto* wrapper = c ? c->animatorWrapper() : nullptr) wrapper->SetTrigger(HashBlorins::_hashEatBlorin);
}

void Shooting::OnDisable() {
  Eating::OnDisable();
  // Rearms the shot for the next time the state is enabled.
  done = false;
}

void Shooting::Update() {
  Eating::Update();
  // With a start at 10 and a delay of 0.5, the first frame at or after 10.5 shoots.
  if (done || engine::Time::time() < startTime + delay) return;
  done = true;
  auto* snot = dynamic_cast<VirusSnot*>(character());
  if (!snot) return;
  snot->Shoot(_blorinEaten.get());
  if (auto* fx = dynamic_cast<Tolvan::Blorins::VirusSnotFX*>(snot->characterFX())) fx->Shoot();
}

void Shooting::OnStateExit() {
  if (!IsActiveState() || !characterStates) return;
  if (CharacterState* current = characterStates->currentState.get()) current->idle();
}

void Shooting::idle() {
  if (characterStates) characterStates->doIdle();
}

// A request to walk ends in idle too.
void Shooting::walk() {
  if (characterStates) characterStates->doIdle();
}

}  // namespace Tolvan::Blorins::BlorinsWorld
