#include "framework/platform/MobileUtilities.h"

#include <exception>

#include "framework/platform/AndroidiOSPermissions.h"
#include "framework/platform/NativePluginHost.h"

void MobileUtilities::Vibrate(long milliseconds) {
  Tolvan::Platform::AndroidiOS::NativeFeatures::AndroidiOSMisc::Vibrate(milliseconds, 2);
}

void MobileUtilities::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
  try {
    Tolvan::Platform::Android::NativeFeatures::NativePluginHost::Current().VibratePattern(pattern, repeat);
  } catch (const std::exception&) {
    // No vibrator service: nothing vibrates.
  }
}
