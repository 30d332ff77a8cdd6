#include "traps/fan/TrapFan.h"

#include <algorithm>

#include "creatures/Character.h"
#include "creatures/CharacterCountingTrigger.h"
#include "creatures/CharacterState.h"
#include "creatures/FloorDetector.h"
#include "creatures/PathFinder.h"
#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "level/BlorinInGame.h"
#include "level/PlayingSubstate.h"
#include "level/Virus.h"
#include "level/VirusFly.h"
#include "traps/fan/FanAudio.h"
#include "traps/fan/FanBody.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(TrapFan)

namespace {

bool HasFloor(Character* character) {
  FloorDetector* floor = character->floorDetector();
  return floor && floor->_hasFloor;
}

engine::Vector3 Horizontal(const engine::Vector3& v) { return {v.x, 0.0f, v.z}; }

engine::Vector3 BodyVelocity(Character* character) {
  engine::Rigidbody* body = character->rigidBody();
  return body ? body->velocity() : engine::Vec3::zero;
}

void SetDrag(Character* character, float drag) {
  if (engine::Rigidbody* body = character->rigidBody()) body->SetDrag(drag);
}

}  // namespace

TrapFan::TrapFan() = default;
TrapFan::~TrapFan() = default;

void TrapFan::Reflect(engine::Reflector& r) {
  Trap::Reflect(r);
  r.Field("triggerBox", &TrapFan::triggerBox);
  r.Field("maxHeight", &TrapFan::maxHeight);
  r.Field("lowerBound", &TrapFan::lowerBound);
  r.Field("rayDetectionMask", &TrapFan::rayDetectionMask);
  r.Field("savingTimeRange", &TrapFan::savingTimeRange);
  r.Field("K", &TrapFan::K);
  r.Field("firstVelocity", &TrapFan::firstVelocity);
  r.Field("minHeightToShowVisualEffects", &TrapFan::minHeightToShowVisualEffects);
  r.Field("characterDrag", &TrapFan::characterDrag);
  r.Field("virusFrontVelocity", &TrapFan::virusFrontVelocity);
  r.Field("toCenterMultiplier", &TrapFan::toCenterMultiplier);
  r.Field("toOutsideMultiplier", &TrapFan::toOutsideMultiplier);
}

void TrapFan::Start() {
  Trap::Start();
  if (engine::BoxCollider* column = Box()) maxHeight = column->size().y;
  if (triggerBox) {
    triggerBox->onCharacterExitEvent.Add(this, &TrapFan::OnCharacterExit);
    triggerBox->onCharacterStayEvent.Add(this, &TrapFan::OnCharacterStay);
    triggerBox->onCharacterEnterEvent.Add(this, &TrapFan::OnCharacterEnter);
  }
  PlayingSubstate::onBlorinDeadEvent.Add(this, &TrapFan::OnBlorinGone);
  PlayingSubstate::onBlorinRescuedEvent.Add(this, &TrapFan::OnBlorinRescued);
  PlayingSubstate::onVirusDeadEvent.Add(this, &TrapFan::OnVirusGone);
}

void TrapFan::OnDestroy() {
  PlayingSubstate::onBlorinDeadEvent.Remove(this, &TrapFan::OnBlorinGone);
  PlayingSubstate::onBlorinRescuedEvent.Remove(this, &TrapFan::OnBlorinRescued);
  PlayingSubstate::onVirusDeadEvent.Remove(this, &TrapFan::OnVirusGone);
  Trap::OnDestroy();
}

engine::BoxCollider* TrapFan::Box() {
  if (!box && triggerBox) box = triggerBox->sceneObject()->GetComponent<engine::BoxCollider>();
  return box.get();
}

bool TrapFan::IsImpulsed(const Character* character) const {
  return character && std::find(impulsedCharacters.begin(), impulsedCharacters.end(), character) !=
                          impulsedCharacters.end();
}

void TrapFan::StopCarrying(Character* character) {
  std::erase_if(impulsedCharacters,
                [character](const engine::Ref<Character>& c) { return !c || c.get() == character; });
}

void TrapFan::RemoveCharacter(Character* character) {
  if (!character) return;
  SetDrag(character, 0.0f);
  StopCarrying(character);
  if (triggerBox) triggerBox->Unlist(character);
}

void TrapFan::OnBlorinGone(BlorinInGame* blorin) { RemoveCharacter(blorin); }

void TrapFan::OnBlorinRescued(int32_t, BlorinInGame* blorin) { RemoveCharacter(blorin); }

void TrapFan::OnVirusGone(Virus* virus) { RemoveCharacter(virus); }

void TrapFan::OnTapChanged(const MsgEvtTapChanged& data) {
  if (!data.justPressed) return;
  taps.push_back(engine::Time::realtimeSinceStartup());
  if (taps.size() == 1 && triggerBox) {
    // A copy: a jump may move a creature out of the column.
    const std::vector<engine::Ref<Character>> inside = triggerBox->GetCharactersList();
    for (const auto& character : inside)
      if (character) OnCharacterEnter(character.get());
  }
  engine::BoxCollider* column = Box();
  if (column && column->size().y > minHeightToShowVisualEffects) LaunchInputEffect();
}

void TrapFan::LaunchInputEffect() { Trap::LaunchInputEffect(0, false); }

void TrapFan::OnCharacterEnter(Character* character) {
  if (!character || taps.empty() || dynamic_cast<VirusFly*>(character) || !HasFloor(character)) return;
  if (character->_currentPlatformType != PlatformType::Elevator) {
    engine::Vector3 jump = engine::Vec3::up * firstVelocity;
    if (dynamic_cast<Virus*>(character))
      if (PathFinder* path = character->pathFinder())
        jump += virusFrontVelocity * engine::Normalize(Horizontal(path->_currDir));
    if (CharacterState* state = character->currentState()) state->jump(jump, true);
  }
  character->onCharacterBellow.Remove(this, &TrapFan::OnCharacterOuching);
  character->onCharacterBellow.Add(this, &TrapFan::OnCharacterOuching);
}

void TrapFan::OnCharacterStay(Character* character) {
  if (!IsImpulsed(character)) return;
  if (HasFloor(character)) {
    SetDrag(character, 0.0f);
    StopCarrying(character);
    return;
  }
  character->_currPlatform = this;
  character->_currentPlatformType = _type;
}

void TrapFan::OnCharacterExit(Character* character) {
  if (!character) return;
  SetDrag(character, 0.0f);
  if (FloorDetector* floor = character->floorDetector()) {
    character->_currPlatform = floor->_currPlatform;
    character->_currentPlatformType = floor->_currPlatformType;
  }
  StopCarrying(character);
  character->onCharacterBellow.Remove(this, &TrapFan::OnCharacterOuching);
}

void TrapFan::OnCharacterOuching(Character* character) { StopCarrying(character); }

void TrapFan::Update() {
  Trap::Update();
  tapFrequency = static_cast<float>(taps.size()) / savingTimeRange;
  if (GetLaunchSfx()) {
    if (FanAudio* audio = _fanAudio.Get(this)) audio->AdjustAudio(tapFrequency);
  } else if (FanAudio* audio = _fanAudio.Get(this); audio && audio->enabled()) {
    audio->SetEnabled(false);
  }
  if (!taps.empty() && engine::Time::realtimeSinceStartup() - taps.front() > savingTimeRange)
    taps.erase(taps.begin());
}

engine::Vector3 TrapFan::FanBodyVelocity() const {
  const engine::Rigidbody* body = GetComponentInParent<engine::Rigidbody>(true);
  return body ? body->velocity() : engine::Vec3::zero;
}

engine::Vector3 TrapFan::velocity(Character* character) {
  if (!character || !IsImpulsed(character) || HasFloor(character)) return engine::Vec3::zero;
  const engine::Vector3 u = FanBodyVelocity();
  return BodyVelocity(character) + (u - Horizontal(u));
}

Character* TrapFan::LowestCharacter() const {
  if (!triggerBox) return nullptr;
  Character* lowest = nullptr;
  for (const auto& entry : triggerBox->GetCharactersList()) {
    Character* c = entry.get();
    if (!c || dynamic_cast<Virus*>(c)) continue;
    if (!lowest || c->transform()->position().y <= lowest->transform()->position().y) lowest = c;
  }
  return lowest;
}

engine::Vector3 TrapFan::ToIntendedPositionVelocity(Character* character) {
  if (!character || !IsImpulsed(character)) return engine::Vec3::zero;
  if (character == LowestCharacter()) {
    const engine::Vector3 u = FanBodyVelocity();
    const engine::Vector3 v = BodyVelocity(character);
    const engine::Vector3 target = transform()->position() - 0.2f * u;
    return toCenterMultiplier * Horizontal(target - character->transform()->position()) + Horizontal(u) -
           Horizontal(v);
  }
  PathFinder* path = character->pathFinder();
  return path ? toOutsideMultiplier * engine::Normalize(Horizontal(path->_currDir)) : engine::Vec3::zero;
}

void TrapFan::UpdateColumnHeight() {
  engine::BoxCollider* column = Box();
  if (!column) return;
  engine::Vector3 size = column->size();
  engine::Vector3 center = column->center();
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(transform()->position(), engine::Vec3::up, hit, maxHeight, rayDetectionMask,
                               engine::QueryTriggerInteraction::Ignore)) {
    size.y = hit.distance;
    center.y = hit.distance * 0.5f;
  } else if (size.y < maxHeight) {
    size.y = maxHeight;
    center.y = maxHeight * 0.5f;
  } else {
    return;
  }
  if (size != column->size()) column->SetSize(size);
  if (center != column->center()) column->SetCenter(center);
}

void TrapFan::Lift() {
  if (!triggerBox) return;
  const std::vector<engine::Ref<Character>> inside = triggerBox->GetCharactersList();
  for (const auto& entry : inside) {
    Character* c = entry.get();
    if (!c || dynamic_cast<Virus*>(c) || c->_currentPlatformType == PlatformType::Elevator) continue;
    engine::Rigidbody* body = c->rigidBody();
    if (!body) continue;
    const float h = lowerBound ? c->transform()->position().y - lowerBound->position().y : 0.0f;
    // A creature at or below the marker would take an unbounded push; it gets none.
    if (h > 0.0f) body->AddForce(engine::Vec3::up * (K * tapFrequency / h), engine::ForceMode::Force);
    body->SetDrag(std::clamp(tapFrequency, 0.0f, 1.0f) * characterDrag);
    if (tapFrequency > 0.0f && !IsImpulsed(c)) impulsedCharacters.emplace_back(c);
  }
}

void TrapFan::FixedUpdate() {
  Trap::FixedUpdate();
  UpdateColumnHeight();
  if (FanBody* rotor = _fanBody.Get(this)) rotor->SetVelocity(tapFrequency);
  Lift();
}

}  // namespace Tolvan::Blorins::BlorinsWorld
