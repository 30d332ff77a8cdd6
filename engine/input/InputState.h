#pragma once
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Touch.h"

namespace engine {

class InputState;

// Where the device's readings come from: asked once a frame, in the frame loop's input stage,
// to push what happened since the last frame.
class InputSource {
 public:
  virtual ~InputSource() = default;
  virtual void Feed(long frame, InputState& state) = 0;
};

// The device: touches, pointer, keys, pads, axes and sensors as the frame sees them. The
// engine's input stage starts a frame (touches that ended leave, the rest turn stationary, the
// per-frame flags clear), then the source pushes its events.
class InputState : public EngineModule {
 public:
  static InputState& Current();

  void SetSource(std::shared_ptr<InputSource> source) { source_ = std::move(source); }
  void Input() override;

  // --- what a source pushes ---
  void TouchDown(int id, glm::vec2 position);
  void TouchMove(int id, glm::vec2 position);
  void TouchUp(int id, glm::vec2 position);
  void TouchCancel(int id);
  void KeyDown(int keyCode);
  void KeyUp(int keyCode);
  // False (and nothing set) for an axis the input configuration does not define.
  bool SetAxis(const std::string& name, float value);
  // Tilt: the acceleration the device rests at, in g.
  void SetAcceleration(glm::vec3 acceleration);
  // A few frames of strong jolts, sideways both ways and down, then back to the resting tilt.
  void Shake();
  void SetGyroAttitude(glm::quat attitude) { gyroAttitude_ = attitude; }
  void SetGyroSupported(bool supported) { gyroSupported_ = supported; }
  void SetCompassHeading(float degrees) { compassHeading_ = degrees; }
  void SetDeviceOrientation(DeviceOrientation o) { deviceOrientation_ = o; }
  void SetJoystickNames(std::vector<std::string> names) { joystickNames_ = std::move(names); }
  void DefineAxis(const std::string& name) { axes_.try_emplace(name, 0.0f); }

  // --- what the frame reads ---
  const std::vector<Touch>& touches() const { return touches_; }
  bool touchesActive() const;
  glm::vec2 mousePosition() const { return mousePosition_; }
  bool mouseButton(int b) const { return b >= 0 && b < 3 && mouseHeld_[b]; }
  bool mouseButtonDown(int b) const { return b >= 0 && b < 3 && mouseDown_[b]; }
  bool mouseButtonUp(int b) const { return b >= 0 && b < 3 && mouseUp_[b]; }
  bool simulateMouseWithTouches = true;
  bool key(int keyCode) const;
  bool keyDown(int keyCode) const;
  bool keyUp(int keyCode) const;
  bool HasAxis(const std::string& name) const { return axes_.count(name) != 0; }
  float axis(const std::string& name) const;
  glm::vec3 acceleration() const { return acceleration_; }
  bool gyroEnabled = false;
  bool gyroSupported() const { return gyroSupported_; }
  glm::quat gyroAttitude() const { return gyroEnabled ? gyroAttitude_ : glm::quat(1, 0, 0, 0); }
  bool compassEnabled = false;
  float compassHeading() const { return compassEnabled ? compassHeading_ : 0.0f; }
  DeviceOrientation deviceOrientation() const { return deviceOrientation_; }
  const std::vector<std::string>& joystickNames() const { return joystickNames_; }

  // Vibration requests, recorded.
  void Vibrate() { ++vibrations_; }
  int vibrations() const { return vibrations_; }

 private:
  Touch* FindTouch(int id);
  void BeginFrame();
  static bool JoystickButtonMatch(const std::set<int>& keys, int keyCode);

  std::shared_ptr<InputSource> source_;
  std::vector<Touch> touches_;
  glm::vec2 mousePosition_{0.0f};
  bool mouseHeld_[3] = {false, false, false};
  bool mouseDown_[3] = {false, false, false};
  bool mouseUp_[3] = {false, false, false};
  std::set<int> keysHeld_, keysDown_, keysUp_;
  std::map<std::string, float, std::less<>> axes_ = {
      {"Horizontal", 0.0f}, {"Vertical", 0.0f}, {"HorizontalDS4Pad", 0.0f}, {"VerticalDS4Pad", 0.0f}};
  glm::vec3 restingAcceleration_{0.0f, 0.0f, -1.0f};
  glm::vec3 acceleration_{0.0f, 0.0f, -1.0f};
  int shakeFrames_ = 0;
  bool gyroSupported_ = true;
  glm::quat gyroAttitude_{1, 0, 0, 0};
  float compassHeading_ = 0.0f;
  DeviceOrientation deviceOrientation_ = DeviceOrientation::LandscapeLeft;
  std::vector<std::string> joystickNames_;
  int vibrations_ = 0;
  // For the tap count: where and when the last touch ended.
  double lastTapTime_ = -1.0;
  glm::vec2 lastTapPosition_{0.0f};
  int lastTapCount_ = 0;
};

// A source that plays actions at given frames; what the runner's input script and tests use.
class ScriptedInput : public InputSource {
 public:
  using Action = std::function<void(InputState&)>;
  void At(long frame, Action action) { actions_[frame].push_back(std::move(action)); }
  void Feed(long frame, InputState& state) override;
  bool empty() const { return actions_.empty(); }
  // The engine frame that counts as the script's frame 0.
  long frameOffset = 0;

 private:
  std::map<long, std::vector<Action>> actions_;
};

}  // namespace engine
