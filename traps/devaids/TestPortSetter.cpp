/*
 * Writes the broadcast port, and in two of the three setters the host address, to the player
 * preferences. Each setter opens the preferences, changes them and saves them through the same
 * object.
 */
#include "traps/devaids/TestPortSetter.h"

#include "engine/data/Reflector.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SystemInfo.h"
#include "framework/platform/PersistentData.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(TestPortSetter)

namespace {
constexpr size_t kDeveloperDevices = 4;
}

void TestPortSetter::Reflect(engine::Reflector& r) { r.Field("developerDevices", &TestPortSetter::developerDevices); }

engine::Preferences TestPortSetter::PlayerPreferences() {
  return engine::Preferences(Tolvan::Platform::PersistentData::PathOf(engine::Preferences::kFileName));
}

void TestPortSetter::SetPort(int portProfile) {
  engine::Preferences preferences = PlayerPreferences();
  preferences.SetInt(kPortKey, portProfile);
  // Clears the host so that one stored earlier by setHostPort does not stay paired with the new
  // port.
  preferences.SetString(kHostKey, "");
  preferences.Save();
}

void TestPortSetter::setHostPort(const std::string& hostIP, int nPort) {
  engine::Preferences preferences = PlayerPreferences();
  preferences.SetString(kHostKey, hostIP);
  preferences.SetInt(kPortKey, nPort);
  preferences.Save();
}

void TestPortSetter::SetAutoPort() {
  const std::string& device = engine::SystemInfo::deviceUniqueIdentifier();
  int profile = kUnlistedPort;
  // Entries past the fourth are ignored, which keeps a matched profile within 0 to 3; on
  // duplicates the first wins.
  for (size_t i = 0; i < developerDevices.size() && i < kDeveloperDevices; ++i)
    if (developerDevices[i] == device) {
      profile = static_cast<int>(i);
      break;
    }
  // Unlike SetPort, this leaves a stored host as it is.
  engine::Preferences preferences = PlayerPreferences();
  preferences.SetInt(kPortKey, profile);
  preferences.Save();
}

}  // namespace Tolvan::Blorins::BlorinsWorld
