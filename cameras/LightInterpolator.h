#pragma once
#include "framework/core/CompGetter.h"
#include "framework/core/Interpolator.h"

namespace engine {
class Light;
}

namespace Tolvan {

// Tweens the intensity of the light on its object, straight, without the curve.
class LightInterpolator : public Interpolator<float> {
  ENGINE_TYPE(LightInterpolator, Interpolator<float>)

  LightInterpolator();
  ~LightInterpolator() override;

 protected:
  // 0 without a light.
  float GetSrc() override;
  void Lerp(float src, float dst, float lerp) override;

 private:
  CompGetter<engine::Light> _light;
};

}  // namespace Tolvan
