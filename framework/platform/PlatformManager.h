#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/platform/IPlatformManager.h"
#include "framework/platform/ISaveHandler.h"
#include "framework/platform/ISaveManager.h"

namespace Tolvan::Platform {

// The one front between the game and the device's services, placed in the first scene.
class PlatformManager : public engine::Behaviour {
  ENGINE_TYPE(PlatformManager, engine::Behaviour)

  // The front, set on its creation.
  static engine::Ref<PlatformManager> instance;

  // Every override runs its base's Init first and ends when initialisation had already run.
  virtual void Init(ISaveHandler* saveHandler);
  // Called back by the save handler while it decodes a file of an older save version.
  virtual void ManageSaveVersion(int headerVersion);

  // Valid from the end of Init on; empty before.
  IPlatformManager* NativePlatformManager() const { return _platformManager.get(); }
  ISaveManager* SaveManager() const;
  // The save handler given to Init; empty before.
  ISaveHandler* CurrentSaveHandler() const { return _saveHandler.get(); }
  bool Busy() const;

 protected:
  PlatformManager() = default;
  void Awake() override;

  bool _isInit = false;
  engine::Ref<IPlatformManager> _platformManager;
  engine::Ref<ISaveHandler> _saveHandler;
};

}  // namespace Tolvan::Platform
