#include "engine/platform/ShareSheet.h"

#include <system_error>

#include "engine/platform/DataFolder.h"

namespace engine {

namespace {
struct State {
  std::vector<ShareSheet::Request> requests;
  bool failing = false;
  std::filesystem::path cacheFolder;
};
State& Current() {
  static State state;
  return state;
}
}  // namespace

bool ShareSheet::Share(const std::filesystem::path& file, const std::string& subject, const std::string& text,
                       std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = "no file to share at " + file.string();
    return false;
  }
  if (Current().failing) {
    error = "the share sheet did not open";
    return false;
  }
  Current().requests.push_back({file, subject, text});
  return true;
}

const std::vector<ShareSheet::Request>& ShareSheet::requests() { return Current().requests; }

void ShareSheet::SetFailing(bool failing) { Current().failing = failing; }

void ShareSheet::Reset() {
  Current().requests.clear();
  Current().failing = false;
}

std::filesystem::path TemporaryCache::Get() {
  const auto& set = Current().cacheFolder;
  return set.empty() ? DataFolder::Get() / "cache" : set;
}

void TemporaryCache::Set(std::filesystem::path folder) { Current().cacheFolder = std::move(folder); }

void TemporaryCache::Clear() { Current().cacheFolder.clear(); }

}  // namespace engine
