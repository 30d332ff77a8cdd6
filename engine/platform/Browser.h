#pragma once
#include <string>
#include <vector>

namespace engine {

// Opening a web address in the system browser. This machine has none: the address is logged and
// kept, in order, for tests and the runner.
class Browser {
 public:
  static void OpenURL(const std::string& url);
  static const std::vector<std::string>& openedURLs();
  static void Clear();
};

}  // namespace engine
