/*
 * Runs a reversible belt whose speed is computed from the time since the last switch. Awake fixes
 * the starting heading and collects the pieces; taps and toggles change the sign of the
 * acceleration and restart the speed law; Update then derives the speed, scrolls the textures and
 * spins the wheels. The velocity queries read that same speed, along with the list of creatures
 * kept by countingCollision, to decide how a creature is carried.
 */
#include "traps/conveyor/TrapConveyorBelt.h"

#include <algorithm>
#include <cmath>

#include "creatures/Character.h"
#include "creatures/CharacterCountingCollision.h"
#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/math/VectorMath.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "level/BlorinInGame.h"
#include "level/PlayingSubstate.h"
#include "traps/conveyor/ConveyorBeltPiece.h"
#include "traps/conveyor/ConveyorWheel.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(TrapConveyorBelt)

namespace {

// The texture properties that scroll with the belt.
constexpr const char* kScrolledTextures[] = {"_MainTex", "_texture", "_mask"};

}  // namespace

TrapConveyorBelt::TrapConveyorBelt() = default;
TrapConveyorBelt::~TrapConveyorBelt() = default;

void TrapConveyorBelt::Reflect(engine::Reflector& r) {
  Trap::Reflect(r);
  r.Field("maxBeltVelocity", &TrapConveyorBelt::maxBeltVelocity);
  r.Field("beltVelocity", &TrapConveyorBelt::beltVelocity);
  r.Field("acceleration", &TrapConveyorBelt::acceleration);
  r.Field("unclampedBeltVelocity", &TrapConveyorBelt::unclampedBeltVelocity);
  r.Field("sleepTime", &TrapConveyorBelt::sleepTime);
  r.Field("lastSwitchTime", &TrapConveyorBelt::lastSwitchTime);
  r.Field("inverse", &TrapConveyorBelt::inverse);
  r.Field("startingRight", &TrapConveyorBelt::startingRight);
  r.Field("minCollisionsDistance", &TrapConveyorBelt::minCollisionsDistance);
  r.Field("maskTexture", &TrapConveyorBelt::maskTexture);
  r.Field("countingCollision", &TrapConveyorBelt::countingCollision);
  r.Field("currentOffset", &TrapConveyorBelt::currentOffset);
}

void TrapConveyorBelt::Awake() {
  Trap::Awake();
  // Either flag alone gives a positive heading; both or neither give a negative one.
  SetAcceleration(startingRight != inverse ? 1.0f : -1.0f);
  beltPieces.clear();
  for (ConveyorBeltPiece* piece : GetComponentsInChildren<ConveyorBeltPiece>(true)) beltPieces.emplace_back(piece);
  // Each heading's effect shows at both ends of the belt.
  const size_t n = beltPieces.size();
  // With four pieces, effect 0 goes to pieces 0 and 2 and effect 1 to pieces 1 and 3. Fewer than
  // two pieces would make n - 2 wrap around, hence the guard.
  if (n >= 2 && _inputFxLaunchers.size() >= 2) {
    _inputFxLaunchers[0]._transToLaunch = {beltPieces[0]->transform(), beltPieces[n - 2]->transform()};
    _inputFxLaunchers[1]._transToLaunch = {beltPieces[1]->transform(), beltPieces[n - 1]->transform()};
  }
}

void TrapConveyorBelt::Start() {
  Trap::Start();
  PlayingSubstate::onBlorinDeadEvent.Add(this, &TrapConveyorBelt::OnBlorinGone);
  PlayingSubstate::onBlorinRescuedEvent.Add(this, &TrapConveyorBelt::OnBlorinRescued);
}

// The events are reached through the class and not through a belt, so each handler added in Start
// is removed here; otherwise a later event would call into a destroyed belt.
void TrapConveyorBelt::OnDestroy() {
  PlayingSubstate::onBlorinDeadEvent.Remove(this, &TrapConveyorBelt::OnBlorinGone);
  PlayingSubstate::onBlorinRescuedEvent.Remove(this, &TrapConveyorBelt::OnBlorinRescued);
  Trap::OnDestroy();
}

void TrapConveyorBelt::OnBlorinGone(BlorinInGame* blorin) {
  if (countingCollision) countingCollision->Unlist(blorin);
}

void TrapConveyorBelt::OnBlorinRescued(int32_t, BlorinInGame* blorin) { OnBlorinGone(blorin); }

void TrapConveyorBelt::SetAcceleration(float accelerationSign) {
  acceleration = std::abs(acceleration) * (accelerationSign < 0.0f ? -1.0f : 1.0f);
}

// Callers set the acceleration first, because the effect launched here is chosen by its sign. The
// saved speed is the clamped one, so a belt that has long run at top speed starts slowing at once
// when reversed.
void TrapConveyorBelt::TapChanged() {
  lastSwitchTime = engine::Time::time();
  unclampedBeltVelocity = beltVelocity;
  LaunchInputEffect();
}

void TrapConveyorBelt::OnTapChanged(const MsgEvtTapChanged& data) {
  if (!data.justPressed) return;
  SetAcceleration(acceleration < 0.0f ? 1.0f : -1.0f);
  TapChanged();
}

// A direction of 0 counts as positive whether or not inverse is set, since a negated zero is not
// below zero.
void TrapConveyorBelt::OnGyroToggleChanged(const MsgEvtGyroToggleChanged& data) {
  const float direction = static_cast<float>(data.direction);
  SetAcceleration(inverse ? -direction : direction);
  TapChanged();
}

void TrapConveyorBelt::LaunchInputEffect() { Trap::LaunchInputEffect(acceleration < 0.0f ? 0 : 1, false); }

// TapControl asks this before passing a tap: with sleepTime 0.2, a tap 0.1 seconds after a switch
// is dropped for the whole control.
bool TrapConveyorBelt::CanChangeState() { return engine::Time::time() - lastSwitchTime >= sleepTime; }

// Zeroing the acceleration's magnitude makes the stop last, as SetAcceleration changes only the
// sign and the speed law then keeps yielding zero.
void TrapConveyorBelt::OnLevelFinished() {
  Trap::KillAllInputEffects();
  beltVelocity = 0.0f;
  acceleration = 0.0f;
  unclampedBeltVelocity = 0.0f;
}

void TrapConveyorBelt::OnMaterialSet() {
  Trap::OnMaterialSet();
  for (ConveyorBeltPiece* piece : GetComponentsInChildren<ConveyorBeltPiece>(false)) {
    engine::Material* shared = piece->meshRenderer ? piece->meshRenderer->sharedMaterial() : nullptr;
    if (shared) shared->SetTexture("_mask", maskTexture.get());
  }
}

void TrapConveyorBelt::Update() {
  Trap::Update();
  // With acceleration -1 and a switch at speed 3, the speed is 2 after one second, 0 after three
  // and -3 after six, where the clamp holds it. maxBeltVelocity must not be negative, as
  // std::clamp needs ordered bounds.
  beltVelocity = std::clamp(acceleration * (engine::Time::time() - lastSwitchTime) + unclampedBeltVelocity,
                            -maxBeltVelocity, maxBeltVelocity);
  const float a = currentOffset + engine::Time::deltaTime() * beltVelocity * (1.0f / BELT_SIZE);
  // The second fmod brings negative offsets into range: -0.25 becomes 0.75. The textures get the
  // unwrapped value, which differs from the stored one only by whole repeats.
  currentOffset = std::fmod(std::fmod(a, 1.0f) + 1.0f, 1.0f);
  for (const auto& piece : beltPieces) {
    if (!piece) continue;
    if (engine::Material* material = piece->meshRenderer ? piece->meshRenderer->material() : nullptr)
      for (const char* property : kScrolledTextures)
        if (material->HasProperty(property)) material->SetTextureOffset(property, {-a, 0.0f});
    for (const auto& wheel : piece->wheels)
      if (wheel) wheel->setVelocity(beltVelocity);
  }
}

engine::Vector3 TrapConveyorBelt::velocity(Character* character) {
  engine::Vector3 v = transform()->right() * -beltVelocity;
  if (!character || !countingCollision || engine::Magnitude(v) == 0.0f) return v;
  const engine::Vector3 heading = engine::Normalize(v);
  const engine::Vector3 position = character->transform()->position();
  for (const auto& entry : countingCollision->GetCharactersList()) {
    const Character* other = entry.get();
    if (!other || other == character) continue;
    const engine::Vector3 d = position - other->transform()->position();
    // A negative dot product means the other creature is ahead. Heading along +x, a creature at 0
    // waits for one at 1, while the one at 1 sees a positive product and moves on, so the front of
    // a queue is not held by those behind.
    if (engine::Magnitude(d) <= minCollisionsDistance && engine::Dot(d, heading) < 0.0f) return engine::Vec3::zero;
  }
  return v;
}

// Projects the creature onto the belt's axis and returns the whole offset to that point, so the
// pull grows with the distance and has no part along the belt. With the axis on x through the
// origin, (4, 0, 0.5) gives (0, 0, -0.5).
engine::Vector3 TrapConveyorBelt::ToIntendedPositionVelocity(Character* character) {
  if (!character) return engine::Vec3::zero;
  const engine::Vector3 origin = transform()->position();
  const engine::Vector3 axis = transform()->right();
  const engine::Vector3 p = character->transform()->position();
  const engine::Vector3 nearest = origin + axis * engine::Dot(p - origin, axis);
  return nearest - p;
}

}  // namespace Tolvan::Blorins::BlorinsWorld
