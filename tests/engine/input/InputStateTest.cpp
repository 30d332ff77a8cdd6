/*
 * Feeds scripted device events to InputState and reads them back through the classes that game
 * code uses: Input, Gyroscope, Compass and WebCamTexture. An action is tied to a frame number and
 * runs during that frame's engine step, so each check has to follow the matching step. Frame 1 is
 * the first step of a test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/input/WebCamTexture.h"

using namespace engine;

namespace {
class DeviceTest : public testing::Test {
 protected:
  // Relies on the declaration order below: the engine is built first, then the script, and only
  // then is the source set.
  DeviceTest() : script(std::make_shared<ScriptedInput>()) { InputState::Current().SetSource(script); }
  void At(long frame, ScriptedInput::Action action) { script->At(frame, std::move(action)); }
  Engine engine;
  std::shared_ptr<ScriptedInput> script;
};
}  // namespace

TEST_F(DeviceTest, TouchPhasesAndThePointerButtonTheyStandFor) {
  // Finger 3 is used on purpose, to show that GetTouch takes a position in the list and not a
  // finger id.
  At(1, [](InputState& s) { s.TouchDown(3, {100, 50}); });
  At(3, [](InputState& s) { s.TouchMove(3, {130, 40}); });
  At(4, [](InputState& s) { s.TouchUp(3, {140, 40}); });
  struct Frame {
    int count;
    TouchPhase phase;
    glm::vec2 delta;
    bool down, held, up;
  };
  // One row a frame. Frame 2 has no event, which makes the touch Stationary. Deltas are measured
  // from the frame before, so the lift at x 140 after 130 gives 10. On the Ended row the touch is
  // still listed, but the button already counts as released.
  const Frame frames[] = {
      {1, TouchPhase::Began, {0, 0}, true, true, false},
      {1, TouchPhase::Stationary, {0, 0}, false, true, false},
      {1, TouchPhase::Moved, {30, -10}, false, true, false},
      {1, TouchPhase::Ended, {10, 0}, false, false, true},
  };
  for (const Frame& f : frames) {
    engine.Step();
    ASSERT_EQ(Input::touchCount(), f.count);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, f.phase);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, f.delta);
    EXPECT_EQ(Input::GetMouseButtonDown(0), f.down);
    EXPECT_EQ(Input::GetMouseButton(0), f.held);
    EXPECT_EQ(Input::GetMouseButtonUp(0), f.up);
  }
  // The pointer stays where the last touch ended.
  EXPECT_EQ(glm::vec2(Input::mousePosition()), glm::vec2(140, 40));
  engine.Step();
  EXPECT_EQ(Input::touchCount(), 0);
  // A second tap at the same place soon after counts twice.
  At(6, [](InputState& s) { s.TouchDown(0, {141, 41}); });
  engine.Step();
  EXPECT_EQ(Input::GetTouch(0).tapCount, 2);
}

TEST_F(DeviceTest, JoystickButtonsByKeyCode) {
  At(1, [](InputState& s) { s.KeyDown(KeyCode::JoystickButton(1, 0)); });
  At(2, [](InputState& s) { s.KeyUp(KeyCode::JoystickButton(1, 0)); });
  engine.Step();
  EXPECT_EQ(KeyCode::JoystickButton(1, 0), 370);
  // One press answers to two codes, its own 370 and 330. Button 1 of any joystick, 331, and the
  // separate code 350 must stay up.
  EXPECT_TRUE(Input::GetKeyDown(370));
  EXPECT_TRUE(Input::GetKey(330));  // button 0 of any joystick
  EXPECT_FALSE(Input::GetKey(331));
  EXPECT_FALSE(Input::GetKey(350));
  engine.Step();
  EXPECT_FALSE(Input::GetKey(370));
  // The release has to reach the shared code as well, or button 0 would seem held for good.
  EXPECT_TRUE(Input::GetKeyUp(330));
}

TEST_F(DeviceTest, AxesTiltShakeAndSensorSwitches) {
  At(1, [](InputState& s) {
    // SetAxis tells whether the axis is known, so the misspelt or missing one is refused here and
    // reads as 0 with a log line below.
    EXPECT_TRUE(s.SetAxis("Horizontal", 0.5f));
    EXPECT_FALSE(s.SetAxis("Throttle", 1.0f));
    s.SetAcceleration({0.3f, 0, -1});
    s.SetGyroAttitude(glm::quat(0, 1, 0, 0));
    s.SetCompassHeading(90);
  });
  At(2, [](InputState& s) { s.Shake(); });
  engine.Step();
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.5f);
  {
    LogCapture log;
    EXPECT_EQ(Input::GetAxis("Throttle"), 0.0f);
    EXPECT_TRUE(log.Contains("Input axis 'Throttle' is not set up."));
  }
  EXPECT_EQ(Input::acceleration(), glm::vec3(0.3f, 0, -1));
  // The quaternion takes w first, so this is the identity. Attitude and heading have already been
  // delivered, but a sensor that is switched off shows its neutral value.
  EXPECT_EQ(Gyroscope::attitude(), glm::quat(1, 0, 0, 0));
  EXPECT_EQ(Compass::magneticHeading(), 0.0f);
  Gyroscope::SetEnabled(true);
  Compass::SetEnabled(true);
  // No step lies between switching on and reading, so the values delivered earlier were kept and
  // only hidden.
  EXPECT_EQ(Gyroscope::attitude(), glm::quat(0, 1, 0, 0));
  EXPECT_EQ(Compass::magneticHeading(), 90.0f);
  // A shake jolts sideways both ways for a few frames, then the tilt comes back.
  std::vector<float> xs;
  // The shake is set for frame 2, which is the first step of this loop.
  for (int i = 0; i < 8; ++i) {
    engine.Step();
    xs.push_back(Input::acceleration().x);
  }
  // Six frames swing 3 to either side of the tilt of 0.3, then it rests. The comparison is exact,
  // so the low values are written as 0.3f - 3.0f to get the same float rounding.
  EXPECT_EQ(xs, (std::vector<float>{3.3f, 0.3f - 3.0f, 3.3f, 0.3f - 3.0f, 3.3f, 0.3f - 3.0f, 0.3f, 0.3f}));
}

TEST_F(DeviceTest, FrontCameraGivesATestPatternWhilePlaying) {
  ASSERT_FALSE(WebCamTexture::devices().empty());
  EXPECT_TRUE(WebCamTexture::devices().front().isFrontFacing);
  WebCamTexture camera(WebCamTexture::devices().front().name, 16, 8);
  // Index 3 is the fourth byte of the first pixel, which is 0 until something is drawn and 255
  // after.
  EXPECT_EQ(camera.GetPixels32()[3], 0);  // stopped: nothing drawn
  camera.Play();
  engine.Step();
  auto first = camera.GetPixels32();
  EXPECT_EQ(first[3], 255);
  engine.Step();
  camera.Pause();
  EXPECT_FALSE(camera.isPlaying());
  // A frame passed while the camera was still playing, yet the picture equals the first: it is
  // redrawn when it is asked for, not on each step.
  EXPECT_EQ(camera.GetPixels32(), first);  // paused: the picture stays
  camera.Play();
  // Playing again without a step is enough for a new picture, since the frame has moved on since
  // the first was drawn.
  EXPECT_NE(camera.GetPixels32(), first);
  Handheld::Vibrate();
  EXPECT_EQ(InputState::Current().vibrations(), 1);
}
