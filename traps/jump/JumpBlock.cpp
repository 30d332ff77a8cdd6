#include "traps/jump/JumpBlock.h"

#include <algorithm>

#include "creatures/Character.h"
#include "creatures/CharacterState.h"
#include "creatures/CharacterStates.h"
#include "engine/core/Debug.h"
#include "engine/data/Reflector.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Collider.h"
#include "framework/core/TriggerEventsDetector.h"
#include "level/BlorinInGame.h"
#include "level/PlayingSubstate.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(JumpBlock)

void JumpBlock::Reflect(engine::Reflector& r) {
  r.Field("jumpDirection", &JumpBlock::jumpDirection);
  r.Field("jumpingTime", &JumpBlock::jumpingTime);
  r.Field("landingPoint", &JumpBlock::landingPoint);
  r.Field("_inactiveWhileJump", &JumpBlock::_inactiveWhileJump);
  r.Field("_drawGizmos", &JumpBlock::_drawGizmos);
}

void JumpBlock::Awake() {
  engine::Behaviour::Awake();
  _relay = GetComponent<Tolvan::TriggerEventsDetector>();
  if (!_relay) _relay = sceneObject()->AddComponent<Tolvan::TriggerEventsDetector>();
  _relay->onTriggerEnterEvent.Add(this, &JumpBlock::OnTriggerEntered);
  _relay->onTriggerExitEvent.Add(this, &JumpBlock::OnTriggerExited);
}

void JumpBlock::Start() {
  engine::Behaviour::Start();
  PlayingSubstate::onBlorinDeadEvent.Add(this, &JumpBlock::OnBlorinDead);
  PlayingSubstate::onBlorinRescuedEvent.Add(this, &JumpBlock::OnBlorinRescued);
}

bool JumpBlock::Forget(const Character* character) {
  if (!character) return false;
  const engine::Transform* t = character->transform();
  const size_t before = _blorinsInside.size() + jumpingBlorins.size();
  std::erase_if(_blorinsInside, [t](const engine::Ref<engine::Transform>& inside) { return inside.get() == t; });
  std::erase_if(jumpingBlorins, [character](const engine::Ref<Character>& c) { return c.get() == character; });
  return _blorinsInside.size() + jumpingBlorins.size() != before;
}

void JumpBlock::OnBlorinDead(BlorinInGame* blorin) {
  if (Forget(blorin)) SetEnabled(true);
}

void JumpBlock::OnBlorinRescued(int32_t, BlorinInGame* blorin) { Forget(blorin); }

void JumpBlock::OnDestroy() {
  // The events outlive the scene.
  PlayingSubstate::onBlorinDeadEvent.Remove(this, &JumpBlock::OnBlorinDead);
  PlayingSubstate::onBlorinRescuedEvent.Remove(this, &JumpBlock::OnBlorinRescued);
  if (_relay) {
    _relay->onTriggerEnterEvent.Remove(this, &JumpBlock::OnTriggerEntered);
    _relay->onTriggerExitEvent.Remove(this, &JumpBlock::OnTriggerExited);
  }
  engine::Behaviour::OnDestroy();
}

void JumpBlock::OnTriggerEntered(engine::Collider* other) {
  if (!other || !other->sceneObject()->GetComponent<Character>()) return;
  engine::Transform* entering = other->transform();
  const bool listed = std::any_of(_blorinsInside.begin(), _blorinsInside.end(),
                                  [entering](const engine::Ref<engine::Transform>& t) { return t.get() == entering; });
  if (!listed) _blorinsInside.emplace_back(entering);
}

void JumpBlock::OnTriggerExited(engine::Collider* other) {
  if (!other || !other->sceneObject()->GetComponent<Character>()) return;
  engine::Transform* leaving = other->transform();
  std::erase_if(_blorinsInside, [leaving](const engine::Ref<engine::Transform>& t) { return t.get() == leaving; });
}

engine::Vector3 JumpBlock::GetForwardDirection(Character* character) { return character->transform()->forward(); }

bool JumpBlock::FacesLandingPoint(Character* character) {
  switch (jumpDirection) {
    case JumpDirection::Any: return true;
    case JumpDirection::TowardsTarget: {
      const engine::Vector3 toLanding = engine::Planar(landingPoint->position() - transform()->position());
      return engine::Dot(engine::Normalize(GetForwardDirection(character)), engine::Normalize(toLanding)) >= 0.8f;
    }
  }
  return false;
}

void JumpBlock::Update() {
  engine::Behaviour::Update();
  if (!landingPoint) {
    if (!_blorinsInside.empty() && !_reportedNoLandingPoint) {
      engine::Debug::LogWarning("[JumpBlock] " + sceneObject()->name() + " has no landing point; nobody jumps");
      _reportedNoLandingPoint = true;
    }
    return;
  }
  for (size_t i = 0; i < _blorinsInside.size();) {
    engine::Transform* inside = _blorinsInside[i].get();
    if (!inside) {
      _blorinsInside.erase(_blorinsInside.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    Character* character = inside->GetComponent<Character>();
    CharacterStates* states = character ? character->states() : nullptr;
    CharacterState* state = states ? states->currentState.get() : nullptr;
    if (!state || !character->IsTouchingGround() || !FacesLandingPoint(character)) {
      ++i;
      continue;
    }
    state->jumpTo(landingPoint->position(), jumpingTime, jumpDirection == JumpDirection::Any);
    // The jump took when the machine now runs its jumping state.
    const CharacterState* jumping = states->jumping.get();
    if (!jumping || states->currentState.get() != jumping) {
      ++i;
      continue;
    }
    _blorinsInside.erase(_blorinsInside.begin() + static_cast<std::ptrdiff_t>(i));
    std::erase_if(jumpingBlorins, [](const engine::Ref<Character>& c) { return !c; });
    jumpingBlorins.emplace_back(character);
    onBlorinJumpEvent.Raise(this, inside);
    SetEnabled(!_inactiveWhileJump);
  }
}

}  // namespace Tolvan::Blorins::BlorinsWorld
