/*
 * Sets up a stationary virus that spits pooled projectiles, and passes what its triggers detect to
 * the current state or to EatBlorin. Init runs the inherited set-up, enters idling and builds the
 * pool, so Shoot has nothing to fire before it. The origin and velocity getters read the spit
 * point and fall back to the virus's own transform. In LateUpdate the aiming detector is turned to
 * the world axis nearest the virus's facing.
 */
#include "level/VirusSnot.h"

#include <algorithm>

#include "creatures/CharacterState.h"
#include "creatures/CharacterStates.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Rigidbody.h"
#include "framework/core/SceneObjectPool.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/HashBlorins.h"
#include "level/SnotProjectile.h"
#include "level/VirusSnotBlorinDetector.h"
#include "traps/gyro/TrapGyroHorizontal.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(VirusSnot)

void VirusSnot::ShootConfig::Reflect(engine::Reflector& r) {
  r.Field("projectileReference", &ShootConfig::projectileReference);
  r.Field("projectileVelocity", &ShootConfig::projectileVelocity);
}

VirusSnot::VirusSnot() = default;
// Defined here, where SceneObjectPool is a complete type: the unique_ptr member cannot delete a
// type that is only forward declared.
VirusSnot::~VirusSnot() = default;

void VirusSnot::Reflect(engine::Reflector& r) {
  Virus::Reflect(r);
  r.Field("virusSnotBlorinDetector", &VirusSnot::virusSnotBlorinDetector);
  r.Field("snotTemplate", &VirusSnot::snotTemplate);
  r.Field("shootConfig", &VirusSnot::shootConfig);
}

void VirusSnot::Init(GameState* state) {
  Virus::Init(state);
  AnimatorControllerWrapper* wrapper = animatorWrapper();
  if (wrapper) wrapper->Play(HashBlorins::_hashIdle, 0.0f);
  if (CharacterStates* machine = states()) machine->setState(machine->idling.get());
  if (wrapper) wrapper->SetBool(HashBlorins::_hashIsInPathPlattform, true);
  InitProjectiles();
}

void VirusSnot::InitProjectiles() {
  // The holder hangs on the virus's parent, not on the virus, so pooled projectiles do not turn
  // with it when it tilts.
  engine::Transform* parent = transform()->parent();
  engine::SceneObject* holder = engine::SceneObject::Create("VirusSnotProjectilePool", parent);
  snotPool = std::make_unique<SceneObjectPool>(snotTemplate.get(), kPoolSize, holder->transform());
}

// Contact and shooting both end in EatBlorin; the flag tells them apart, true for the eat trigger
// and false for a shot.
void VirusSnot::OnBlorinDetectedByEatTrigger(BlorinInGame* blorin) { EatBlorin(blorin, true); }

void VirusSnot::OnBlorinDetectedByAlertTrigger(BlorinInGame* blorinDetected) {
  if (CharacterState* state = currentState()) state->alert(blorinDetected);
}

void VirusSnot::OnBlorinDetectedByShootTrigger(BlorinInGame* blorinDetected) { EatBlorin(blorinDetected, false); }

void VirusSnot::Shoot(Character* character) {
  // Without a pool, a free item or a SnotProjectile on it, the shot is silently dropped.
  engine::SceneObject* item = snotPool ? snotPool->GetItem() : nullptr;
  auto* projectile = item ? item->GetComponent<SnotProjectile>() : nullptr;
  if (!projectile) return;
  VirusSnotBlorinDetector* detector = virusSnotBlorinDetector.get();
  projectile->Init(this, character, detector ? detector->MaxProjetileDistance() : 0.0f);
}

engine::Vector3 VirusSnot::GetShootOrigin() const {
  const engine::Transform* spit = shootConfig.projectileReference.get();
  return spit ? spit->position() : transform()->position();
}

engine::Vector3 VirusSnot::GetShootVelocity() const {
  const engine::Transform* spit = shootConfig.projectileReference.get();
  return (spit ? spit->forward() : transform()->forward()) * shootConfig.projectileVelocity;
}

void VirusSnot::SetAimingActive(bool active) {
  if (VirusSnotBlorinDetector* detector = virusSnotBlorinDetector.get()) detector->sceneObject()->SetActive(active);
}

void VirusSnot::OnGoingToBeRemoved(bool, bool, bool, bool stopIt) {
  SetEatTriggerActive(false);
  // Of the caller's flags only stopIt gets through; the first three are fixed here.
  Virus::OnGoingToBeRemoved(false, true, false, stopIt);
  SetAimingActive(false);
}

void VirusSnot::LateUpdate() {
  Virus::LateUpdate();
  // The platform's rotation is copied before the facing is read, so the detector is turned by this
  // frame's tilt.
  if (auto* gyro = dynamic_cast<TrapGyroHorizontal*>(_currPlatform.get()))
    if (engine::Rigidbody* body = gyro->body()) transform()->SetRotation(body->transform()->rotation());
  const engine::Vector3 facing = transform()->forward();
  // Sorts by the dot product with the facing, largest first. Facing (0.6, 0, 0.8) scores 0.8 for
  // +Z and 0.6 for +X, so +Z comes to the front. The array keeps its order between frames and the
  // sort is stable, so on an exact tie the axis chosen last stays in front and the detector does
  // not flip.
  std::stable_sort(worldXZDirections.begin(), worldXZDirections.end(),
                   [&facing](const engine::Vector3& a, const engine::Vector3& b) {
                     return engine::Dot(a, facing) > engine::Dot(b, facing);
                   });
  if (VirusSnotBlorinDetector* detector = virusSnotBlorinDetector.get())
    detector->transform()->SetRotation(engine::LookRotation(worldXZDirections.front()));
}

}  // namespace Tolvan::Blorins::BlorinsWorld
