#include "creatures/CharacterCountingCollision.h"

#include "creatures/Character.h"
#include "engine/physics/Collision.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(CharacterCountingCollision)

namespace {

Character* CharacterOf(const engine::Collision& collision) {
  engine::SceneObject* other = collision.sceneObject.get();
  return other ? other->GetComponent<Character>() : nullptr;
}

}  // namespace

void CharacterCountingCollision::OnCollisionEnter(const engine::Collision& collision) {
  CharacterCountingBase::OnCollisionEnter(collision);
  if (Character* character = CharacterOf(collision)) OnEnterEvent(character);
}

void CharacterCountingCollision::OnCollisionExit(const engine::Collision& collision) {
  CharacterCountingBase::OnCollisionExit(collision);
  if (Character* character = CharacterOf(collision)) OnExitEvent(character);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
