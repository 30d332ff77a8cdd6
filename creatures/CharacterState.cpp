/*
 * Passes the events a creature receives to the machine that owns its states, and writes the body's
 * velocity each physics step. General events end in a transition call on characterStates; the
 * virus ones first pass a cast and vanish when the machine is no VirusStates. Derived states
 * change the outcome by overriding single events, so these bodies are the fallback for a state
 * with no answer of its own. Without a machine or a creature the calls do nothing.
 */
#include "creatures/CharacterState.h"

#include <cmath>

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "creatures/PathFinder.h"
#include "creatures/Stunned.h"
#include "engine/core/Debug.h"
#include "engine/data/Reflector.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/HashBlorins.h"
#include "level/VirusStates.h"
#include "traps/base/Trap.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(CharacterState)

void CharacterState::Reflect(engine::Reflector& r) { r.Field("characterStates", &CharacterState::characterStates); }

// Null covers both a state without a machine and a machine without a creature, so callers test one
// pointer.
Character* CharacterState::character() const {
  return characterStates ? characterStates->character.get() : nullptr;
}

VirusStates* CharacterState::virusStates() const { return dynamic_cast<VirusStates*>(characterStates.get()); }

void CharacterState::eat(BlorinInGame* blorin, bool bKill) {
  if (VirusStates* machine = virusStates()) machine->doEatBlorin(blorin, bKill);
}

void CharacterState::startVirusEvent() {
  if (VirusStates* machine = virusStates()) machine->doVirusEvent();
}

void CharacterState::angry() {
  if (VirusStates* machine = virusStates()) machine->doAngry();
}

void CharacterState::laugh(float timerLaugh) {
  if (VirusStates* machine = virusStates()) machine->doLaugh(timerLaugh);
}

void CharacterState::stopLaugh() {
  if (VirusStates* machine = virusStates()) machine->stopLaugh();
}

void CharacterState::alert(BlorinInGame* blorinDetected) {
  if (VirusStates* machine = virusStates()) machine->doAlert(blorinDetected);
}

void CharacterState::stunt(float freezeDuration) {
  if (characterStates) characterStates->doStunned(freezeDuration);
}

void CharacterState::stopStunt() {
  // Looks in the stunned slot, not at the current state. The cast gives null for an empty slot or
  // another kind of state.
  if (auto* stun = characterStates ? dynamic_cast<Stunned*>(characterStates->stunned.get()) : nullptr)
    stun->timeStunned = 0.0f;
}

void CharacterState::ouch() {
  if (characterStates) characterStates->doOuch();
}

void CharacterState::dance() {
  if (characterStates) characterStates->doDance();
}

void CharacterState::jump(const engine::Vector3& velocity, bool rotate) {
  if (characterStates) characterStates->doJump(velocity, rotate);
}

engine::Vector3 CharacterState::BallisticVelocity(const engine::Vector3& from, const engine::Vector3& pos, float time,
                                                  float g) {
  const engine::Vector3 d = pos - from;
  const engine::Vector3 h(d.x, 0.0f, d.z);
  const engine::Vector3 horizontal = engine::Normalize(h) * (engine::Magnitude(h) / time);
  // Solves d.y = v*t + g*t²/2 for v, with g signed, so a downward pull is negative. From (0,0,0)
  // to (3,2,4) in 2 s with g = -10: the flat distance 5 gives a speed of 2.5, hence x 1.5 and z 2,
  // and the vertical part is (2 + 20) / 2 = 11.
  const float vertical = (d.y - 0.5f * g * time * time) / time;
  return {horizontal.x, vertical, horizontal.z};
}

void CharacterState::jumpTo(const engine::Vector3& pos, float time, bool rotate) {
  Character* c = character();
  if (!c) return;
  // No velocity reaches a point in no time.
  if (!(time > 0.0f)) {
    // The negated comparison also sends a NaN time here; a plain "time <= 0" would let it through
    // to the divisions.
    engine::Debug::LogWarning("jumpTo ignored: the flight time must be above 0, was " + std::to_string(time));
    return;
  }
  // Goes through the virtual jump, so a state that overrides jump also governs jumpTo.
  jump(BallisticVelocity(c->transform()->position(), pos, time, engine::Physics::gravity().y), rotate);
}

void CharacterState::floorLost() {
  if (characterStates) characterStates->doFall();
}

void CharacterState::floorRecovered() {
  Character* c = character();
  if (auto* wrapper = c ? c->animatorWrapper() : nullptr) wrapper->SetBool(HashBlorins::_hashFalling, false);
}

void CharacterState::enterTeleport(const engine::Vector3& pos, const engine::Quaternion& rot, float timeTeleport,
                                   SplinePath* spline) {
  if (characterStates) characterStates->doEnterTeleport(pos, rot, timeTeleport, spline);
}

void CharacterState::die(const DyingConfig& dyingConfig) {
  if (characterStates) characterStates->doDying(dyingConfig);
}

void CharacterState::FixedUpdate() {
  engine::Behaviour::FixedUpdate();
  Character* c = character();
  if (!c) return;
  engine::Vector3 v(0.0f);
  Trap* trap = dynamic_cast<Trap*>(c->_currPlatform.get());
  // A trap moving at (1,0,0) that needs no correction, plus a path proposal of (0,0,2), gives the
  // body (1,0,2).
  if (trap) v += trap->velocity(c) + trap->ToIntendedPositionVelocity(c);
  PathFinder* pathFinder = c->pathFinder();
  if (pathFinder) v += pathFinder->velocity;
  // Off a trap a zero proposal leaves gravity and momentum alone; on one the trap holds the body.
  if (engine::Magnitude(v) > 0.0f || trap)
    if (engine::Rigidbody* body = c->rigidBody()) body->SetVelocity(v);
  // The proposal is used up by one step. Left in place, it would keep driving the body after the
  // path follower stopped proposing.
  if (pathFinder) pathFinder->velocity = engine::Vector3(0.0f);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
