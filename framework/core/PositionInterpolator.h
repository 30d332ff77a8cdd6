#pragma once
#include "engine/math/Math.h"
#include "framework/core/Interpolator.h"

namespace Tolvan {

class CameraInterpolator;

// Moves its object to a world or local position.
class PositionInterpolator : public Interpolator<engine::Vector3> {
  ENGINE_TYPE(PositionInterpolator, Interpolator<engine::Vector3>)

  // local: work on the local position instead of the world position.
  void InterpolateTo(engine::Vector3 targetPos, bool local);
  void InterpolateTo(engine::Vector3 targetPos) override;
  void CompleteCurrentInterpolation() override;

 protected:
  // The camera tween drives this one's blend with its own timing.
  friend class CameraInterpolator;

  engine::Vector3 GetSrc() override;
  void Lerp(engine::Vector3 src, engine::Vector3 dst, float lerp) override;

 private:
  void SetValue(const engine::Vector3& v);
  bool _local = false;
};

}  // namespace Tolvan
