#pragma once
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Reflector;
}

namespace Tolvan {

// One grid-shading run of a model: how long it lasts, whether the model comes back at its end, and
// the effect launched when it starts.
struct GridShadingConfig {
  static void Reflect(engine::Reflector& r);

  // Seconds of game time.
  float loopTime = 0.5f;
  // A run that resets its materials makes the model appear; one that does not leaves it switched
  // off at its end.
  bool resetMaterials = false;
  // An effect launched by this object's name when the run starts; optional.
  engine::Ref<engine::SceneObject> particlesEffectLauncher;
};

}  // namespace Tolvan
