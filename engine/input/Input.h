#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/input/Touch.h"

namespace engine {

// The device's input as the current frame sees it; reads the current engine's input state.
class Input {
 public:
  static int touchCount();
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();
  static bool touchSupported() { return true; }
  static bool simulateMouseWithTouches();
  static void SetSimulateMouseWithTouches(bool on);
  static glm::vec3 mousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static bool GetKey(int keyCode);
  static bool GetKeyDown(int keyCode);
  static bool GetKeyUp(int keyCode);
  // A named axis of the input configuration; 0 with an error line for an unknown name.
  static float GetAxis(const std::string& name);
  static std::vector<std::string> GetJoystickNames();
  static glm::vec3 acceleration();
  static DeviceOrientation deviceOrientation();
  static ScreenOrientation screenOrientation();
};

class Gyroscope {
 public:
  static bool enabled();
  static void SetEnabled(bool on);
  static bool supported();
  // Identity while switched off.
  static glm::quat attitude();
};

class Compass {
 public:
  static bool enabled();
  static void SetEnabled(bool on);
  // Degrees from magnetic north; 0 while switched off.
  static float magneticHeading();
};

class Handheld {
 public:
  static void Vibrate();
};

}  // namespace engine
