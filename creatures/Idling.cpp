#include "creatures/Idling.h"

#include "creatures/CharacterStates.h"
#include "engine/data/Reflector.h"
#include "traps/gyro/TrapGyroRotator.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(Idling)

void Idling::Reflect(engine::Reflector& r) {
  CharacterState::Reflect(r);
  r.Field("trapGyroRotator", &Idling::trapGyroRotator);
}

void Idling::OnEnable() {
  CharacterState::OnEnable();
  if (TrapGyroRotator* rotator = trapGyroRotator.get()) rotator->Init();
}

void Idling::FixedUpdate() {
  CharacterState::FixedUpdate();
  if (TrapGyroRotator* rotator = trapGyroRotator.get()) rotator->checkRotation();
}

void Idling::walk() {
  if (characterStates) characterStates->doWalk();
}

void Idling::gameFinished(bool win) {
  if (characterStates) characterStates->doGameFinished(win);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
