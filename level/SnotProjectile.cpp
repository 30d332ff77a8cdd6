/*
 * Carries one shot at a time from launch to return. Init sets the flight up and Update measures
 * how far it has gone; reaching the range or a detector's hit leads to EndLife. Its routine stops
 * the body, waits, takes the target off the shooter's detector and switches the object off for
 * reuse.
 */
#include "level/SnotProjectile.h"

#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/core/ExtVector3.h"
#include "framework/services/EffectsManager.h"
#include "level/VirusSnot.h"
#include "level/VirusSnotBlorinDetector.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(SnotProjectile)

void SnotProjectile::Reflect(engine::Reflector& r) { r.Field("body", &SnotProjectile::body); }

VirusSnot* SnotProjectile::shooter() const { return virusSnot.get(); }

void SnotProjectile::SetCollidersEnabled(bool enabled) {
  for (engine::Collider* collider : GetComponentsInChildren<engine::Collider>(true)) collider->SetEnabled(enabled);
}

void SnotProjectile::OnEnable() {
  engine::Behaviour::OnEnable();
  // The end of the previous flight switched the colliders off, so a reused projectile would touch
  // nothing without this.
  SetCollidersEnabled(true);
  EffectsManager::Launch("Snot_projectile", transform());
}

void SnotProjectile::Init(VirusSnot* shooter, Character* target, float distance) {
  sceneObject()->SetActive(true);
  virusSnot = shooter;
  character = target;
  shootOrigin = shooter ? shooter->GetShootOrigin() : transform()->position();
  projDistToExplode = distance;
  // Still true from the last flight on a reused projectile; left so, Update and EndLife would both
  // return at once and the shot would never end.
  ending = false;
  transform()->SetPosition(shootOrigin);
  if (engine::Rigidbody* rb = body.get()) {
    rb->SetPosition(shootOrigin);
    rb->SetVelocity(shooter ? shooter->GetShootVelocity() : engine::Vector3(0.0f));
  }
}

void SnotProjectile::Update() {
  engine::Behaviour::Update();
  if (ending) return;
  // Height does not count towards the range: from (0, 2, 0) to (3, 0, 4) the distance flown is 5.
  const engine::Vector3 flown = ExtVector3::PlanarXZ(transform()->position()) - ExtVector3::PlanarXZ(shootOrigin);
  if (engine::Magnitude(flown) >= projDistToExplode) EndLife();
}

void SnotProjectile::EndLife() {
  if (ending) return;
  // Set before the routine starts, so a second hit, or the range being reached, cannot start
  // another one during the wait.
  ending = true;
  StartRoutine(CoEndLife());
}

engine::Routine SnotProjectile::CoEndLife() {
  if (engine::Rigidbody* rb = body.get()) rb->SetVelocity(engine::Vector3(0.0f));
  SetCollidersEnabled(false);
  co_await engine::Wait::Seconds{kReturnSeconds};
  // The shooter may be gone by now; its target is then aimed at by nobody.
  if (VirusSnot* shooter = virusSnot.get())
    if (VirusSnotBlorinDetector* detector = shooter->virusSnotBlorinDetector.get())
      detector->RemoveCharacter(character.get());
  sceneObject()->SetActive(false);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
