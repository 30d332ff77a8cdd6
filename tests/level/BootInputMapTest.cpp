/*
 * Boots the real content and checks the action table that its boot scene gives the input service.
 * The table is first checked row by row for coverage and valid button names, then used: scripted
 * taps near the four screen corners must press the actions mapped there.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/InputState.h"
#include "input/InputDevice.h"
#include "input/InputManager.h"
#include "input/PadMapping.h"
#include "tests/support/ContentLevel.h"

namespace {

using namespace Tolvan::InputMapping;

class BootInputMap : public leveltest::ContentLevelTest {
 protected:
  BootInputMap() { engine::InputState::Current().SetSource(script_); }

  // A finger down at `at` in the next frame, up in the one after.
  void Tap(glm::vec2 at) {
    const long f = engine::Time::frameCount() + 1;
    script_->At(f, [at](engine::InputState& s) { s.TouchDown(0, at); });
    script_->At(f + 1, [at](engine::InputState& s) { s.TouchUp(0, at); });
    // Runs the frame of the touch, so the caller can query at once. The release is still queued
    // and needs a further step.
    engine_.Step();
  }

  std::shared_ptr<engine::ScriptedInput> script_ = std::make_shared<engine::ScriptedInput>();
};

TEST_F(BootInputMap, TheBootSceneStartsTheInputServiceFromThePhoneTable) {
  Boot();
  InputManager* service = InputManager::instance.get();
  ASSERT_NE(service, nullptr);
  ASSERT_NE(service->_inputMap.get(), nullptr) << "the boot scene names the table";
  // An action may have several rows, so the size is a lower bound; the array below shows whether
  // each action has one.
  EXPECT_TRUE(service->_inputMap->_inputs.size() >= size_t(kInputActionCount));
  bool every[kInputActionCount] = {};
  for (const InputMap::ActionInput& row : service->_inputMap->_inputs) {
    every[int(row._action)] = true;
    EXPECT_TRUE(XBOXPadMapping::Parse(row.xbox)) << InputActionName(row._action) << ": " << row.xbox;
    EXPECT_TRUE(DS4PadMapping::Parse(row.ps4)) << InputActionName(row._action) << ": " << row.ps4;
  }
  for (int a = 0; a < kInputActionCount; ++a) EXPECT_TRUE(every[a]) << InputActionName(InputAction(a)) << " has a row";

  const float w = float(InputDevice::halfWidth()), h = float(InputDevice::halfHeight());
  struct Case {
    glm::vec2 at;
    std::vector<InputAction> pressed, notPressed;
  };
  // One quadrant can press several actions. With half sizes of 640 and 360 the points are (650,
  // 10), (10, 10), (10, 710) and (1270, 710): lower right, lower left, upper left and upper right.
  const Case cases[] = {
      {{w + 10, 10}, {InputAction::Accept, InputAction::Right, InputAction::Tap_1}, {InputAction::Back, InputAction::Pause}},
      {{10, 10}, {InputAction::Back, InputAction::Left, InputAction::Down}, {InputAction::Accept, InputAction::Up}},
      {{10, 2 * h - 10}, {InputAction::Options, InputAction::Up}, {InputAction::Down, InputAction::Pause}},
      {{2 * w - 10, 2 * h - 10}, {InputAction::Pause}, {InputAction::Accept, InputAction::Options}},
  };
  engine::LogCapture logs;
  for (const Case& c : cases) {
    Tap(c.at);
    for (InputAction a : c.pressed) EXPECT_TRUE(service->IsButtonDown(a)) << c.at.x << "," << c.at.y << " " << InputActionName(a);
    for (InputAction a : c.notPressed) EXPECT_FALSE(service->IsButtonDown(a)) << c.at.x << "," << c.at.y << " " << InputActionName(a);
    // Lifts the finger, so that the next case starts with a fresh touch.
    engine_.Step();
  }
  EXPECT_FALSE(logs.Contains("not mapped")) << logs.Text();
}

}  // namespace
