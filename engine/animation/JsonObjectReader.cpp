#include "engine/animation/JsonObjectReader.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/platform/WholeNumber.h"

namespace engine {

namespace {
const nlohmann::json& EmptyArray() {
  static const nlohmann::json empty = nlohmann::json::array();
  return empty;
}
}  // namespace

JsonObjectReader::JsonObjectReader(const nlohmann::json& json, std::string where) : json_(json), where_(std::move(where)) {
  if (!json_.is_object()) Fail("expected an object");
}

bool JsonObjectReader::Has(const char* key) const { return json_.contains(key); }

const nlohmann::json* JsonObjectReader::Raw(const char* key) {
  read_.insert(key);
  auto it = json_.find(key);
  return it == json_.end() ? nullptr : &*it;
}

std::string JsonObjectReader::String(const char* key, const std::string& fallback) {
  const nlohmann::json* j = Raw(key);
  if (!j || j->is_null()) return fallback;
  if (!j->is_string()) Fail(std::string("'") + key + "' must be a text");
  return j->get<std::string>();
}

float JsonObjectReader::Float(const char* key, float fallback) {
  const nlohmann::json* j = Raw(key);
  if (!j) return fallback;
  if (!j->is_number()) Fail(std::string("'") + key + "' must be a number");
  const double number = j->get<double>();
  if (!(std::fabs(number) <= double(std::numeric_limits<float>::max())))
    Fail(std::string("'") + key + "' is too large for a float: " + j->dump());
  return static_cast<float>(number);
}

int JsonObjectReader::Int(const char* key, int fallback) {
  const nlohmann::json* j = Raw(key);
  if (!j) return fallback;
  const std::optional<int> number = WholeNumber<int>(*j);
  if (!number) Fail(std::string("'") + key + "' must be a 32-bit whole number, not " + j->dump());
  return *number;
}

bool JsonObjectReader::Bool(const char* key, bool fallback) {
  const nlohmann::json* j = Raw(key);
  if (!j) return fallback;
  if (!j->is_boolean()) Fail(std::string("'") + key + "' must be true or false");
  return j->get<bool>();
}

const nlohmann::json& JsonObjectReader::Array(const char* key) {
  const nlohmann::json* j = Raw(key);
  if (!j || j->is_null()) return EmptyArray();
  if (!j->is_array()) Fail(std::string("'") + key + "' must be an array");
  return *j;
}

std::string JsonObjectReader::ElementPlace(const char* key, size_t index) const {
  std::string place = where_.empty() ? std::string(key) : where_ + "." + key;
  return place + "[" + std::to_string(index) + "]";
}

void JsonObjectReader::Finish() const {
  for (auto it = json_.begin(); it != json_.end(); ++it)
    if (!read_.count(it.key())) Fail("unknown field '" + it.key() + "'");
}

void JsonObjectReader::Fail(const std::string& message) const {
  throw AnimationDataError(where_.empty() ? message : where_ + ": " + message);
}

}  // namespace engine
