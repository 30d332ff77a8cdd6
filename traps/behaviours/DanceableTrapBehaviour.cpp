#include "traps/behaviours/DanceableTrapBehaviour.h"

#include "creatures/Character.h"
#include "creatures/CharacterState.h"
#include "creatures/CharacterStates.h"
#include "engine/physics/Rigidbody.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(DanceableTrapBehaviour)

void DanceableTrapBehaviour::Init(Character* character, Trap* trapController, GameState* gameState) {
  TrapBehaviour::Init(character, trapController, gameState);
  if (!character) return;
  if (CharacterState* state = character->currentState()) state->dance();
  if (engine::Rigidbody* body = character->rigidBody()) body->SetVelocity(engine::Vec3::zero);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
