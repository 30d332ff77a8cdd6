#include "engine/platform/Preferences.h"

#include <system_error>
#include <utility>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/FileIO.h"
#include "engine/platform/PlatformLog.h"

namespace engine {

namespace {
constexpr std::string_view kTag = "[PREFERENCES] ";
// Far more than any player's preferences; a larger file is not one.
constexpr std::uintmax_t kMaxFileBytes = 16u << 20;
}

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!ReadFileBytes(file_, bytes, error, kMaxFileBytes)) {
    LogPlatformError(std::string(kTag) + "Cannot read preferences, starting empty: " + error);
    return;
  }
  nlohmann::json parsed = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    LogPlatformError(std::string(kTag) + "Damaged preferences file " + file_.string() + ", starting empty");
    return;
  }
  values_ = std::move(parsed);
}

std::filesystem::path Preferences::DefaultFile() { return DataFolder::PathOf(kFileName); }

const nlohmann::json* Preferences::Find(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : &*it;
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t defaultValue) const {
  const nlohmann::json* value = Find(key);
  if (value == nullptr || !value->is_number_integer()) return defaultValue;
  if (value->is_number_unsigned()) {
    const std::uint64_t raw = value->get<std::uint64_t>();
    return std::in_range<std::int32_t>(raw) ? static_cast<std::int32_t>(raw) : defaultValue;
  }
  const std::int64_t raw = value->get<std::int64_t>();
  return std::in_range<std::int32_t>(raw) ? static_cast<std::int32_t>(raw) : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
  const nlohmann::json* value = Find(key);
  if (value == nullptr || !value->is_number_float()) return defaultValue;
  return static_cast<float>(value->get<double>());
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
  const nlohmann::json* value = Find(key);
  if (value == nullptr || !value->is_string()) return std::string(defaultValue);
  return value->get<std::string>();
}

void Preferences::SetInt(std::string_view key, std::int32_t value) { values_[std::string(key)] = value; }

void Preferences::SetFloat(std::string_view key, float value) {
  values_[std::string(key)] = static_cast<double>(value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  values_[std::string(key)] = std::string(value);
}

bool Preferences::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void Preferences::DeleteKey(std::string_view key) { values_.erase(std::string(key)); }

void Preferences::DeleteAll() { values_ = nlohmann::json::object(); }

bool Preferences::Save() const {
  std::string error;
  if (file_.has_parent_path()) {
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
  }
  // Invalid UTF-8 in a stored text is replaced rather than failing the whole file.
  const std::string text = values_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  if (!WriteFileAtomically(file_, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), error)) {
    LogPlatformError(std::string(kTag) + "Cannot save preferences: " + error);
    return false;
  }
  return true;
}

}  // namespace engine
