#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "framework/core/CompGetter.h"

namespace engine {
class Projector;
class Reflector;
class Transform;
}  // namespace engine

// A creature's projected blob shadow, on a child of the creature: every frame two rays, one under
// the creature and one a little ahead, find the ground, and the projector moves to its height;
// with no ground under either the projector is switched off.
class BlorinShadowProjector : public engine::Behaviour {
  ENGINE_TYPE(BlorinShadowProjector, engine::Behaviour)

 public:
  static void Reflect(engine::Reflector& r);

  engine::Projector* projector() { return _projector.Get(this); }

  engine::LayerMask _layerMask;
  float _rayLength = 20.0f;
  float _rayOriginHeightFromCharacterPos = 1.0f;
  float _fwdRayDistance = 0.2f;

 protected:
  void Awake() override;
  void Update() override;

 private:
  Tolvan::CompGetter<engine::Projector> _projector;
  std::array<engine::RaycastHit, 2> _hits;
  engine::Ref<engine::Transform> _characterTrans;
};
