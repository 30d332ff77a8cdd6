#pragma once
#include "engine/core/Behaviour.h"
#include "engine/physics/LayerMask.h"
#include "framework/core/CompGetter.h"

namespace engine {
class Projector;
class Reflector;
}  // namespace engine

// A creature's projected blob shadow: the projector on this object, on a child of the creature,
// and the settings of the rays that find the ground under it.
class BlorinShadowProjector : public engine::Behaviour {
  ENGINE_TYPE(BlorinShadowProjector, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  engine::Projector* projector() { return _projector.Get(this); }

  engine::LayerMask _layerMask;
  float _rayLength = 20.0f;
  float _rayOriginHeightFromCharacterPos = 1.0f;
  float _fwdRayDistance = 0.2f;

 private:
  Tolvan::CompGetter<engine::Projector> _projector;
};
