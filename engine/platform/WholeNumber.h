#pragma once
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace engine {

// The value as a T when it is a whole JSON number within T's range; none for a fraction, a number
// written in floating form, a number out of range or anything else.
template <std::integral T, class Json>
  requires(!std::same_as<T, bool>)
std::optional<T> WholeNumber(const Json& value) {
  if (value.is_number_unsigned()) {
    const auto raw = value.template get<std::uint64_t>();
    if (std::in_range<T>(raw)) return static_cast<T>(raw);
  } else if (value.is_number_integer()) {
    const auto raw = value.template get<std::int64_t>();
    if (std::in_range<T>(raw)) return static_cast<T>(raw);
  }
  return std::nullopt;
}

// Why a value is no whole number of T: "expected a whole number from 0 to 255, not 2.7".
template <std::integral T, class Json>
std::string WholeNumberProblem(const Json& value) {
  return "expected a whole number from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
         std::to_string(std::numeric_limits<T>::max()) + ", not " + value.dump();
}

}  // namespace engine
