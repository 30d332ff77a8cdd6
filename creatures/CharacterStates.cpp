/*
 * Switches a creature between its states by turning their child objects off and on, so that the
 * engine's enable and disable steps run as the entry and exit of each state. The transitions
 * choose a slot and pass it to setState, with animator changes following the switch and parameters
 * stored before it. Because activation runs inside setState, a state can ask for another switch
 * before the first has returned; a serial number settles which request holds.
 */
#include "creatures/CharacterStates.h"

#include <string>
#include <typeinfo>

#include "creatures/Character.h"
#include "creatures/Dying.h"
#include "creatures/EnteringTeleport.h"
#include "creatures/GameFinished.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/HashBlorins.h"
#include "level/VirusSnot.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(CharacterStates)

void CharacterStates::Reflect(engine::Reflector& r) {
  // currentState and previousState are not registered here: setState writes them as the machine
  // runs.
  r.Field("character", &CharacterStates::character);
  r.Field("appearingPipe", &CharacterStates::appearingPipe);
  r.Field("idling", &CharacterStates::idling);
  r.Field("walking", &CharacterStates::walking);
  r.Field("ouching", &CharacterStates::ouching);
  r.Field("jumping", &CharacterStates::jumping);
  r.Field("falling", &CharacterStates::falling);
  r.Field("landing", &CharacterStates::landing);
  r.Field("enteringTeleport", &CharacterStates::enteringTeleport);
  r.Field("stunned", &CharacterStates::stunned);
  r.Field("enteringTube", &CharacterStates::enteringTube);
  r.Field("gameFinished", &CharacterStates::gameFinished);
  r.Field("dying", &CharacterStates::dying);
  r.Field("flyingNoGravity", &CharacterStates::flyingNoGravity);
  r.Field("_trace", &CharacterStates::_trace);
}

namespace {

std::string TypeName(const CharacterState* state) { return state ? state->GetType().fullName : "null"; }

AnimatorControllerWrapper* WrapperOf(Character* character) {
  return character ? character->animatorWrapper() : nullptr;
}

}  // namespace

std::string CharacterStates::OwnerName() const {
  const Character* owner = character.get();
  return owner ? owner->sceneObject()->name() : sceneObject()->name();
}

void CharacterStates::Start() {
  engine::Behaviour::Start();
  engine::Transform* t = transform();
  // Looks at direct children. One without a state is logged and skipped, and the rest are still
  // initialised.
  for (int i = 0; i < t->childCount(); ++i) {
    engine::SceneObject* child = t->GetChild(i)->sceneObject();
    if (auto* state = child->GetComponent<CharacterState>())
      state->Init();
    else
      engine::Debug::LogError("Missing state '" + child->name() + "' on " +
                              (character ? character->sceneObject()->name() : sceneObject()->name()));
  }
}

// Asking for the state that is already current turns its object off and on again, so its exit and
// entry steps run anew. A null state is accepted and leaves the machine with no current state.
void CharacterStates::setState(CharacterState* characterState) {
  if (changingState) engine::Debug::Log("WARNING::: Blorin was already changing state!");
  // Kept so that a nested switch, on its way out, hands back true to the outer one still running;
  // the outermost restores false.
  const bool wasChanging = changingState;
  changingState = true;
  // If this switch takes serial 5 and a nested one takes 6, the nested one finishes first; back
  // here 5 no longer equals 6, and the remaining steps are skipped.
  const unsigned serial = ++_switchSerial;
  CharacterState* from = currentState.get();
  // During the deactivation below currentState still names the outgoing state, so a switch nested
  // there starts from that same state.
  previousState = from;
  if (from) from->sceneObject()->SetActive(false);
  // A switch requested from the deactivation step has run to completion: the later request
  // holds, and this one stops here.
  if (serial == _switchSerial) {
    // Set before the activation, so that a switch requested while the new state is being enabled
    // finds it as current and turns it off again.
    currentState = characterState;
    if (characterState) characterState->sceneObject()->SetActive(true);
  }
  // Likewise from the activation step: the inner switch reported the states that really
  // changed, so this one raises nothing.
  if (serial == _switchSerial) {
    // Handlers run while changingState is still true, so one that switches state causes the log
    // line at the top.
    onStateChangedEvent.Raise(from, characterState);
    if (_trace) {
      engine::Transform* parent = transform()->parent();
      const std::string owner = parent ? parent->sceneObject()->name() : sceneObject()->name();
      engine::Debug::Log(owner + ": State changed from " + TypeName(from) + " to " + TypeName(characterState));
    }
  }
  changingState = wasChanging;
}

void CharacterStates::doWalk() {
  // The snot virus never walks.
  const Character* c = character.get();
  // Compares the exact type: a class derived from VirusSnot would walk.
  if (c && typeid(*c) == typeid(VirusSnot)) {
    doIdle();
    return;
  }
  setState(walking.get());
}

void CharacterStates::doIdle() {
  setState(idling.get());
  // Cleared after the switch, so this has the last word over a walk flag set during the
  // activation.
  if (auto* wrapper = WrapperOf(character.get())) wrapper->SetBool(HashBlorins::_hashWalk, false);
}

void CharacterStates::doOuch() {
  setState(ouching.get());
  if (auto* wrapper = WrapperOf(character.get())) wrapper->SetTrigger(HashBlorins::_hashOuch);
}

// A dance request has no effect in this base machine; an override has to supply the transition.
void CharacterStates::doDance() {}

void CharacterStates::doStunned(float) {
  engine::Debug::Log("Forzamos state stunned");
  setState(stunned.get());
}

void CharacterStates::doJump(const engine::Vector3& velocity, bool rotate) {
  setState(jumping.get());
  if (character) character->makeJump(velocity, rotate);
}

void CharacterStates::doFall() { setState(falling.get()); }

void CharacterStates::doLand() { setState(landing.get()); }

void CharacterStates::doBeingEaten() {}

void CharacterStates::doGameFinished(bool win) {
  if (auto* finished = SlotAs<GameFinished>(gameFinished.get(), "gameFinished")) {
    // Stored first because setState enables the object before it returns, and the state's entry
    // step must already find the new result.
    finished->win = win;
    setState(finished);
  }
}

void CharacterStates::doDying(const DyingConfig& dyingConfig) {
  if (auto* death = SlotAs<Dying>(dying.get(), "dying")) {
    // The death routine copies this config when it begins, so a value stored after the switch
    // could come too late.
    death->dyingConfig = dyingConfig;
    setState(death);
  }
}

void CharacterStates::doEnterTeleport(const engine::Vector3& pos, const engine::Quaternion& rot, float timeTeleport,
                                      SplinePath* spline) {
  if (auto* transit = SlotAs<EnteringTeleport>(enteringTeleport.get(), "enteringTeleport")) {
    transit->SetPosRotTime(pos, rot, timeTeleport, spline);
    setState(transit);
  }
}

void CharacterStates::doExitTeleport() {
  // Asks the current state, not the slot, so a call that comes after the transit has been left is
  // ignored.
  if (auto* transit = dynamic_cast<EnteringTeleport*>(currentState.get())) transit->ExitTeleportAnim();
}

}  // namespace Tolvan::Blorins::BlorinsWorld
