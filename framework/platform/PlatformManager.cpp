#include "framework/platform/PlatformManager.h"

#include "engine/core/Debug.h"

namespace Tolvan::Platform {

engine::Ref<PlatformManager> PlatformManager::instance;

void PlatformManager::Awake() {
  engine::Behaviour::Awake();
  instance = this;
}

void PlatformManager::Init(ISaveHandler* saveHandler) {
  if (!_isInit) _saveHandler = saveHandler;
  if (_isInit)
    engine::Debug::LogWarning(
        "[PLATFORMMANAGER] WARNING: Calling Init() on an already initialized PlatformManagerServer. Ignoring call.");
}

void PlatformManager::ManageSaveVersion(int) {}

ISaveManager* PlatformManager::SaveManager() const {
  IPlatformManager* native = _platformManager.get();
  return native ? native->SaveManager() : nullptr;
}

bool PlatformManager::Busy() const {
  IPlatformManager* native = _platformManager.get();
  return native != nullptr && native->Busy();
}

ENGINE_REGISTER(PlatformManager)

}  // namespace Tolvan::Platform
