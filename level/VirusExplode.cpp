/*
 * Sets off a virus's one-time burst. CanExplode arms it, FixedUpdate then runs a timer and a
 * backward ray, and whichever comes first calls Explode, which disarms it again. Code that arms it
 * may also call Explode directly and skip the wait.
 */
#include "level/VirusExplode.h"

#include "cameras/MainCamera.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "engine/physics/Physics.h"
#include "framework/services/EffectsManager.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(VirusExplode)

void VirusExplode::Reflect(engine::Reflector& r) {
  r.Field("_collisionMask", &VirusExplode::_collisionMask);
  r.Field("meshes", &VirusExplode::meshes);
  r.Field("explodeEffectTrans", &VirusExplode::explodeEffectTrans);
  r.Field("explodeShake", &VirusExplode::explodeShake);
}

engine::SceneObject* VirusExplode::mainCamera() {
  if (!_mainCamera) _mainCamera = FindMainCamera();
  return _mainCamera.get();
}

void VirusExplode::FixedUpdate() {
  engine::Behaviour::FixedUpdate();
  if (!bCanExplode) return;
  // A timer still at zero marks the first armed step; with 0.02 s steps the limit of 0.3 s is
  // reached after about 15 of them.
  if (timeAutoExplode == 0.0f) bAutoExplode = true;
  if (bAutoExplode) {
    timeAutoExplode += engine::Time::fixedDeltaTime();
    if (timeAutoExplode >= kAutoExplodeSeconds) Explode(explodeShake);
  }
  // The timer may just have disarmed the burst, and then the ray is not cast.
  if (!bCanExplode) return;
  engine::Transform* origin = explodeEffectTrans ? explodeEffectTrans.get() : transform();
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(origin->position(), -transform()->forward(), hit, kProbeLength, _collisionMask)) {
    engine::Debug::Log("------------------------------- " + (hit.transform ? hit.transform->sceneObject()->name() : ""));
    Explode(explodeShake);
  }
}

void VirusExplode::Explode(const Shake::TShakeParams& shakeParams) {
  if (!bCanExplode) return;
  // Disarming comes first, so a further call returns at the guard until CanExplode is called
  // again.
  bAutoExplode = false;
  bCanExplode = false;
  EffectsManager::Launch("Virus_explode", explodeEffectTrans ? explodeEffectTrans.get() : transform());
  for (const auto& mesh : meshes)
    if (engine::SceneObject* object = mesh.get()) object->SetActive(false);
  if (engine::SceneObject* camera = mainCamera())
    if (Shake* shake = camera->GetComponent<Shake>()) shake->DoShake(shakeParams, 0);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
