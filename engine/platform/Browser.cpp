#include "engine/platform/Browser.h"

#include "engine/core/Debug.h"

namespace engine {

namespace {
std::vector<std::string>& opened() {
  static std::vector<std::string> urls;
  return urls;
}
}  // namespace

void Browser::OpenURL(const std::string& url) {
  opened().push_back(url);
  Debug::Log("[BROWSER] Opening " + url);
}

const std::vector<std::string>& Browser::openedURLs() { return opened(); }
void Browser::Clear() { opened().clear(); }

}  // namespace engine
