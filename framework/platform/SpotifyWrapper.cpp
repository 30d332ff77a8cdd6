#include "framework/platform/SpotifyWrapper.h"

#include <exception>

#include "engine/core/Debug.h"
#include "framework/platform/NativePluginHost.h"

void SpotifyWrapper::Start() {
  engine::Behaviour::Start();
  namespace android = ::Tolvan::Platform::Android::NativeFeatures;
  try {
    android::INativePluginHost& host = android::NativePluginHost::Current();
    host.OpenClass(kPluginClass);
    m_nativeFeaturesClass = true;
    host.CallStatic(kPluginClass, "DebugTest", {});
  } catch (const std::exception& e) {
    engine::Debug::LogWarning(std::string("[SpotifyWrapper] ") + e.what());
  }
}

ENGINE_REGISTER(SpotifyWrapper)
