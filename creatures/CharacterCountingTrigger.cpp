#include "creatures/CharacterCountingTrigger.h"

#include "creatures/Character.h"
#include "engine/physics/Collider.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(CharacterCountingTrigger)

namespace {

Character* CharacterOf(engine::Collider* collider) {
  return collider ? collider->sceneObject()->GetComponent<Character>() : nullptr;
}

}  // namespace

void CharacterCountingTrigger::OnTriggerEnter(engine::Collider* other) {
  CharacterCountingBase::OnTriggerEnter(other);
  if (Character* character = CharacterOf(other)) OnEnterEvent(character);
}

void CharacterCountingTrigger::OnTriggerStay(engine::Collider* other) {
  CharacterCountingBase::OnTriggerStay(other);
  if (Character* character = CharacterOf(other)) OnStayEvent(character);
}

void CharacterCountingTrigger::OnTriggerExit(engine::Collider* other) {
  CharacterCountingBase::OnTriggerExit(other);
  if (Character* character = CharacterOf(other)) OnExitEvent(character);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
