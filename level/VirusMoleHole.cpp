/*
 * Moves and shrinks one hole. Start finds the body below and stores the offset from it, Update
 * follows that body, and DestroyIt starts a shrink that only changes the scale; the object itself
 * goes when the mole destroys the group.
 */
#include "level/VirusMoleHole.h"

#include <algorithm>

#include "creatures/CharacterCountingBase.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(VirusMoleHole)

VirusMoleHole::VirusMoleHole() = default;
VirusMoleHole::~VirusMoleHole() = default;

void VirusMoleHole::Reflect(engine::Reflector& r) {
  r.Field("destroyTime", &VirusMoleHole::destroyTime);
  r.Field("trapBody", &VirusMoleHole::trapBody);
}

void VirusMoleHole::Start() {
  engine::Behaviour::Start();
  if (!trapBody) {
    // For an upright hole the ray starts 0.1 above it and reaches 0.9 below; hits whose collider
    // has no Rigidbody are passed over.
    const engine::Vector3 origin = transform()->position() + engine::Vec3::up * 0.1f;
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(origin, -transform()->up(), 1.0f))
      if (engine::Rigidbody* body = hit.collider ? hit.collider->GetComponent<engine::Rigidbody>() : nullptr) {
        trapBody = body;
        break;
      }
  }
  if (engine::Rigidbody* body = trapBody.get()) offset = transform()->position() - body->transform()->position();
}

void VirusMoleHole::Update() {
  engine::Behaviour::Update();
  // A negative destroyDate means no shrink. With destroyTime 0.5, 0.2 s after the start 0.3 is
  // left and the scale is 0.6; a zero destroyTime gives scale 0 at once.
  if (destroyDate >= 0.0f) {
    const float left = std::max(0.0f, destroyTime - (engine::Time::time() - destroyDate));
    transform()->SetLocalScale(engine::Vector3(1.0f) * (destroyTime > 0.0f ? left / destroyTime : 0.0f));
  }
  if (engine::Rigidbody* body = trapBody.get()) transform()->SetPosition(body->transform()->position() + offset);
}

void VirusMoleHole::SetAnimationActive(bool active) {
  if (engine::Animator* a = animator()) a->SetBool(ANIM_BOOL_ENABLED, active);
}

// A second call restarts the shrink from full size.
void VirusMoleHole::DestroyIt() { destroyDate = engine::Time::time(); }

engine::Vector3 VirusMoleHole::velocity(Character*) {
  engine::Rigidbody* body = trapBody.get();
  return body ? body->velocity() : engine::Vector3(0.0f);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
