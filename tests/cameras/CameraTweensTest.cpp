/*
 * Steps the camera and light tweens frame by frame and compares them with values worked out from
 * the elapsed time, then runs past the end to check the exact target. The field of view and light
 * tweens are tested alone; the camera tween is tested with the position, rotation and field of
 * view tweens that it drives on the same object. The camera utilities are checked without running
 * frames. Each test creates its own engine and scene, so nothing carries over between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cameras/CameraInterpolator.h"
#include "cameras/ExtCamera.h"
#include "cameras/FovInterpolator.h"
#include "cameras/LightInterpolator.h"
#include "engine/core/Core.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "framework/core/PositionInterpolator.h"
#include "framework/core/RotationInterpolator.h"

namespace cameratest {
namespace {

using Tolvan::CameraInterpolator;
using Tolvan::ExtCamera;
using Tolvan::FovInterpolator;
using Tolvan::LightInterpolator;

// Must equal the engine's frame step, since the tests use it to turn frame counts into seconds.
constexpr float kFrame = 1.0f / 30.0f;

TEST(FovTween, EasesTheFieldOfViewAlongItsCurve) {
  engine::Engine engine;
  auto* object = engine::SceneObject::Create("Camera");
  auto* camera = object->AddComponent<engine::Camera>();
  camera->fieldOfView = 60.0f;
  auto* tween = object->AddComponent<FovInterpolator>();
  tween->_interpolationTime = 1.0f;
  tween->_curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  tween->InterpolateTo(30.0f);
  // Stops at frame 29: frame 30 falls on the one-second end, where rounding decides whether the
  // tween is done. The two frames run after the loop bring the time clearly past it.
  for (int frame = 1; frame < 30; ++frame) {
    engine.RunFrames(1);
    const float t = float(frame) * kFrame;
    // At frame 15, t is 0.5 and the symmetric curve also gives 0.5, so 45 degrees are expected.
    EXPECT_NEAR(camera->fieldOfView, 60.0f - 30.0f * tween->_curve.Evaluate(t), 1e-3f) << frame;
  }
  engine.RunFrames(2);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 30.0f);
}

TEST(LightTween, BlendsTheIntensityStraightWhateverItsCurve) {
  engine::Engine engine;
  auto* object = engine::SceneObject::Create("Light");
  auto* light = object->AddComponent<engine::Light>();
  light->intensity = 1.0f;
  auto* tween = object->AddComponent<LightInterpolator>();
  tween->_interpolationTime = 1.0f;
  // An eased curve is set on purpose, to show that it has no effect. At frame 6 a straight blend
  // gives 1 + 2 * 0.2 = 1.4, while an eased one would still be lower.
  tween->_curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  tween->InterpolateTo(3.0f);
  for (int frame = 1; frame < 30; ++frame) {
    engine.RunFrames(1);
    EXPECT_NEAR(light->intensity, 1.0f + 2.0f * float(frame) * kFrame, 1e-3f) << frame;
  }
  engine.RunFrames(2);
  EXPECT_FLOAT_EQ(light->intensity, 3.0f);
}

TEST(ExtCameraUtilities, CopiesAllButMaskAndBackground) {
  engine::Engine engine;
  auto* a = engine::SceneObject::Create("A")->AddComponent<engine::Camera>();
  auto* b = engine::SceneObject::Create("B")->AddComponent<engine::Camera>();
  a->cullingMask = 0b101;
  a->backgroundColor = glm::vec4(1.0f, 0.0f, 0.0f, 1.0f);
  b->fieldOfView = 35.0f;
  b->farClipPlane = 77.0f;
  b->cullingMask = 0b10;
  b->backgroundColor = glm::vec4(0.0f, 1.0f, 0.0f, 1.0f);
  b->transform()->SetPositionAndRotation({1.0f, 2.0f, 3.0f}, engine::Euler(0.0f, 45.0f, 0.0f));
  // The first camera is the target and the second the source. The target's transform is moved as
  // well, as the last check shows.
  ExtCamera::CopyFromPreserveMasksAndBackground(a, b);
  EXPECT_FLOAT_EQ(a->fieldOfView, 35.0f);
  EXPECT_FLOAT_EQ(a->farClipPlane, 77.0f);
  EXPECT_EQ(a->cullingMask, 0b101);
  EXPECT_EQ(a->backgroundColor, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_LT(engine::Distance(a->transform()->position(), {1.0f, 2.0f, 3.0f}), 1e-5f);

  struct Layer {
    int layer;
    bool rendered;
  };
  // The mask 0b101 draws layers 0 and 2. Layer numbers wrap at 32 instead of being rejected: 32
  // counts as 0, 33 as 1, -30 as 2 and -1 as 31.
  for (const Layer& l : std::vector<Layer>{{0, true}, {1, false}, {2, true}, {32, true}, {33, false}, {-30, true}, {-1, false}})
    EXPECT_EQ(ExtCamera::IsRenderingLayer(a, l.layer), l.rendered) << l.layer;
  EXPECT_FALSE(ExtCamera::IsRenderingLayer(nullptr, 0));
}

// The camera tween hands each part to its own tween on the object, each with its own curve.
TEST(CameraTween, MovesTurnsAndZoomsThroughItsThreeTweens) {
  engine::Engine engine;
  auto* object = engine::SceneObject::Create("MainCamera");
  // Inactive while the parameters are set, because the tween passes them on to its three helpers
  // when it wakes; the helpers are looked up after activation.
  object->SetActive(false);
  auto* camera = object->AddComponent<engine::Camera>();
  camera->fieldOfView = 60.0f;
  auto* tween = object->AddComponent<CameraInterpolator>();
  tween->_winInerpolationParams._interpolationTime = 2.0f;
  // Constant at 1, so the turn is complete from the start and can be told apart from the gradual
  // translation.
  tween->_winInerpolationParams._rotationCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
  tween->_winInerpolationParams._fovCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  object->SetActive(true);
  auto* position = object->GetComponent<Tolvan::PositionInterpolator>();
  auto* rotation = object->GetComponent<Tolvan::RotationInterpolator>();
  auto* fov = object->GetComponent<FovInterpolator>();
  ASSERT_TRUE(position && rotation && fov);
  for (float time : {tween->_interpolationTime, position->_interpolationTime, rotation->_interpolationTime,
                     fov->_interpolationTime})
    EXPECT_FLOAT_EQ(time, 2.0f);

  auto* shotObject = engine::SceneObject::Create("WinCamera");
  shotObject->transform()->SetPositionAndRotation({10.0f, 0.0f, 0.0f}, engine::Euler(0.0f, 90.0f, 0.0f));
  shotObject->AddComponent<engine::Camera>()->fieldOfView = 40.0f;
  // The target is a transform, and the field of view to reach comes from the camera on its object.
  tween->InterpolateTo(shotObject->transform());
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->Find("srcCamera (temp)"), nullptr) << "the snapshot is inactive: it draws nothing";
  engine.RunFrames(30);
  // About 0.5 after one of two seconds, so x should be near 5 and the field of view near 50.
  // Reading the progress spares the test from assuming in which frame the tween began.
  const float t = tween->progress();
  EXPECT_NEAR(object->transform()->position().x, 10.0f * t, 1e-3f) << "straight translation";
  EXPECT_LT(engine::Distance(object->transform()->forward(), {1.0f, 0.0f, 0.0f}), 1e-3f) << "rotation curve at 1";
  EXPECT_NEAR(camera->fieldOfView, 60.0f - 20.0f * fov->_curve.Evaluate(t), 1e-3f);
  // Makes 70 frames, about 2.33 s, which is past the two-second end.
  engine.RunFrames(40);
  EXPECT_FALSE(tween->interpolating());
  EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
  EXPECT_LT(engine::Distance(object->transform()->position(), {10.0f, 0.0f, 0.0f}), 1e-4f);
}

}  // namespace
}  // namespace cameratest
