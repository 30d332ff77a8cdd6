#include "framework/platform/DownloadObbExample.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Reflector.h"
#include "framework/platform/AndroidPermissions.h"
#include "framework/platform/ExpansionFileDownloader.h"
#include "framework/platform/NativePluginHost.h"

namespace {
namespace android = ::Tolvan::Platform::Android::NativeFeatures;
}

void DownloadObbExample::Reflect(engine::Reflector& r) {
  r.Field("_sceneToLoad", &DownloadObbExample::_sceneToLoad);
  r.Field("_checkPatchOBB", &DownloadObbExample::_checkPatchOBB);
}

void DownloadObbExample::OnEnable() {
  engine::Behaviour::OnEnable();
  StartRoutine(Checking());
}

engine::Routine DownloadObbExample::Checking() {
  engine::Debug::Log("[DownloadOBB] Checking OBB...");
  co_await engine::Wait::EndOfFrame{};
  // Off the phone there is nothing to fetch.
  if (!ExpansionFileDownloader::Current().RunningOnAndroid()) LoadNext();
  bStarted = true;
}

void DownloadObbExample::Update() {
  if (!bStarted || callFetch) return;
  IExpansionFileDownloader& downloader = ExpansionFileDownloader::Current();
  if (!downloader.RunningOnAndroid()) return;
  if (bMustDownloadOBB) {
    StartRoutine(Fetching());
    return;
  }
  if (bPermissionRequested) return;
  const std::optional<std::string> folder = downloader.GetExpansionFilePath();
  if (!folder) {
    engine::Debug::Log("[DownloadOBB] External storage is not available!");
    return;
  }
  const std::optional<std::string> mainPath = downloader.GetMainOBBPath(*folder);
  const std::optional<std::string> patchPath = downloader.GetPatchOBBPath(*folder);
  engine::Debug::Log("[DownloadOBB] expPath: " + *folder);
  engine::Debug::Log("[DownloadOBB] mainPath: " + mainPath.value_or(""));
  engine::Debug::Log("[DownloadOBB] patchPath: " + patchPath.value_or(""));
  if (mainPath && (patchPath || !_checkPatchOBB)) {
    engine::Debug::Log("[DownloadOBB] OBB is OK. No need to download it from GooglePlay");
    LoadNext();
    return;
  }
  PermissionFlow();
}

void DownloadObbExample::PermissionFlow() {
  android::INativePluginHost& host = android::NativePluginHost::Current();
  bool granted = false;
  try {
    granted = host.HasUserAuthorizedPermission(android::AndroidPermissions::kWriteExternalStorage);
  } catch (const std::exception&) {
    granted = false;
  }
  if (granted) {
    engine::Debug::Log("[DownloadOBB] External storage persmission GRANTED");
    bMustDownloadOBB = true;
    bPermissionRequested = false;
    return;
  }
  engine::Debug::Log("[DownloadOBB] Requesting external storage persmission...");
  try {
    host.RequestUserPermission(android::AndroidPermissions::kWriteExternalStorage);
  } catch (const std::exception&) {
    // Asked again when the app regains focus.
  }
  bPermissionRequested = true;
}

void DownloadObbExample::OnApplicationFocus(bool focused) {
  if (focused && bPermissionRequested && !callFetch) PermissionFlow();
}

engine::Routine DownloadObbExample::Fetching() {
  callFetch = true;
  engine::Debug::Log("[DownloadOBB] Fetching OBB from GooglePlay");
  ExpansionFileDownloader::Current().FetchOBB();
  co_await engine::Wait::NextFrame{};
  engine::Debug::Log("[DownloadOBB] OBB fetching finished. Loading next scene...");
  LoadNext();
}

void DownloadObbExample::LoadNext() { engine::SceneManager::LoadScene(_sceneToLoad); }

ENGINE_REGISTER(DownloadObbExample)
