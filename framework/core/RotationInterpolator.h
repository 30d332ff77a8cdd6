#pragma once
#include "engine/math/Math.h"
#include "framework/core/Interpolator.h"

namespace Tolvan {

class CameraInterpolator;

// Turns its object's world rotation.
class RotationInterpolator : public Interpolator<engine::Quaternion> {
  ENGINE_TYPE(RotationInterpolator, Interpolator<engine::Quaternion>)

  static constexpr float _minRotationDelta = 0.001f;

  // A turn about the object's own up axis to face dir; a dir of length _minRotationDelta or less
  // is ignored and leaves a running turn alone.
  void InterpolateToDir(const engine::Vector3& dir);
  void InterpolateLookAt(const engine::Vector3& pos);

 protected:
  // The camera tween drives this one's blend with its own timing.
  friend class CameraInterpolator;

  engine::Quaternion GetSrc() override;
  void Lerp(engine::Quaternion src, engine::Quaternion dst, float lerp) override;
};

}  // namespace Tolvan
