#include "traps/swipe/TrapTractorBeam.h"

#include <algorithm>

#include "creatures/CharacterStates.h"
#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/math/Math.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "level/BlorinInGame.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(TrapTractorBeam)

namespace {

// A creature dying, entering its exit tube or done with the level is past carrying.
bool IsLeavingPlay(const CharacterStates& states) {
  const CharacterState* current = states.currentState.get();
  return current && (current == states.dying.get() || current == states.enteringTube.get() ||
                     current == states.gameFinished.get());
}

}  // namespace

void TrapTractorBeam::Reflect(engine::Reflector& r) {
  Trap::Reflect(r);
  r.Field("beamTransform", &TrapTractorBeam::beamTransform);
  r.Field("beamSpeed", &TrapTractorBeam::beamSpeed);
  r.Field("rayOrigin", &TrapTractorBeam::rayOrigin);
  r.Field("layerMask", &TrapTractorBeam::layerMask);
  r.Field("worldLayerMask", &TrapTractorBeam::worldLayerMask);
  r.Field("raycastMaxDistance", &TrapTractorBeam::raycastMaxDistance);
  r.Field("beamActive", &TrapTractorBeam::beamActive);
}

void TrapTractorBeam::Awake() {
  Trap::Awake();
  SetLength(0.0f);
}

float TrapTractorBeam::Length() const { return beamTransform ? beamTransform->localScale().x : 0.0f; }

void TrapTractorBeam::SetLength(float length) {
  if (!beamTransform) return;
  engine::Vector3 scale = beamTransform->localScale();
  scale.x = length;
  beamTransform->SetLocalScale(scale);
}

void TrapTractorBeam::OnWheelSpun(const MsgEvtWheelSpun& data) {
  if (!data.pressed) {
    beamActive = false;
    return;
  }
  if (!beamActive) {
    beamActive = true;
    Trap::LaunchInputEffect(2, false);
  }
  Carry(data.delta);
}

void TrapTractorBeam::Carry(float delta) {
  if (!rayOrigin) return;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(rayOrigin->position(), rayOrigin->right(), hit, raycastMaxDistance, layerMask))
    return;
  engine::Collider* collider = hit.collider.get();
  BlorinInGame* blorin = collider ? collider->GetComponentInParent<BlorinInGame>() : nullptr;
  if (!blorin) return;
  if (CharacterStates* states = blorin->states(); states && IsLeavingPlay(*states)) return;
  Float(blorin);
  Move(blorin, delta);
}

void TrapTractorBeam::Float(BlorinInGame* blorin) {
  if (CharacterStates* states = blorin->states()) {
    if (states->currentState.get() != states->falling.get()) {
      states->setState(states->jumping.get());
      states->setState(states->falling.get());
    }
  }
  if (engine::Rigidbody* body = blorin->rigidBody()) body->SetVelocity(engine::Vec3::zero);
}

void TrapTractorBeam::Move(BlorinInGame* blorin, float delta) {
  const engine::Vector3 r = rayOrigin->right();
  const engine::Vector3 o = rayOrigin->position();
  engine::Vector3 wanted = blorin->transform()->position() + r * (-delta) * SPEED_MOVEMENT_LONG;
  const engine::Vector3 nearEnd = o + r * DISTANCE_BEAMTOMESH;
  engine::Vector3 farEnd = o + r * raycastMaxDistance;
  engine::RaycastHit world;
  if (engine::Physics::Raycast(o, r, world, raycastMaxDistance, worldLayerMask)) farEnd = world.point - r;
  const float span = engine::Magnitude(nearEnd - farEnd) + 0.05f;
  const float t = engine::Time::deltaTime() * SPEED_MOVEMENT_TRANS;
  auto pullToward = [&wanted, t](const engine::Vector3& end) {
    wanted.x = engine::Lerp(wanted.x, end.x, t);
    wanted.z = engine::Lerp(wanted.z, end.z, t);
  };
  if (engine::Magnitude(wanted - nearEnd) > span)
    pullToward(farEnd);
  else if (engine::Magnitude(wanted - farEnd) > span)
    pullToward(nearEnd);
  wanted.y = engine::Lerp(wanted.y, o.y - HEIGHTOFFSET_BLORIN, t);
  blorin->transform()->SetPosition(wanted);
}

void TrapTractorBeam::Update() {
  Trap::Update();
  const float current = Length();
  float target = 0.0f;
  if (beamActive && rayOrigin) {
    engine::RaycastHit hit;
    const bool hitSomething =
        engine::Physics::Raycast(rayOrigin->position(), rayOrigin->right(), hit, raycastMaxDistance, layerMask);
    target = (hitSomething ? hit.distance : raycastMaxDistance) + DISTANCE_BEAMTOMESH;
  }
  if (beamActive && current > target)
    SetLength(target);
  else
    SetLength(std::max(0.0f, engine::MoveTowards(current, target, beamSpeed * engine::Time::deltaTime())));
}

}  // namespace Tolvan::Blorins::BlorinsWorld
