/*
 * Turns trigger contacts of a projectile's detector volumes into the end of its flight. Each
 * detector filters the collider it is given and, on a match, calls Explode, which ends the
 * projectile linked in snotProjectile and launches the impact effect. The creature detector also
 * kills what it touched before it calls Explode.
 */
#include "level/SnotCollisionDetector.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/services/EffectsManager.h"
#include "level/BlorinInGame.h"
#include "level/SnotProjectile.h"
#include "level/VirusSnot.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(SnotCollisionDetector)
ENGINE_REGISTER(SnotBlorinDetector)
ENGINE_REGISTER(SnotObstacleDetector)

void SnotCollisionDetector::Reflect(engine::Reflector& r) {
  r.Field("snotProjectile", &SnotCollisionDetector::snotProjectile);
}

// Both parts are optional: an empty link skips the end, a null transform skips the effect. EndLife
// ignores repeats, so several contacts still end one flight once.
void SnotCollisionDetector::Explode(engine::Transform* impactTrans) {
  if (SnotProjectile* projectile = snotProjectile.get()) projectile->EndLife();
  if (impactTrans) EffectsManager::Launch("Snot_impact", impactTrans);
}

void SnotBlorinDetector::OnTriggerEnter(engine::Collider* other) {
  auto* blorin = other ? other->sceneObject()->GetComponent<BlorinInGame>() : nullptr;
  if (!blorin) return;
  engine::Debug::Log("[SnotBlorin] Impacted and kill against " + other->sceneObject()->name());
  blorin->OnDeathByProjectile(0.0f);
  Explode(other->transform());
}

void SnotObstacleDetector::OnTriggerEnter(engine::Collider* other) {
  if (!other || other->isTrigger()) return;
  const SnotProjectile* projectile = snotProjectile.get();
  const VirusSnot* shooter = projectile ? projectile->shooter() : nullptr;
  // The flight starts at the shooter's own spit point, so without this test the shooter's collider
  // could stop the shot at once.
  if (shooter && other->sceneObject() == shooter->sceneObject()) return;
  if (!other->GetComponentInParent<engine::Rigidbody>()) return;
  engine::Debug::Log("[SnotBlorin] Impacted against " + other->sceneObject()->name());
  Explode(other->transform());
}

}  // namespace Tolvan::Blorins::BlorinsWorld
