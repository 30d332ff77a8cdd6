#pragma once
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/WholeNumber.h"

namespace engine {

using OrderedJson = nlohmann::ordered_json;

// A JSON text of the right syntax but the wrong form for the record being read.
class JsonFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Readers for plain records written by name: a missing key keeps the field as it is, a key present
// with the wrong kind of value throws JsonFormatError naming the key. Integers must be whole JSON
// numbers within the field's range; enumerations are read as their 32-bit integer value.
namespace json {

inline const OrderedJson& RequireObject(const OrderedJson& value, std::string_view what) {
  if (!value.is_object()) throw JsonFormatError(std::string(what) + " is not a JSON object");
  return value;
}

inline void ReadValue(const OrderedJson& value, std::string_view key, bool& out) {
  if (!value.is_boolean()) throw JsonFormatError("\"" + std::string(key) + "\" is not a boolean");
  out = value.get<bool>();
}

template <std::integral T>
  requires(!std::same_as<T, bool>)
void ReadValue(const OrderedJson& value, std::string_view key, T& out) {
  if (!value.is_number_integer()) throw JsonFormatError("\"" + std::string(key) + "\" is not an integer");
  const std::optional<T> number = WholeNumber<T>(value);
  if (!number) throw JsonFormatError("\"" + std::string(key) + "\" is out of range: " + value.dump());
  out = *number;
}

template <class E>
  requires std::is_enum_v<E>
void ReadValue(const OrderedJson& value, std::string_view key, E& out) {
  std::int32_t raw = 0;
  ReadValue(value, key, raw);
  out = static_cast<E>(raw);
}

// A nested record: anything with a from_json for OrderedJson.
template <class T>
  requires(!std::integral<T> && !std::is_enum_v<T>)
void ReadValue(const OrderedJson& value, std::string_view key, T& out) {
  RequireObject(value, "\"" + std::string(key) + "\"");
  from_json(value, out);
}

template <class T>
void ReadValue(const OrderedJson& value, std::string_view key, std::vector<T>& out) {
  if (!value.is_array()) throw JsonFormatError("\"" + std::string(key) + "\" is not an array");
  std::vector<T> items;
  items.reserve(value.size());
  for (const OrderedJson& element : value) {
    T item{};
    ReadValue(element, key, item);
    items.push_back(std::move(item));
  }
  out = std::move(items);
}

// A fixed-length array: a shorter list leaves the remaining entries at their default, a longer one
// is cut, so later indexing by the array's own length stays in bounds.
template <class T, std::size_t N>
void ReadValue(const OrderedJson& value, std::string_view key, std::array<T, N>& out) {
  std::vector<T> items;
  ReadValue(value, key, items);
  std::array<T, N> fixed{};
  for (std::size_t i = 0; i < N && i < items.size(); ++i) fixed[i] = items[i];
  out = fixed;
}

template <class T>
void ReadField(const OrderedJson& object, std::string_view key, T& out) {
  const auto it = object.find(key);
  if (it == object.end()) return;
  ReadValue(*it, key, out);
}

}  // namespace json
}  // namespace engine
