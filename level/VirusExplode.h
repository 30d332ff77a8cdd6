#pragma once
#include <vector>

#include "cameras/Shake.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class Reflector;
class SceneObject;
class Transform;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

// The burst of a virus killed by the hammer: once armed it goes off 0.3 s later, or at once when
// the ray behind the virus hits something.
class VirusExplode : public engine::Behaviour {
  ENGINE_TYPE(VirusExplode, engine::Behaviour)

  static constexpr float kAutoExplodeSeconds = 0.3f;
  static constexpr float kProbeLength = 0.6f;

  static void Reflect(engine::Reflector& r);

  // Only while armed: the effect, the meshes off, the camera shake.
  void Explode(const Shake::TShakeParams& shakeParams);
  void CanExplode() { bCanExplode = true; }

  engine::LayerMask _collisionMask;
  std::vector<engine::Ref<engine::SceneObject>> meshes;
  engine::Ref<engine::Transform> explodeEffectTrans;
  Shake::TShakeParams explodeShake;
  bool bAutoExplode = false;
  bool bCanExplode = false;
  float timeAutoExplode = 0.0f;

 protected:
  void FixedUpdate() override;

 private:
  engine::SceneObject* mainCamera();

  engine::Ref<engine::SceneObject> _mainCamera;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
