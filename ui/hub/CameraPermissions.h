#pragma once

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// The camera-permission road shared by the hub's camera button and the selfie screen: the system's
// request the first time, the device settings afterwards. The preference remembers the first ask.
class CameraPermissions {
 public:
  static constexpr const char* kFirstOpenPreference = "FirstOpenCameraPermissions";

  // Asks the platform again and caches the answer.
  static bool Refresh();
  static bool AskedBefore();
  // The system's request, then the preference set to 1, whatever the player answers.
  static void RequestFirstTime();
  // False when the device settings cannot be opened.
  static bool OpenSettings();
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
