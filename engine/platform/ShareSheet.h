#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// The phone's share sheet. Off the phone no sheet opens: each request that would have opened one
// is kept, and tests may make the sheet fail to open.
class ShareSheet {
 public:
  struct Request {
    std::filesystem::path file;
    std::string subject;
    std::string text;
  };

  // False, with the reason in `error`, when no sheet opened: the file is missing or the sheet failed.
  static bool Share(const std::filesystem::path& file, const std::string& subject, const std::string& text,
                    std::string& error);
  static const std::vector<Request>& requests();
  static void SetFailing(bool failing);
  static void Reset();
};

// The app's temporary cache folder: "cache" in the data folder unless set.
class TemporaryCache {
 public:
  static std::filesystem::path Get();
  static void Set(std::filesystem::path folder);
  static void Clear();
};

}  // namespace engine
