/*
 * Supplies the interpolator base with a camera's field of view as start value and writes each
 * blended value back, doing nothing without a camera.
 */
#include "cameras/FovInterpolator.h"

#include "engine/render/Camera.h"

namespace Tolvan {

ENGINE_REGISTER(FovInterpolator)

FovInterpolator::FovInterpolator() = default;
FovInterpolator::~FovInterpolator() = default;

void FovInterpolator::Awake() {
  Interpolator::Awake();
  camera();
}

engine::Camera* FovInterpolator::camera() {
  if (!_camera) _camera = sceneObject()->GetComponent<engine::Camera>();
  return _camera.get();
}

float FovInterpolator::GetSrc() {
  const engine::Camera* own = camera();
  return own ? own->fieldOfView : 0.0f;
}

// The curve reshapes the progress first: from 60 to 40, a curve value of 0.5 gives 50.
void FovInterpolator::Lerp(float src, float dst, float lerp) {
  if (engine::Camera* own = camera()) own->fieldOfView = engine::Lerp(src, dst, _curve.Evaluate(lerp));
}

}  // namespace Tolvan
