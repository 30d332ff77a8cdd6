#include "framework/platform/AndroidPermissions.h"

#include <exception>

#include "framework/platform/NativePluginHost.h"

namespace Tolvan::Platform::Android::NativeFeatures {

bool AndroidPermissions::HasCameraPermission() {
  try {
    return NativePluginHost::Current().HasUserAuthorizedPermission(kCamera);
  } catch (const std::exception&) {
    return false;
  }
}

void AndroidPermissions::RequestCameraPermission() {
  if (HasCameraPermission()) return;
  try {
    NativePluginHost::Current().RequestUserPermission(kCamera);
  } catch (const std::exception&) {
    // No permission service: the camera stays refused.
  }
}

}  // namespace Tolvan::Platform::Android::NativeFeatures
