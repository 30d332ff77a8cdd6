#pragma once
#include <cstdint>
#include <string>

namespace Tolvan::Platform::Android::NativeFeatures {

// The makers' device plug-in class. Every operation starts the plug-in first when it has not
// started; while it cannot start the operations answer 0 / false and do nothing.
class AndroidSinglePlayerNativeUtils {
 public:
  // The plug-in class, package included; a setting of the build.
  static inline std::string pluginClassName = "SinglePlayerUtils";

  static void Initialise();
  static bool IsStarted() { return m_isStarted; }

  // A failing plug-in call reaches the caller: the selfie screen reports it and corrects nothing.
  static int GetFrontFacingCameraOrientation();
  static int GetDeviceDefaultOrientation();
  static bool HasOpenDeviceSettings();
  static void OpenDeviceSettings();
  static void Vibrate(long milliseconds, int amplitude);

 private:
  static bool Started();

  static inline bool m_nativeFeaturesClass = false;
  static inline bool m_isStarted = false;
};

}  // namespace Tolvan::Platform::Android::NativeFeatures
