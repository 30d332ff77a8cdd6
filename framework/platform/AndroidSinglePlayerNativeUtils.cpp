#include "framework/platform/AndroidSinglePlayerNativeUtils.h"

#include <exception>

#include "engine/core/Debug.h"
#include "framework/platform/NativePluginHost.h"

namespace Tolvan::Platform::Android::NativeFeatures {

namespace {
// A failing plug-in call never brings the caller down: it answers the fallback.
template <class F, class R>
R Guarded(const char* method, F call, R fallback) {
  try {
    return call();
  } catch (const std::exception& e) {
    engine::Debug::LogWarning(std::string("[AndroidSinglePlayerNativeUtils] ") + method + " failed: " + e.what());
    return fallback;
  }
}
}  // namespace

void AndroidSinglePlayerNativeUtils::Initialise() {
  m_isStarted = false;
  try {
    INativePluginHost& host = NativePluginHost::Current();
    host.OpenClass(pluginClassName);
    m_nativeFeaturesClass = true;
    host.CallStatic(pluginClassName, "Init", {});
    m_isStarted = true;
  } catch (const std::exception&) {
    // Swallowed: the next operation tries again.
  }
}

bool AndroidSinglePlayerNativeUtils::Started() {
  if (!m_isStarted) Initialise();
  return m_isStarted;
}

int AndroidSinglePlayerNativeUtils::GetFrontFacingCameraOrientation() {
  if (!Started()) return 0;
  return NativePluginHost::Current().CallStaticInt(pluginClassName, "GetFrontFacingCameraOrientation");
}

int AndroidSinglePlayerNativeUtils::GetDeviceDefaultOrientation() {
  if (!Started()) return 0;
  return NativePluginHost::Current().CallStaticInt(pluginClassName, "GetDeviceDefaultOrientation");
}

bool AndroidSinglePlayerNativeUtils::HasOpenDeviceSettings() {
  if (!Started()) return false;
  return Guarded("HasOpenDeviceSettingsCapability", [] {
    return NativePluginHost::Current().CallStaticBool(pluginClassName, "HasOpenDeviceSettingsCapability");
  }, false);
}

void AndroidSinglePlayerNativeUtils::OpenDeviceSettings() {
  if (!Started()) return;
  Guarded("OpenDeviceSettings", [] {
    NativePluginHost::Current().CallStatic(pluginClassName, "OpenDeviceSettings", {});
    return true;
  }, false);
}

void AndroidSinglePlayerNativeUtils::Vibrate(long milliseconds, int amplitude) {
  if (!Started()) return;
  Guarded("Vibrate", [&] {
    NativePluginHost::Current().CallStatic(pluginClassName, "Vibrate", {milliseconds, amplitude});
    return true;
  }, false);
}

}  // namespace Tolvan::Platform::Android::NativeFeatures
