#pragma once
#include "engine/core/Ref.h"
#include "framework/core/Interpolator.h"

namespace engine {
class Camera;
}

namespace Tolvan {

class CameraInterpolator;

// Tweens the field of view of the camera on its object.
class FovInterpolator : public Interpolator<float> {
  ENGINE_TYPE(FovInterpolator, Interpolator<float>)

  FovInterpolator();
  ~FovInterpolator() override;

 protected:
  void Awake() override;
  // 0 without a camera.
  float GetSrc() override;
  void Lerp(float src, float dst, float lerp) override;

 private:
  friend class CameraInterpolator;

  // Found at creation, or on first use when the camera came later.
  engine::Camera* camera();

  engine::Ref<engine::Camera> _camera;
};

}  // namespace Tolvan
