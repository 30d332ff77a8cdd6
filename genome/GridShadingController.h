#pragma once
#include "engine/core/Behaviour.h"
#include "genome/GridShadingConfig.h"

namespace engine {
class Reflector;
}

namespace Tolvan {

// Runs a model's grid-shading appearances and disappearances, one run at a time. The model is
// every renderer under the controller's parent. Only the timing exists yet: a run switches the
// renderers on, lasts its loop time, and a disappearing run leaves them off at its end.
class GridShadingController : public engine::Behaviour {
  ENGINE_TYPE(GridShadingController, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  // Makes config the current run, already t seconds in, and launches its effect at the
  // controller's position when it names one.
  void Shade(const GridShadingConfig& config, float t);

  GridShadingConfig appearConfig;
  GridShadingConfig exitConfig;
  GridShadingConfig enterTubeConfig;
  GridShadingConfig deathConfig;
  GridShadingConfig stunnedConfig;
  // The current or last run.
  GridShadingConfig currConfig;
  // Seconds since the current run started.
  float T = 0.0f;
  bool shading = false;

 protected:
  void Update() override;

 private:
  void EnableRenderers(bool how);
};

}  // namespace Tolvan
