/*
 * Lists a run's settings for the reflector and builds copies of a run. Clone assigns the plain
 * values one by one and rebuilds each of the six curves through CopyCurve, with or without keys.
 */
#include "genome/GridShadingConfig.h"

#include "engine/data/MathCodecs.h"
#include "engine/data/Reflector.h"

namespace Tolvan {

void GridShadingConfig::Reflect(engine::Reflector& r) {
  r.Field("loopTime", &GridShadingConfig::loopTime);
  r.Field("resetMaterials", &GridShadingConfig::resetMaterials);
  r.Field("useDynamicColor", &GridShadingConfig::useDynamicColor);
  r.Field("particlesEffectLauncher", &GridShadingConfig::particlesEffectLauncher);
  r.Field("gridCurve", &GridShadingConfig::gridCurve);
  r.Field("alphaCurve", &GridShadingConfig::alphaCurve);
  r.Field("colorCurve", &GridShadingConfig::colorCurve);
  r.Field("doubleShading", &GridShadingConfig::doubleShading);
  r.Field("initialPosition", &GridShadingConfig::initialPosition);
  r.Field("gridCurve_b", &GridShadingConfig::gridCurve_b);
  r.Field("alphaCurve_b", &GridShadingConfig::alphaCurve_b);
  r.Field("colorCurve_b", &GridShadingConfig::colorCurve_b);
}

namespace {
// Only the time and value of a key are handed over, so whatever else a keyframe or curve may hold
// is not carried across. Without alsoKeys the result is a default-constructed curve.
engine::AnimationCurve CopyCurve(const engine::AnimationCurve& source, bool alsoKeys) {
  engine::AnimationCurve copy;
  if (alsoKeys)
    for (const engine::Keyframe& key : source.keys) copy.AddKey(key.time, key.value);
  return copy;
}
}  // namespace

// Each field is assigned by hand, so a field added to the struct must be added here as well, or
// the copy silently keeps its default, as loopTime would stay at 0.5.
GridShadingConfig GridShadingConfig::Clone(bool alsoCurves) const {
  GridShadingConfig copy;
  copy.loopTime = loopTime;
  copy.resetMaterials = resetMaterials;
  copy.useDynamicColor = useDynamicColor;
  copy.particlesEffectLauncher = particlesEffectLauncher;
  copy.doubleShading = doubleShading;
  copy.initialPosition = initialPosition;
  copy.gridCurve = CopyCurve(gridCurve, alsoCurves);
  copy.alphaCurve = CopyCurve(alphaCurve, alsoCurves);
  copy.colorCurve = CopyCurve(colorCurve, alsoCurves);
  copy.gridCurve_b = CopyCurve(gridCurve_b, alsoCurves);
  copy.alphaCurve_b = CopyCurve(alphaCurve_b, alsoCurves);
  copy.colorCurve_b = CopyCurve(colorCurve_b, alsoCurves);
  return copy;
}

}  // namespace Tolvan
