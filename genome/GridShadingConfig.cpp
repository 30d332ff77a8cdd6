#include "genome/GridShadingConfig.h"

#include "engine/data/Reflector.h"

namespace Tolvan {

void GridShadingConfig::Reflect(engine::Reflector& r) {
  r.Field("loopTime", &GridShadingConfig::loopTime);
  r.Field("resetMaterials", &GridShadingConfig::resetMaterials);
  r.Field("particlesEffectLauncher", &GridShadingConfig::particlesEffectLauncher);
}

}  // namespace Tolvan
