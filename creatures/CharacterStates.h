#pragma once
#include "creatures/CharacterState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

class SplinePath;

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

class Character;

// A creature's state machine: one slot per behaviour state, exactly one state active, switched
// synchronously by setState. A switch may be requested again from inside a state's activation or
// deactivation step or from a state-changed handler: the inner switch then runs to completion
// first, and the outer one, superseded, reports nothing of its own.
class CharacterStates : public engine::Behaviour {
  ENGINE_TYPE(CharacterStates, engine::Behaviour)

  using OnStateChangedDelegate = engine::Event<CharacterState*, CharacterState*>;

  static void Reflect(engine::Reflector& r);

  virtual void setState(CharacterState* characterState);
  virtual void doWalk();
  virtual void doIdle();
  virtual void doOuch();
  virtual void doDance();
  virtual void doStunned(float freezeDuration);
  // Makes the jumping state current, then gives the creature the velocity.
  virtual void doJump(const engine::Vector3& velocity, bool rotate);
  virtual void doFall();
  virtual void doLand();
  virtual void doBeingEaten();
  // The transitions below need their slot to hold their own kind of state; with another kind
  // they log a warning and do nothing.
  // Stores win on the GameFinished state, then makes it current.
  virtual void doGameFinished(bool win);
  // Stores the config on the Dying state, then makes it current.
  virtual void doDying(const DyingConfig& dyingConfig);
  // Hands the transit to the EnteringTeleport state, then makes it current.
  virtual void doEnterTeleport(const engine::Vector3& pos, const engine::Quaternion& rot, float timeTeleport,
                               SplinePath* spline);
  // Starts the way out of the tube while a teleport transit is current; otherwise nothing.
  virtual void doExitTeleport();

  // Whether the current state is a T (or derives from one).
  template <class T>
  bool IsInState() const {
    return dynamic_cast<const T*>(currentState.get()) != nullptr;
  }
  bool isChangingState() const { return changingState; }

  engine::Ref<Character> character;
  engine::Ref<CharacterState> currentState;
  engine::Ref<CharacterState> previousState;
  engine::Ref<CharacterState> appearingPipe;
  engine::Ref<CharacterState> idling;
  engine::Ref<CharacterState> walking;
  engine::Ref<CharacterState> ouching;
  engine::Ref<CharacterState> jumping;
  engine::Ref<CharacterState> falling;
  engine::Ref<CharacterState> landing;
  engine::Ref<CharacterState> enteringTeleport;
  engine::Ref<CharacterState> stunned;
  engine::Ref<CharacterState> enteringTube;
  engine::Ref<CharacterState> gameFinished;
  engine::Ref<CharacterState> dying;
  engine::Ref<CharacterState> flyingNoGravity;
  bool _trace = false;

  OnStateChangedDelegate onStateChangedEvent;

 protected:
  // The first frame: Init on every state object, active or not.
  void Start() override;

  // The slot's state as the kind its transition needs; a warning naming the slot when it is not.
  template <class T>
  T* SlotAs(CharacterState* slot, const char* slotName) const {
    if (auto* state = dynamic_cast<T*>(slot)) return state;
    engine::Debug::LogWarning(std::string("The ") + slotName + " slot of " + OwnerName() + " holds no " +
                              T::StaticType().shortName + " state");
    return nullptr;
  }
  // The creature's name, or the machine's without a creature.
  std::string OwnerName() const;

 private:
  bool changingState = false;
  // Counts switches, so that a switch can tell that a nested one ran inside it.
  unsigned _switchSerial = 0;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
