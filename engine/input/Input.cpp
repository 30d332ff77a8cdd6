#include "engine/input/Input.h"

#include "engine/input/InputState.h"

namespace engine {

namespace {
InputState& State() { return InputState::Current(); }
}  // namespace

int Input::touchCount() { return int(State().touches().size()); }
Touch Input::GetTouch(int index) {
  const auto& t = State().touches();
  return index >= 0 && index < int(t.size()) ? t[size_t(index)] : Touch{};
}
const std::vector<Touch>& Input::touches() { return State().touches(); }
bool Input::simulateMouseWithTouches() { return State().simulateMouseWithTouches; }
void Input::SetSimulateMouseWithTouches(bool on) { State().simulateMouseWithTouches = on; }
glm::vec3 Input::mousePosition() { return glm::vec3(State().mousePosition(), 0.0f); }
bool Input::GetMouseButton(int button) { return State().mouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return State().mouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return State().mouseButtonUp(button); }
bool Input::GetKey(int keyCode) { return State().key(keyCode); }
bool Input::GetKeyDown(int keyCode) { return State().keyDown(keyCode); }
bool Input::GetKeyUp(int keyCode) { return State().keyUp(keyCode); }
float Input::GetAxis(const std::string& name) { return State().axis(name); }
std::vector<std::string> Input::GetJoystickNames() { return State().joystickNames(); }
glm::vec3 Input::acceleration() { return State().acceleration(); }
DeviceOrientation Input::deviceOrientation() { return State().deviceOrientation(); }
ScreenOrientation Input::screenOrientation() { return Screen::orientation(); }

bool Gyroscope::enabled() { return State().gyroEnabled; }
void Gyroscope::SetEnabled(bool on) { State().gyroEnabled = on; }
bool Gyroscope::supported() { return State().gyroSupported(); }
glm::quat Gyroscope::attitude() { return State().gyroAttitude(); }

bool Compass::enabled() { return State().compassEnabled; }
void Compass::SetEnabled(bool on) { State().compassEnabled = on; }
float Compass::magneticHeading() { return State().compassHeading(); }

void Handheld::Vibrate() { State().Vibrate(); }

}  // namespace engine
