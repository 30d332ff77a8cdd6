/*
 * Runs a virus's meal from the switch into the state until the eating animation ends. Entry turns
 * the eat trigger off, starts the animation and, if bKill is set, tells the victim; exit turns the
 * trigger back on. The animator's exit event then picks the next state by whether there is floor
 * underfoot.
 */
#include "creatures/Eating.h"

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "creatures/FloorDetector.h"
#include "engine/core/Debug.h"
#include "engine/data/Reflector.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/HashBlorins.h"
#include "level/BlorinInGame.h"
#include "level/EatBlorinDetector.h"
#include "level/Virus.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(Eating)

namespace {
bool HasFloor(Character* c) {
  // A missing creature or detector counts as no floor, which leads to falling.
  FloorDetector* floor = c ? c->floorDetector() : nullptr;
  return floor && floor->_hasFloor;
}
}  // namespace

void Eating::Reflect(engine::Reflector& r) { CharacterState::Reflect(r); }

void Eating::Init() {
  CharacterState::Init();
  Character* c = character();
  // Joined once in Init and not in OnEnable, so the handler can be called while another state is
  // active and has to check for that itself.
  if (auto* wrapper = c ? c->animatorWrapper() : nullptr)
    wrapper->SubscribeBehaviourEvent("Eating", BehaviourEvent::StateExit, this, &Eating::OnStateExit);
}

void Eating::SetEatTriggerActive(bool active) {
  auto* virus = dynamic_cast<Virus*>(character());
  if (EatBlorinDetector* detector = virus ? virus->eatBlorinDetector.get() : nullptr)
    detector->sceneObject()->SetActive(active);
}

void Eating::OnEnable() {
  CharacterState::OnEnable();
  Character* c = character();
  if (!dynamic_cast<Virus*>(c)) return;
  SetEatTriggerActive(false);
  if (auto* wrapper = c->animatorWrapper()) {
    wrapper->SetTrigger(HashBlorins::_hashEatBlorin);
    // Sets the flag that matches the footing now, walk or falling, alongside the eating trigger.
    wrapper->SetBool(HasFloor(c) ? HashBlorins::_hashWalk : HashBlorins::_hashFalling, true);
  }
  engine::Debug::Log("OnEnable Eating");
  if (bKill)
    if (BlorinInGame* victim = _blorinEaten.get()) victim->OnEatenByVirus();
}

void Eating::OnDisable() {
  CharacterState::OnDisable();
  // The victim is dropped here so that a finished meal keeps no reference to it.
  _blorinEaten = nullptr;
  SetEatTriggerActive(true);
}

void Eating::OnStateExit() {
  // The animation also ends when a stun or a death cut the meal short: that virus has moved on.
  if (!IsActiveState() || !characterStates) return;
  CharacterState* current = characterStates->currentState.get();
  if (!current) return;
  // The current state is this one here, so with floor the call reaches walk and doWalk, and
  // without it floorLost and doFall.
  if (HasFloor(character()))
    current->walk();
  else
    current->floorLost();
}

void Eating::walk() {
  if (characterStates) characterStates->doWalk();
}

void Eating::gameFinished(bool win) {
  if (characterStates) characterStates->doGameFinished(win);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
