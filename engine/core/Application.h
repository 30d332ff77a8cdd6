#pragma once
#include <string>

namespace engine {

class Application {
 public:
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static void Quit();
  static bool isQuitting();
  static const std::string& persistentDataPath();
  static void SetPersistentDataPath(std::string path);
  static bool isShuttingDown();

  // The platform's reports: the application lost or regained the focus (a system dialog or
  // another app in front of it), or was paused or resumed (sent to the background and back).
  // Behaviours are told at the start of a frame; each change takes a frame of its own, so a focus
  // lost and regained at once is seen lost for one frame. A report that changes nothing is dropped.
  static void ReportFocus(bool hasFocus);
  static void ReportPause(bool paused);
  // What the behaviours were last told.
  static bool isFocused();
  static bool isPaused();
};

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };

// The device's screen: what cameras without a target texture draw into. 1280 x 720, landscape,
// unless set otherwise.
class Screen {
 public:
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
  static int sleepTimeout();
  static void SetSleepTimeout(int value);
  static int width();
  static int height();
  // Sizes below 1 are refused with an error; the size stays.
  static void SetResolution(int width, int height);
  static ScreenOrientation orientation();
  // Turning between portrait and landscape swaps width and height.
  static void SetOrientation(ScreenOrientation orientation);
};

// Requests to free memory and unload assets that nothing references; counted so tests can see them.
class GarbageCollector {
 public:
  static void Collect();
  static int requests();
};

}  // namespace engine
