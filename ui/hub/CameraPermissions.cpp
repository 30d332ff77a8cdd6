/*
 * Wraps the platform's camera-permission calls and keeps a saved flag telling whether the first
 * request was made, so that callers can choose between that request and the device settings.
 */
#include "ui/hub/CameraPermissions.h"

#include "engine/platform/Preferences.h"
#include "framework/platform/AndroidiOSPermissions.h"
#include "framework/platform/PersistentData.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

namespace {
using Tolvan::Platform::AndroidiOS::NativeFeatures::AndroidiOSPermissions;

engine::Preferences PlayerPreferences() {
  return engine::Preferences(Tolvan::Platform::PersistentData::PathOf(engine::Preferences::kFileName));
}
}  // namespace

bool CameraPermissions::Refresh() { return AndroidiOSPermissions::HasCameraPermission(); }

// A preference never written reads as 0, which means not asked yet.
bool CameraPermissions::AskedBefore() { return PlayerPreferences().GetInt(kFirstOpenPreference, 0) != 0; }

void CameraPermissions::RequestFirstTime() {
  AndroidiOSPermissions::RequestCameraPermission();
  Refresh();
  // One object serves both calls below: each PlayerPreferences() builds another, and Save must act
  // on the one SetInt changed.
  engine::Preferences preferences = PlayerPreferences();
  preferences.SetInt(kFirstOpenPreference, 1);
  preferences.Save();
}

bool CameraPermissions::OpenSettings() {
  if (!AndroidiOSPermissions::HasOpenDeviceSettings()) return false;
  AndroidiOSPermissions::OpenDeviceSettings();
  return true;
}

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
