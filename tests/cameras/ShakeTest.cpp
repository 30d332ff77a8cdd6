/*
 * Shakes a camera that hangs off centre below a moved rig and measures how far its local position
 * strays from a known rest place. The tests step the engine and hold the offsets against an
 * amplitude computed independently from duration and magnitude. They also pin down when a request
 * is refused or replaces a running shake. In every test that moves the camera by shaking it, it
 * must end exactly at rest.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "cameras/Shake.h"
#include "engine/core/Core.h"
#include "framework/core/PositionInterpolator.h"

namespace bodytest {
namespace {

using Tolvan::Blorins::BlorinsWorld::Shake;
using engine::Vector3;

class ShakeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The rig stands at x = 10, so local and world positions differ, and a shake that mixed them
    // up would miss the rest place by 10.
    auto* rig = engine::SceneObject::Create("CameraSet");
    rig->transform()->SetPosition(Vector3(10, 0, 0));
    camera = engine::SceneObject::Create("Main Camera", rig->transform());
    camera->SetTag("MainCamera");
    camera->transform()->SetLocalPosition(rest);
    shake = camera->AddComponent<Shake>();
  }
  // Zero in all three axes when the camera is at rest.
  Vector3 Offset() const { return camera->transform()->localPosition() - rest; }
  static Shake::TShakeParams Params(float duration, float magnitude) {
    Shake::TShakeParams p;
    p.duration = duration;
    p.magnitude = magnitude;
    return p;
  }
  // The largest amplitude allowed once `elapsed` seconds of the shake have been counted.
  static float Amplitude(float elapsed, const Shake::TShakeParams& p) {
    // k stays 0 for the first three quarters and then rises to 1 at the end. With duration 1 and
    // magnitude 0.2, 0.875 s gives k = 0.5 and an amplitude of 0.1. The duration must not be 0, as
    // it divides here.
    const float k = std::clamp(elapsed / p.duration * 4.0f - 3.0f, 0.0f, 1.0f);
    return (1.0f - k) * p.magnitude;
  }

  engine::Engine engine;
  const Vector3 rest{1, 2, 3};
  engine::SceneObject* camera = nullptr;
  Shake* shake = nullptr;
};

TEST_F(ShakeTest, DefaultsAreATenthOfASecondAndATenth) {
  Shake::TShakeParams p;
  EXPECT_FLOAT_EQ(p.duration, 0.1f);
  EXPECT_FLOAT_EQ(p.magnitude, 0.1f);
}

TEST_F(ShakeTest, OffsetsStayWithinTheFadingAmplitudeAndEndAtRest) {
  // A frame has to run first, so that deltaTime below reads the length of a real frame.
  engine.Step();
  const auto p = Params(1.0f, 0.2f);
  const float dt = engine::Time::deltaTime();
  shake->DoShake(p, 0);
  EXPECT_TRUE(shake->IsShaking());
  // The first step ran inside the call and counted one frame.
  float elapsed = dt;
  float largestEarly = 0.0f;
  // The limit of 60 frames ends the loop even if the shake never does.
  for (int frame = 0; shake->IsShaking() && frame < 60; ++frame) {
    const Vector3 o = Offset();
    const float a = Amplitude(elapsed, p);
    // The limit holds for each axis on its own, so a diagonal offset may be longer than the
    // amplitude.
    EXPECT_LE(std::fabs(o.x), a + 1e-5f) << "at " << elapsed;
    EXPECT_LE(std::fabs(o.y), a + 1e-5f) << "at " << elapsed;
    EXPECT_FLOAT_EQ(o.z, 0.0f);
    if (elapsed <= 0.75f) largestEarly = std::max({largestEarly, std::fabs(o.x), std::fabs(o.y)});
    if (elapsed > 0.86f && elapsed < 0.89f) {
      EXPECT_LE(std::fabs(o.x), 0.1f);
      EXPECT_LE(std::fabs(o.y), 0.1f);
    }
    engine.Step();
    elapsed += dt;
  }
  EXPECT_GT(largestEarly, 0.1f) << "full strength for three quarters of the shake";
  EXPECT_FALSE(shake->IsShaking());
  EXPECT_LE(elapsed, 1.0f + 2 * dt);
  // An exact comparison: the rest place is put back as it was, not merely approached.
  EXPECT_EQ(camera->transform()->localPosition(), rest);
}

TEST_F(ShakeTest, EqualPriorityDuringAShakeIsIgnored) {
  engine.Step();
  shake->DoShake(Params(0.5f, 0.05f), 0);
  engine.Step();
  // Far longer and stronger than the running shake, so accepting it would break both the limit of
  // 0.05 and the end within 30 frames.
  shake->DoShake(Params(5.0f, 3.0f), 0);
  float largest = 0.0f;
  for (int frame = 0; frame < 30; ++frame) {
    largest = std::max({largest, std::fabs(Offset().x), std::fabs(Offset().y)});
    engine.Step();
  }
  EXPECT_LE(largest, 0.05f + 1e-5f);
  EXPECT_FALSE(shake->IsShaking());
  EXPECT_EQ(camera->transform()->localPosition(), rest);
}

TEST_F(ShakeTest, TakeoverKeepsShakingAndEndsWhereTheCameraStood) {
  engine.Step();
  shake->DoShake(Params(1.0f, 0.3f), 0);
  engine.RunFrames(5);
  // The takeover must happen while the camera is displaced. Only then does the test notice a
  // second shake that takes the shifted place for its rest place.
  ASSERT_NE(Offset(), Vector3(0.0f));
  // Priority 1 beats the running 0, so the limit changes from 0.3 to 0.2, still measured from the
  // first rest place.
  shake->DoShake(Params(0.5f, 0.2f), 1);
  float largest = 0.0f;
  for (int frame = 0; frame < 10; ++frame) {
    engine.Step();
    largest = std::max({largest, std::fabs(Offset().x), std::fabs(Offset().y)});
    EXPECT_TRUE(shake->IsShaking());
  }
  EXPECT_GT(largest, 0.0f) << "the newer shake moves the camera";
  EXPECT_LE(largest, 0.2f + 1e-5f) << "around the original rest position";
  engine.RunFrames(40);
  EXPECT_FALSE(shake->IsShaking());
  EXPECT_EQ(camera->transform()->localPosition(), rest);
}

TEST_F(ShakeTest, RunningPositionTweenBlocksTheShake) {
  auto* tween = camera->AddComponent<Tolvan::PositionInterpolator>();
  // Two seconds keep the tween running well past the single step before the shake is asked for.
  tween->_interpolationTime = 2.0f;
  tween->InterpolateTo(Vector3(1, 2, 4), true);
  engine.Step();
  shake->DoShake(Params(1.0f, 0.2f), 0);
  EXPECT_FALSE(shake->IsShaking());
}

TEST_F(ShakeTest, SwitchingTheCameraOffPutsItBack) {
  engine.Step();
  shake->DoShake(Params(1.0f, 0.3f), 0);
  engine.RunFrames(3);
  camera->SetActive(false);
  // Checked without a frame in between: switching off ends the shake and restores the place at
  // once.
  EXPECT_FALSE(shake->IsShaking());
  EXPECT_EQ(camera->transform()->localPosition(), rest);
  camera->SetActive(true);
  shake->DoShake(Params(0.2f, 0.3f), 0);
  EXPECT_TRUE(shake->IsShaking()) << "shakes are accepted again";
  engine.RunFrames(10);
  EXPECT_EQ(camera->transform()->localPosition(), rest);
}

TEST_F(ShakeTest, ZeroDurationDoesNotMoveTheCamera) {
  engine.Step();
  shake->DoShake(Params(0.0f, 0.5f), 0);
  // No step runs after the call, so the camera must not have moved even inside it.
  EXPECT_EQ(camera->transform()->localPosition(), rest);
  EXPECT_FALSE(shake->IsShaking());
}

}  // namespace
}  // namespace bodytest
