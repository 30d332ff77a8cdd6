#include "framework/platform/AndroidiOSPermissions.h"

#include "framework/platform/AndroidPermissions.h"
#include "framework/platform/AndroidSinglePlayerNativeUtils.h"

namespace Tolvan::Platform::AndroidiOS::NativeFeatures {

namespace android = ::Tolvan::Platform::Android::NativeFeatures;

bool AndroidiOSPermissions::HasCameraPermission() {
  bCameraPermission = android::AndroidPermissions::HasCameraPermission();
  return bCameraPermission;
}

void AndroidiOSPermissions::RequestCameraPermission() { android::AndroidPermissions::RequestCameraPermission(); }

bool AndroidiOSPermissions::HasOpenDeviceSettings() { return android::AndroidSinglePlayerNativeUtils::HasOpenDeviceSettings(); }

void AndroidiOSPermissions::OpenDeviceSettings() { android::AndroidSinglePlayerNativeUtils::OpenDeviceSettings(); }

void AndroidiOSMisc::Vibrate(long milliseconds, int amplitude) {
  android::AndroidSinglePlayerNativeUtils::Vibrate(milliseconds, amplitude);
}

void AndroidiOSMisc::SaveToGallery(const std::string&) {}

}  // namespace Tolvan::Platform::AndroidiOS::NativeFeatures
