/*
 * Runs the hurt state on a countdown: enabling it starts ouchTimer and stops the path finder, each
 * Update takes the frame time off, and at zero OnStateExit picks the state that follows.
 */
#include "creatures/Ouching.h"

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "creatures/GameFinished.h"
#include "creatures/PathFinder.h"
#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/physics/Rigidbody.h"
#include "level/Virus.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(Ouching)

void Ouching::Reflect(engine::Reflector& r) {
  CharacterState::Reflect(r);
  r.Field("stunDuration", &Ouching::stunDuration);
}

void Ouching::HoldPath(bool hold) {
  Character* c = character();
  if (PathFinder* path = c ? c->pathFinder() : nullptr) path->bStopMoving = hold;
}

void Ouching::OnEnable() {
  CharacterState::OnEnable();
  ouchTimer = stunDuration;
  Character* c = character();
  // The hold stops path decisions and leaves the body's present speed alone, so a Virus has its
  // velocity cleared as well.
  if (dynamic_cast<Virus*>(c))
    if (engine::Rigidbody* body = c->rigidBody()) body->SetVelocity(engine::Vector3(0.0f));
  // Looked up on entry and kept, because OnStateExit needs the answer when the timer runs out.
  wasOnGameFinished = characterStates && characterStates->gameFinished &&
                      characterStates->previousState == characterStates->gameFinished;
  HoldPath(true);
}

void Ouching::OnDisable() {
  CharacterState::OnDisable();
  HoldPath(false);
}

void Ouching::Update() {
  CharacterState::Update();
  ouchTimer -= engine::Time::deltaTime();
  if (ouchTimer <= 0.0f) OnStateExit();
}

void Ouching::ouch() {
  CharacterState::ouch();
  ouchTimer = stunDuration;
}

void Ouching::OnStateExit() {
  if (!characterStates) return;
  if (wasOnGameFinished) {
    // The earlier result is handed back in, so a creature hurt after a win returns to the win.
    if (auto* finished = dynamic_cast<GameFinished*>(characterStates->gameFinished.get()))
      characterStates->doGameFinished(finished->win);
    return;
  }
  Character* c = character();
  const PlatformType under = c ? c->_currentPlatformType : PlatformType::None;
  if (under == PlatformType::Elevator || under == PlatformType::DanceablePlatform) {
    characterStates->doDance();
    // A machine without a dancing state stays here: it walks instead of being hurt for good.
    if (characterStates->currentState.get() == this) characterStates->doWalk();
  } else {
    characterStates->doWalk();
  }
}

}  // namespace Tolvan::Blorins::BlorinsWorld
