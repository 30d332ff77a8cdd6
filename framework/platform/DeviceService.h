#pragma once
#include <memory>

namespace Tolvan::Platform {

// A device service the phone's build installs; off the phone, the desktop stand-in answers.
template <class Interface, class DesktopStandIn>
class DeviceService {
 public:
  static Interface& Current() { return *Slot(); }
  // Empty puts a fresh desktop stand-in back.
  static void Install(std::shared_ptr<Interface> service) {
    Slot() = service ? std::move(service) : std::make_shared<DesktopStandIn>();
  }

 private:
  static std::shared_ptr<Interface>& Slot() {
    static std::shared_ptr<Interface> service = std::make_shared<DesktopStandIn>();
    return service;
  }
};

}  // namespace Tolvan::Platform
