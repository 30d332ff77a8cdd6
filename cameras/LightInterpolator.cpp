#include "cameras/LightInterpolator.h"

#include "engine/render/Light.h"

namespace Tolvan {

ENGINE_REGISTER(LightInterpolator)

LightInterpolator::LightInterpolator() = default;
LightInterpolator::~LightInterpolator() = default;

float LightInterpolator::GetSrc() {
  const engine::Light* light = _light.Get(this);
  return light ? light->intensity : 0.0f;
}

void LightInterpolator::Lerp(float src, float dst, float lerp) {
  if (engine::Light* light = _light.Get(this)) light->intensity = engine::Lerp(src, dst, lerp);
}

}  // namespace Tolvan
