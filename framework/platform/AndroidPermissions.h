#pragma once

namespace Tolvan::Platform::Android::NativeFeatures {

// The Android runtime permission service, for the camera.
class AndroidPermissions {
 public:
  static constexpr const char* kCamera = "android.permission.CAMERA";
  static constexpr const char* kWriteExternalStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

  static bool HasCameraPermission();
  // Asks the user when not granted; the answer arrives later.
  static void RequestCameraPermission();
};

}  // namespace Tolvan::Platform::Android::NativeFeatures
