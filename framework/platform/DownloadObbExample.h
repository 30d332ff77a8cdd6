#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Reflector;
}

// The start scene's loader: makes sure the expansion files are in place, then loads the first real
// scene directly.
class DownloadObbExample : public engine::Behaviour {
  ENGINE_TYPE(DownloadObbExample, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  std::string _sceneToLoad;
  bool _checkPatchOBB = false;
  bool callFetch = false;
  bool bStarted = false;
  bool bPermissionRequested = false;
  bool bMustDownloadOBB = false;

 protected:
  void OnEnable() override;
  void Update() override;
  // Back from the permission dialog, a pending storage permission is asked about again.
  void OnApplicationFocus(bool focused) override;

 private:
  engine::Routine Checking();
  engine::Routine Fetching();
  void PermissionFlow();
  void LoadNext();
};
