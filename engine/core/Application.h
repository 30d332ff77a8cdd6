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
