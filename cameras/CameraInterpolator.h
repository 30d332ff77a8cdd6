#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "framework/core/HAnimationCurve.h"
#include "framework/core/Interpolator.h"

namespace engine {
class Reflector;
}

namespace Tolvan {

class FovInterpolator;
class PositionInterpolator;
class RotationInterpolator;

// Carries its own camera object to the pose of another (position, rotation and, when both carry
// a camera, the field of view) through the position, rotation and field-of-view tweens on its
// object, each shaped by its own curve. The start is a snapshot of the own camera taken when the
// tween starts, kept on an inactive object "srcCamera (temp)". Win poses in level files are bare
// transforms, so the tween runs between transforms and takes the cameras on their objects.
class CameraInterpolator : public Interpolator<engine::Ref<engine::Transform>> {
  ENGINE_TYPE(CameraInterpolator, Interpolator<engine::Ref<engine::Transform>>)

  struct CameraInterpolationParams {
    static void Reflect(engine::Reflector& r);

    float _interpolationTime = 3.0f;
    engine::AnimationCurve _traslationCurve = HAnimationCurve::Linear01();
    engine::AnimationCurve _rotationCurve = HAnimationCurve::Linear01();
    engine::AnimationCurve _fovCurve = HAnimationCurve::Linear01();
  };

  static void Reflect(engine::Reflector& r);

  // A new tween starts from a fresh snapshot of the own pose.
  void InterpolateTo(engine::Ref<engine::Transform> target) override;
  // Applies the target pose, raises the finished event and drops the snapshot.
  void CompleteCurrentInterpolation() override;

  CameraInterpolationParams _winInerpolationParams;

 protected:
  // Finds the three tweens, adding any the object lacks, and hands each its time and curve.
  void Awake() override;
  void OnDestroy() override;
  engine::Ref<engine::Transform> GetSrc() override;
  // A pose that is gone ends the tween where the camera stands.
  void Lerp(engine::Ref<engine::Transform> src, engine::Ref<engine::Transform> dst, float lerp) override;

 private:
  void DropSnapshot();

  engine::Ref<RotationInterpolator> _rotationInterpolator;
  engine::Ref<PositionInterpolator> _positionInterpolator;
  engine::Ref<FovInterpolator> _fovInterpolator;
  engine::Ref<RotationInterpolator> _targetRotationInterpolator;
  int _angleIdx = 0;
  engine::Ref<engine::SceneObject> _cameraSrc;
};

}  // namespace Tolvan
