#include "traps/toggle/TrapBoulder.h"

#include "creatures/Character.h"
#include "creatures/CharacterCountingCollision.h"
#include "creatures/CharacterState.h"
#include "creatures/CharacterStates.h"
#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/physics/Rigidbody.h"
#include "level/BlorinInGame.h"
#include "traps/blocks/MovableBallVelocity.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(TrapBoulder)

namespace {

// Seconds of the hop off the ball.
constexpr float kKickOutJumpTime = 0.4f;

}  // namespace

void TrapBoulder::Reflect(engine::Reflector& r) {
  TrapToggle::Reflect(r);
  r.Field("kickOutTime", &TrapBoulder::kickOutTime);
}

MovableBallVelocity* TrapBoulder::ball() const {
  return movableBlocks.empty() ? nullptr : dynamic_cast<MovableBallVelocity*>(movableBlocks.front().get());
}

void TrapBoulder::Start() {
  TrapToggle::Start();
  MovableBallVelocity* rolling = ball();
  if (CharacterCountingCollision* counter = rolling ? rolling->countingCollision.get() : nullptr)
    counter->onCharacterEnterEvent.Add(this, &TrapBoulder::OnCharacterEnter);
}

void TrapBoulder::OnDestroy() {
  MovableBallVelocity* rolling = ball();
  if (CharacterCountingCollision* counter = rolling ? rolling->countingCollision.get() : nullptr)
    counter->onCharacterEnterEvent.Remove(this, &TrapBoulder::OnCharacterEnter);
  TrapToggle::OnDestroy();
}

void TrapBoulder::OnCharacterEnter(Character* character) {
  if (dynamic_cast<BlorinInGame*>(character)) characterEnter = engine::Time::time();
}

void TrapBoulder::OnGyroToggleChanged(const MsgEvtGyroToggleChanged& data) {
  SetTrapClosed(data.direction == 1);
  characterEnter = engine::Time::time();
}

engine::Vector3 TrapBoulder::velocity(Character*) {
  MovableBallVelocity* rolling = ball();
  engine::Rigidbody* body = rolling ? rolling->rigidBody() : nullptr;
  return body ? body->velocity() : engine::Vec3::zero;
}

engine::Vector3 TrapBoulder::ToIntendedPositionVelocity(Character* character) {
  MovableBallVelocity* rolling = ball();
  engine::Rigidbody* body = rolling ? rolling->rigidBody() : nullptr;
  if (!body || !character) return engine::Vec3::zero;
  engine::Vector3 pull = body->position() - character->transform()->position();
  pull.y = 0.0f;
  return pull;
}

void TrapBoulder::FixedUpdate() {
  TrapToggle::FixedUpdate();
  MovableBallVelocity* rolling = ball();
  CharacterCountingCollision* counter = rolling ? rolling->countingCollision.get() : nullptr;
  if (!counter || engine::Time::time() - characterEnter < kickOutTime) return;
  // Copied: a jump may make the creature leave the counter.
  const std::vector<engine::Ref<Character>> riders = counter->GetCharactersList();
  for (const auto& rider : riders) {
    auto* blorin = dynamic_cast<BlorinInGame*>(rider.get());
    CharacterStates* states = blorin ? blorin->states() : nullptr;
    CharacterState* state = states ? states->currentState.get() : nullptr;
    if (!state) continue;
    const engine::Transform* t = blorin->transform();
    state->jumpTo(t->position() - t->forward(), kKickOutJumpTime, false);
  }
}

int TrapBoulder::GetCurrentTargetAsInt() {
  MovableBallVelocity* rolling = ball();
  return rolling ? rolling->GetCurrentTargetAsInt() : 0;
}

}  // namespace Tolvan::Blorins::BlorinsWorld
