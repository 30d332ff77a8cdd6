#include "framework/platform/DummyPlatformManagerBlorinsWorld.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <memory>
#include <string>

#include "framework/platform/DummySaveManager.h"
#include "framework/platform/DummyTrophyManager.h"

namespace Tolvan::Platform::Dummy {

namespace {

// The text form of the last address that the name service lists for this host's own name.
std::string LastLocalHostAddress() {
  std::array<char, 256> name{};
  if (::gethostname(name.data(), name.size() - 1) != 0) return {};
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(name.data(), nullptr, &hints, &found) != 0) return {};
  const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> list(found, &::freeaddrinfo);
  std::string last;
  for (const addrinfo* entry = list.get(); entry != nullptr; entry = entry->ai_next) {
    std::array<char, NI_MAXHOST> text{};
    if (::getnameinfo(entry->ai_addr, entry->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST) == 0)
      last = text.data();
  }
  return last;
}

}  // namespace

Desktop::NetworkStatus DummyPlatformManagerBlorinsWorld::DummyDesktopFeatures::GetCurrentNetworkInfo() {
  Desktop::NetworkStatus status;
  status.isValid = true;
  status.isConnected = true;
  status.isWireless = false;
  status.ipAddress = LastLocalHostAddress();
  status.subnetMask = "255.255.255.0";
  status.gateway = "192.168.0.1";
  return status;
}

ISaveManager* DummyPlatformManagerBlorinsWorld::SaveManager() { return DummySaveManager::Get(); }

void DummyPlatformManagerBlorinsWorld::Update() { SaveManager()->Update(); }

ITrophyManager* DummyPlatformManagerBlorinsWorld::TrophyManager() { return DummyTrophyManager::Get(); }

IAccessPoint* DummyPlatformManagerBlorinsWorld::AccessPoint() { return DummyDesktopFeatures::Get(); }

IHostDiscovery* DummyPlatformManagerBlorinsWorld::HostDiscoveryServer() { return DummyDesktopFeatures::Get(); }

INetworking* DummyPlatformManagerBlorinsWorld::Networking() { return DummyDesktopFeatures::Get(); }

ENGINE_REGISTER(DummyPlatformManagerBlorinsWorld)
using DummyDesktopFeatures = DummyPlatformManagerBlorinsWorld::DummyDesktopFeatures;
ENGINE_REGISTER(DummyDesktopFeatures)

}  // namespace Tolvan::Platform::Dummy
