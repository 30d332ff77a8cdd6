#pragma once
#include <optional>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Whether the device has a way to the internet, as the phone's connectivity report tells it: here,
// whether an interface other than loopback is up with an address. Tests and the runner may set the
// answer instead.
class Network {
 public:
  static NetworkReachability internetReachability();
  // Empty: back to the machine's answer.
  static void SetReachability(std::optional<NetworkReachability> reachability);
};

}  // namespace engine
