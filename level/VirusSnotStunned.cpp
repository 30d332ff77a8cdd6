/*
 * Keeps the aiming object off during the stun and switches it on after the machine has been told
 * to idle.
 */
#include "level/VirusSnotStunned.h"

#include "creatures/CharacterStates.h"
#include "level/VirusSnot.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(VirusSnotStunned)

namespace {
void SetAiming(Virus* virus, bool active) {
  if (auto* snot = dynamic_cast<VirusSnot*>(virus)) snot->SetAimingActive(active);
}
}  // namespace

void VirusSnotStunned::OnEnable() {
  VirusStunned::OnEnable();
  SetAiming(virus(), false);
}

void VirusSnotStunned::OnStateExit() {
  // A late call, when another state is already active, must not force idling or restart the
  // aiming.
  if (!IsActiveState()) return;
  VirusStunned::OnStateExit();
  // Read after the inherited exit, which may have changed the state; if this one is still current,
  // its own idle() hands over.
  if (CharacterState* current = characterStates ? characterStates->currentState.get() : nullptr) current->idle();
  SetAiming(virus(), true);
}

void VirusSnotStunned::idle() {
  if (characterStates) characterStates->doIdle();
}

}  // namespace Tolvan::Blorins::BlorinsWorld
