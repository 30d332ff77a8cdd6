/*
 * Drives the input service and the pad reader with scripted input and checks their answers frame
 * by frame. Input is queued on a ScriptedInput for a coming frame number or set straight on
 * InputState; Engine::Step() runs a frame, and the queries then read the result. The service tests
 * share a fixture that loads a scene holding the service and its action table, while the pad test
 * hands its table to InputPad without a scene. Press and release fall in successive frames, so a
 * "down" query belongs after the first step and an "up" query after the second.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Core.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "input/InputManager.h"
#include "input/InputPad.h"

using namespace engine;
using namespace Tolvan::InputMapping;

namespace {

InputMap::ActionInput Row(InputAction action, DeviceInput quadrant, std::string xbox = "A", std::string ps4 = "CROSS",
                          int key = 0) {
  InputMap::ActionInput row;
  row._action = action;
  row._deviceQuadrant = quadrant;
  row.xbox = std::move(xbox);
  row.ps4 = std::move(ps4);
  row._keyCode = key;
  return row;
}

class InputServiceTest : public testing::Test {
 protected:
  // The engine is declared before the script, so it is already built when this body touches the
  // current InputState. Deinit() runs on a temporary InputDevice here and again in the destructor,
  // so that device state kept outside the object does not pass from one test to the next.
  InputServiceTest() : script(std::make_shared<ScriptedInput>()) {
    InputState::Current().SetSource(script);
    InputDevice().Deinit();
  }
  ~InputServiceTest() override { InputDevice().Deinit(); }

  // The service on an object of a scene loaded now, so that it collects that scene's event systems.
  InputManager* MakeService(std::vector<InputMap::ActionInput> rows) {
    // The fixture owns the table and the service is handed map.get(), so the table has to stay in
    // place while the service uses it. A second call in the same test would free the first table.
    map = std::make_unique<InputMap>();
    map->_inputs = std::move(rows);
    SceneManager::RegisterScene("Service", [this](Scene&, std::string&) {
      auto* o = SceneObject::Create("Input");
      // The object is inactive while the component is added, so the table and the trace flag are
      // set before the service becomes active.
      o->SetActive(false);
      auto* service = o->AddComponent<InputManager>();
      service->_inputMap = map.get();
      service->_trace = true;
      o->SetActive(true);
      SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
      return true;
    });
    EXPECT_TRUE(SceneManager::LoadScene("Service"));
    return InputManager::instance.get();
  }
  // Queues a touch down for the next frame and its release for the frame after, but runs neither.
  // At frame 10 the finger goes down in frame 11 and up in frame 12, so the caller needs two steps
  // to complete the tap.
  void Tap(glm::vec2 at) {
    const long f = Time::frameCount() + 1;
    script->At(f, [at](InputState& s) { s.TouchDown(0, at); });
    script->At(f + 1, [at](InputState& s) { s.TouchUp(0, at); });
  }

  Engine engine;
  std::shared_ptr<ScriptedInput> script;
  std::unique_ptr<InputMap> map;
};

}  // namespace

TEST_F(InputServiceTest, QuadrantTapsPressActionsAndTheMiddleLinesCountRightAndUp) {
  InputManager* service = MakeService({Row(InputAction::Accept, DeviceInput::UpLeftTap),
                                       Row(InputAction::Back, DeviceInput::UpRightTap),
                                       Row(InputAction::Up, DeviceInput::DownLeftTap),
                                       Row(InputAction::Down, DeviceInput::DownRightTap)});
  ASSERT_NE(service, nullptr);
  ASSERT_EQ(InputDevice::halfWidth(), 640);
  ASSERT_EQ(InputDevice::halfHeight(), 360);
  struct Case {
    glm::vec2 at;
    InputAction pressed;
  };
  // The last four points surround the centre (640, 360) and fix who owns the middle lines: x = 640
  // counts as right and y = 360 as up. So (639, 359) is down-left, while (640, 360) is up-right.
  const Case cases[] = {{{100, 600}, InputAction::Accept}, {{640, 600}, InputAction::Back},
                        {{639, 359}, InputAction::Up},     {{640, 359}, InputAction::Down},
                        {{639, 360}, InputAction::Accept}, {{640, 360}, InputAction::Back}};
  for (const Case& c : cases) {
    Tap(c.at);
    engine.Step();
    // All four actions are queried for each tap, so a tap that also pressed a neighbouring
    // quadrant's action would fail.
    for (InputAction a : {InputAction::Accept, InputAction::Back, InputAction::Up, InputAction::Down}) {
      EXPECT_EQ(service->IsButtonDown(a), a == c.pressed) << c.at.x << "," << c.at.y << " " << InputActionName(a);
      EXPECT_EQ(service->IsButtonPressed(a), a == c.pressed);
      EXPECT_FALSE(service->IsButtonUp(a));
    }
    // Runs the release frame, which also leaves no finger down when the next case queues its tap.
    engine.Step();
    EXPECT_TRUE(service->IsButtonUp(c.pressed));
    EXPECT_FALSE(service->IsButtonDown(c.pressed));
  }
}

TEST_F(InputServiceTest, AnActionWithoutAQuadrantIsReportedNotMapped) {
  InputManager* service = MakeService({Row(InputAction::Accept, DeviceInput::UpLeftTap),
                                       Row(InputAction::Gyro_L, DeviceInput::RollLeft)});
  // This point is in the down-left quadrant, which no row uses. Accept is therefore mapped but not
  // pressed, and must answer false without a message, unlike Back, which has no row and is
  // reported on each query.
  Tap({100, 100});
  engine.Step();
  LogCapture log;
  EXPECT_FALSE(service->IsButtonDown(InputAction::Accept));
  EXPECT_FALSE(log.Contains("not mapped"));
  EXPECT_FALSE(service->IsButtonDown(InputAction::Back));
  EXPECT_FALSE(service->IsButtonDown(InputAction::Back));
  EXPECT_EQ(log.Count("Button 'Back' is not mapped for device."), 2);
  // Mapped to a roll only: not mapped either, even while rolled.
  InputState::Current().SetAcceleration({-0.8f, 0, -1});
  EXPECT_FALSE(service->IsButtonPressed(InputAction::Gyro_L));
  EXPECT_TRUE(log.Contains("Button 'Gyro_L' is not mapped for device."));
}

TEST_F(InputServiceTest, ARollMovesBothAxesOnceAndPressesRolledActions) {
  // One action may have several rows. The tap row gives Elastic_R a quadrant, so it counts as
  // mapped, and the roll row can then press it as well; with the roll row alone it would be
  // reported like Gyro_L in the test above.
  InputManager* service = MakeService({Row(InputAction::Elastic_R, DeviceInput::UpLeftTap),
                                       Row(InputAction::Elastic_R, DeviceInput::RollRight)});
  script->At(Time::frameCount() + 1, [](InputState& s) { s.SetAcceleration({0.3f, 0, -1}); });
  engine.Step();
  // The axis gives a full 1 for a tilt of 0.3, not the tilt itself. The vertical axis turns
  // positive too, although x is the one component that is tilted.
  EXPECT_EQ(service->GetAxis(Axis::Horizontal), 1.0f);
  EXPECT_TRUE(service->IsAxisDown(Axis::Horizontal, AxisState::Positive));
  EXPECT_TRUE(service->IsAxisDown(Axis::Vertical, AxisState::Positive));
  EXPECT_FALSE(service->IsAxisDown(Axis::Horizontal, AxisState::Negative));
  EXPECT_FALSE(service->IsAxisDown(Axis::Trigger_L, AxisState::Positive));
  // 0.3 is an axis reading but not yet a roll.
  EXPECT_FALSE(service->IsButtonPressed(InputAction::Elastic_R));
  // The tilt stays at 0.3 in this frame. The axis was already positive in the frame before, so it
  // no longer counts as just pressed.
  engine.Step();
  EXPECT_FALSE(service->IsAxisDown(Axis::Horizontal, AxisState::Positive));
  script->At(Time::frameCount() + 1, [](InputState& s) { s.SetAcceleration({0.6f, 0, -1}); });
  engine.Step();
  EXPECT_TRUE(service->IsButtonPressed(InputAction::Elastic_R));
  // The three tilts bracket two limits: 0.1 leaves the axes at 0, 0.3 moves them without being a
  // roll, and 0.6 is a roll.
  script->At(Time::frameCount() + 1, [](InputState& s) { s.SetAcceleration({0.1f, 0, -1}); });
  engine.Step();
  EXPECT_FALSE(service->IsAxisDown(Axis::Horizontal, AxisState::Idle));  // idle is never "just pressed"
  EXPECT_EQ(service->GetAxis(Axis::Vertical), 0.0f);
}

TEST_F(InputServiceTest, TheInputSwitchTurnsTheScenesEventSystemsOffAndOn) {
  InputManager* service = MakeService({});
  auto* canvas = SceneObject::Create("Canvas");
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<GraphicRaycaster>();
  auto* o = SceneObject::Create("Button", canvas->transform());
  o->AddComponent<RectTransform>()->SetSizeDelta({200, 200});
  o->AddComponent<Image>();
  int clicks = 0;
  // The counter's address serves as the listener's key. The button is 200 by 200 and the taps go
  // to the screen centre, (640, 360), where the button must lie for the second tap to count.
  o->AddComponent<Button>()->onClick.Add(static_cast<const void*>(&clicks), [&] { ++clicks; });
  LogCapture log;
  service->EnableInput(false);
  EXPECT_FALSE(service->IsInputEnabled());
  EXPECT_TRUE(log.Contains("EnableInput: False"));
  Tap({640, 360});
  // Three frames cover the touch, its release and one more, so a late click would still be
  // counted. The same tap and frame count are repeated after switching on, which shows that the
  // switch made the difference.
  engine.RunFrames(3);
  EXPECT_EQ(clicks, 0);
  service->EnableInput(true);
  EXPECT_TRUE(log.Contains("EnableInput: True"));
  Tap({640, 360});
  engine.RunFrames(3);
  EXPECT_EQ(clicks, 1);
  // Switched off before a scene load: the new scene's event systems stay as the scene made them.
  service->EnableInput(false);
  SceneManager::RegisterScene("Next", [](Scene&, std::string&) {
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    return true;
  });
  ASSERT_TRUE(SceneManager::LoadScene("Next"));
  ASSERT_NE(EventSystem::current(), nullptr);
  EXPECT_TRUE(EventSystem::current()->enabled());
}

TEST(InputPadTest, PadsByNameAndPresetButtons) {
  Engine engine;
  auto script = std::make_shared<ScriptedInput>();
  InputState::Current().SetSource(script);
  InputMap map;
  const auto& cross = InputMap::_presetCross;
  // The row is written from the cross preset's own button names and key, so the expected codes
  // below follow from the preset. The row has no tap quadrant, which the pad does not need.
  map._inputs = {Row(InputAction::Accept, DeviceInput::None, std::string(XBOXPadMapping::Name(cross._xboxButton)),
                     std::string(DS4PadMapping::Name(cross._DS4Button)), cross._keyCode)};
  struct Case {
    std::vector<std::string> names;
    int firstPad;
    int acceptKey;  // of the first pad
    const char* horizontalAxis;
  };
  // The first pad is the index of the first name that is not empty. The Accept code grows by 20
  // per index within a layout: 350 at index 0 and 370 at index 1 for one, 371 at index 1 and 411
  // at index 3 for the other. The expected axis name tells the two layouts apart.
  const Case cases[] = {
      {{"", "Xbox Wireless Controller"}, 1, 370, "Horizontal"},
      {{"", "Wireless Controller"}, 1, 371, "HorizontalDS4Pad"},
      {{"Generic GAMEPAD"}, 0, 350, "Horizontal"},
      {{"", "", "", "USB Joystick"}, 3, 411, "HorizontalDS4Pad"},
  };
  for (const Case& c : cases) {
    InputState::Current().SetJoystickNames(c.names);
    InputPad pad;
    LogCapture log;
    ASSERT_TRUE(pad.InitChecked(&map));
    // names.back() is the detected pad because each case puts its one real name last.
    EXPECT_TRUE(log.Contains("Pad '" + c.names.back() + " (" + std::to_string(c.firstPad) + ")' detected."));
    EXPECT_EQ(pad.FirstPad(), c.firstPad);
    EXPECT_EQ(pad._padButtonsMap[size_t(c.firstPad)]->at(InputAction::Accept), c.acceptKey);
    EXPECT_EQ(pad._axisMap[size_t(c.firstPad)]->at(Axis::Horizontal), c.horizontalAxis);
    // The pad's own code and the keyboard's Space must both press Accept. Space counts even when
    // the query names the pad's index.
    for (int key : {c.acceptKey, int(KeyCode::Space)}) {
      const long f = Time::frameCount() + 1;
      script->At(f, [key](InputState& s) { s.KeyDown(key); });
      script->At(f + 1, [key](InputState& s) { s.KeyUp(key); });
      engine.Step();
      EXPECT_TRUE(pad.IsButtonDown(InputAction::Accept)) << key;
      EXPECT_TRUE(pad.IsButtonPressed(InputAction::Accept, c.firstPad));
      engine.Step();
      EXPECT_TRUE(pad.IsButtonUp(InputAction::Accept));
    }
  }
  // No pad: the keyboard alone, and every axis reads 0.
  InputState::Current().SetJoystickNames({});
  // With no joystick the first pad is -1. The "Horizontal" axis is set to 1 below to show that the
  // 0 comes from having no pad and not from an idle axis.
  InputPad pad;
  pad.Init(&map);
  EXPECT_EQ(pad.FirstPad(), -1);
  script->At(Time::frameCount() + 1, [](InputState& s) {
    s.KeyDown(KeyCode::Space);
    s.SetAxis("Horizontal", 1.0f);
  });
  engine.Step();
  EXPECT_TRUE(pad.IsButtonDown(InputAction::Accept));
  EXPECT_EQ(pad.GetAxis(Axis::Horizontal), 0.0f);
  // A row naming a button that does not exist fails the set-up.
  map._inputs[0].ps4 = "TOUCHPAD";
  // This name selects the DS4 layout, as in the second case above, so it is the ps4 column with
  // the unknown name that gets read.
  InputState::Current().SetJoystickNames({"Wireless Controller"});
  LogCapture log;
  EXPECT_FALSE(pad.InitChecked(&map));
  EXPECT_TRUE(log.Contains("'TOUCHPAD' is not a button of DS4PadMapping.Buttons."));
  // A joystick index outside the known ones gives code 0 and a message. The Xbox call below passes
  // no index and gets 333, which lies below the codes of pad 0.
  EXPECT_EQ(DS4PadMapping::GetKeyCodeOfButton(9, DS4PadMapping::Buttons::CROSS), 0);
  EXPECT_TRUE(log.Contains("Joystick 9 does not contain CROSS"));
  EXPECT_EQ(XBOXPadMapping::GetKeyCodeOfButton(XBOXPadMapping::Buttons::Y), 333);
}
