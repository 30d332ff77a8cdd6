/*
 * Keeps the animator's dance flag on for as long as the state is active, and leaves by walking or
 * by the end of the game.
 */
#include "creatures/Dancing.h"

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/HashBlorins.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(Dancing)

void Dancing::OnEnable() {
  CharacterState::OnEnable();
  Character* c = character();
  if (auto* wrapper = c ? c->animatorWrapper() : nullptr) {
    // Walk and dance are separate flags, so the one left from walking is cleared before dance is
    // set.
    wrapper->SetBool(HashBlorins::_hashWalk, false);
    wrapper->SetBool(HashBlorins::_hashDance, true);
  }
}

void Dancing::OnDisable() {
  CharacterState::OnDisable();
  Character* c = character();
  // Cleared on every way out, including a switch forced by a stun or a death.
  if (auto* wrapper = c ? c->animatorWrapper() : nullptr) wrapper->SetBool(HashBlorins::_hashDance, false);
}

void Dancing::walk() {
  if (characterStates) characterStates->doWalk();
}

void Dancing::gameFinished(bool win) {
  if (characterStates) characterStates->doGameFinished(win);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
