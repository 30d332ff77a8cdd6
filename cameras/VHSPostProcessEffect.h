#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

// The video-tape look laid over the picture while the level runs at double speed: the
// fast-forward switch turns the component on and off through the level camera.
class VHSPostProcessEffect : public engine::Behaviour {
  ENGINE_TYPE(VHSPostProcessEffect, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  float intensity = 0.05f;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
