#include "engine/platform/Network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace engine {

namespace {
std::optional<NetworkReachability>& scripted() {
  static std::optional<NetworkReachability> reachability;
  return reachability;
}
}  // namespace

NetworkReachability Network::internetReachability() {
  if (scripted()) return *scripted();
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
  NetworkReachability found = NetworkReachability::NotReachable;
  for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    if (!entry->ifa_addr || (entry->ifa_flags & IFF_LOOPBACK) || !(entry->ifa_flags & IFF_UP) ||
        !(entry->ifa_flags & IFF_RUNNING))
      continue;
    const int family = entry->ifa_addr->sa_family;
    if (family == AF_INET || family == AF_INET6) {
      found = NetworkReachability::ReachableViaLocalAreaNetwork;
      break;
    }
  }
  freeifaddrs(list);
  return found;
}

void Network::SetReachability(std::optional<NetworkReachability> reachability) { scripted() = reachability; }

}  // namespace engine
