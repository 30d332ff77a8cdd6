#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Preferences;
class Reflector;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

// A development aid of the multi-device mode: it writes the broadcast port and host address that
// mode would read to the player preferences. Nothing calls it.
class TestPortSetter : public engine::Behaviour {
  ENGINE_TYPE(TestPortSetter, engine::Behaviour)

  static constexpr const char* kPortKey = "BroadcastPort";
  static constexpr const char* kHostKey = "BroadCastHostIP";
  // The port stored for a device that is not a developer's.
  static constexpr int kUnlistedPort = 9;

  static void Reflect(engine::Reflector& r);

  void SetPort(int portProfile);
  void setHostPort(const std::string& hostIP, int nPort);
  // The profile of this device among the developer devices, 0 to 3, else kUnlistedPort.
  void SetAutoPort();

  // The unique identifiers of the four developer devices; a setting.
  std::vector<std::string> developerDevices;

 private:
  static engine::Preferences PlayerPreferences();
};

}  // namespace Tolvan::Blorins::BlorinsWorld
