#pragma once
#include <glm/vec4.hpp>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/AnimationCurve.h"

namespace engine {
class Reflector;
}

namespace Tolvan {

// One grid-shading run of a model: how long it lasts, the shader curves over its normalised time,
// whether the model comes back at its end, and the effect launched when it starts.
struct GridShadingConfig {
  static void Reflect(engine::Reflector& r);

  // A copy whose curves are new: empty, or with every key of the source's by time and value.
  GridShadingConfig Clone(bool alsoCurves) const;

  // Seconds of game time.
  float loopTime = 0.5f;
  // A run that resets its materials makes the model appear; one that does not leaves it switched
  // off at its end.
  bool resetMaterials = false;
  // The shader's target colour is each material's own colour instead of the controller's.
  bool useDynamicColor = false;
  // An effect launched by this object's name when the run starts; optional.
  engine::Ref<engine::SceneObject> particlesEffectLauncher;
  engine::AnimationCurve gridCurve;
  engine::AnimationCurve alphaCurve;
  engine::AnimationCurve colorCurve;
  // Uses the second material set and drives the "_B" parameters too.
  bool doubleShading = false;
  // Origin of the second shading.
  glm::vec4 initialPosition{0.0f};
  engine::AnimationCurve gridCurve_b;
  engine::AnimationCurve alphaCurve_b;
  engine::AnimationCurve colorCurve_b;
};

}  // namespace Tolvan
