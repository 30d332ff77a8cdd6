#pragma once
#include <string>

namespace Tolvan::Platform::AndroidiOS::NativeFeatures {

// The fronts the user interface calls; they pass on to the Android forms.
class AndroidiOSPermissions {
 public:
  static bool HasCameraPermission();
  static void RequestCameraPermission();
  static bool HasOpenDeviceSettings();
  static void OpenDeviceSettings();
  static bool PermissionsSetted() { return bPermissionsSetted; }

  static inline bool bPermissionsSetted = false;
  static inline bool bCameraPermission = false;
};

class AndroidiOSMisc {
 public:
  static void Vibrate(long milliseconds, int amplitude);
  static void SaveToGallery(const std::string& path);
};

class AndroidiOSSocial {};

}  // namespace Tolvan::Platform::AndroidiOS::NativeFeatures
