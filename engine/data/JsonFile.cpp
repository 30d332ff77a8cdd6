#include "engine/data/JsonFile.h"

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/platform/FileIO.h"

namespace engine {

namespace {
// Far beyond any scene or asset of the game; a larger file is refused before it is read.
constexpr std::uintmax_t kMaxFileBytes = 256u << 20;
}  // namespace

bool ReadJsonFile(const std::string& file, nlohmann::json& out, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    error = "file not found (" + file + ")";
    return false;
  }
  std::vector<std::uint8_t> bytes;
  if (!ReadFileBytes(file, bytes, error, kMaxFileBytes)) return false;
  try {
    out = nlohmann::json::parse(bytes.begin(), bytes.end());
  } catch (const nlohmann::json::parse_error& e) {
    // Drop the library's "[json.exception.parse_error.101] " prefix; the rest says where.
    std::string what = e.what();
    if (auto close = what.find("] "); what.rfind("[json.exception", 0) == 0 && close != std::string::npos)
      what = what.substr(close + 2);
    error = "bad JSON: " + what;
    return false;
  }
  return true;
}

}  // namespace engine
