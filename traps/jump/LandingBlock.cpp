#include "traps/jump/LandingBlock.h"

#include <algorithm>

#include "creatures/Character.h"
#include "creatures/CharacterState.h"
#include "creatures/CharacterStates.h"
#include "creatures/FloorDetector.h"
#include "engine/data/Reflector.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/core/ExtRigidBody.h"
#include "level/BlorinInGame.h"
#include "level/PlayingSubstate.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(LandingBlock)

namespace {

Character* CreatureOf(const engine::Collider* collider) {
  return collider ? collider->sceneObject()->GetComponent<Character>() : nullptr;
}

}  // namespace

void LandingBlock::Reflect(engine::Reflector& r) { r.Field("landingPoint", &LandingBlock::landingPoint); }

void LandingBlock::Start() {
  engine::Behaviour::Start();
  PlayingSubstate::onBlorinDeadEvent.Add(this, &LandingBlock::OnBlorinDead);
  PlayingSubstate::onBlorinRescuedEvent.Add(this, &LandingBlock::OnBlorinRescued);
}

void LandingBlock::OnDestroy() {
  PlayingSubstate::onBlorinDeadEvent.Remove(this, &LandingBlock::OnBlorinDead);
  PlayingSubstate::onBlorinRescuedEvent.Remove(this, &LandingBlock::OnBlorinRescued);
  engine::Behaviour::OnDestroy();
}

void LandingBlock::OnBlorinDead(BlorinInGame* blorin) { RemoveAll(blorin); }

void LandingBlock::OnBlorinRescued(int32_t, BlorinInGame* blorin) { RemoveAll(blorin); }

void LandingBlock::RemoveAll(const Character* character) {
  std::erase_if(characters, [character](const engine::Ref<Character>& c) { return c.get() == character; });
}

void LandingBlock::OnTriggerEnter(engine::Collider* other) {
  engine::Behaviour::OnTriggerEnter(other);
  Character* character = CreatureOf(other);
  if (!character) return;
  characters.emplace_back(character);
  TryThrow(character);
}

void LandingBlock::OnTriggerStay(engine::Collider* other) {
  engine::Behaviour::OnTriggerStay(other);
  Character* character = CreatureOf(other);
  const bool listed = std::any_of(characters.begin(), characters.end(),
                                  [character](const engine::Ref<Character>& c) { return c.get() == character; });
  if (character && listed) TryThrow(character);
}

void LandingBlock::OnTriggerExit(engine::Collider* other) {
  engine::Behaviour::OnTriggerExit(other);
  if (Character* character = CreatureOf(other)) RemoveOnce(character);
}

void LandingBlock::RemoveOnce(const Character* character) {
  auto it = std::find_if(characters.begin(), characters.end(),
                         [character](const engine::Ref<Character>& c) { return c.get() == character; });
  if (it != characters.end()) characters.erase(it);
}

void LandingBlock::TryThrow(Character* character) {
  FloorDetector* floor = character->floorDetector();
  CharacterStates* states = character->states();
  CharacterState* flight = states ? states->flyingNoGravity.get() : nullptr;
  engine::Rigidbody* body = character->rigidBody();
  if (!floor || !floor->noRaysHittingFloor() || !flight || flight->isActiveAndEnabled() || !body || !landingPoint)
    return;
  const float heightToPoint = landingPoint->position().y - character->transform()->position().y;
  const float vertical = body->velocity().y;
  // Moving toward the landing point's height.
  if (engine::Dot(engine::Vector3(0, vertical, 0), engine::Normalize(engine::Vector3(0, heightToPoint, 0))) <= 0.0f)
    return;
  Tolvan::ExtRigidBody::LandOnPoint(body, landingPoint->position());
  RemoveOnce(character);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
