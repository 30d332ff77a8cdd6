#include "framework/platform/SettingsFile.h"

#include <cstdint>
#include <span>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/platform/FileIO.h"
#include "framework/platform/PersistentData.h"

namespace Tolvan::Platform {

namespace {
// A handful of keys and texts; a larger file is not one.
constexpr std::uintmax_t kMaxFileBytes = 1u << 20;
}  // namespace

SettingsFile::SettingsFile(std::filesystem::path file) : file_(std::move(file)) {}

std::filesystem::path SettingsFile::DefaultFile() { return PersistentData::PathOf(kFileName); }

SettingsFile::State SettingsFile::Load(std::string& error) {
  values_ = nlohmann::json::object();
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return State::Missing;
  std::vector<std::uint8_t> bytes;
  if (!engine::ReadFileBytes(file_, bytes, error, kMaxFileBytes)) return State::Damaged;
  nlohmann::json parsed = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    error = file_.string() + " holds no JSON object";
    return State::Damaged;
  }
  values_ = std::move(parsed);
  return State::Read;
}

std::optional<std::string> SettingsFile::GetString(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

void SettingsFile::SetString(std::string_view key, std::string_view value) {
  values_[std::string(key)] = std::string(value);
}

bool SettingsFile::Save(std::string& error) const {
  if (file_.has_parent_path()) {
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
  }
  const std::string text = values_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  return engine::WriteFileAtomically(
      file_, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), error);
}

}  // namespace Tolvan::Platform
