#pragma once
#include <string>
#include <vector>

namespace engine {

// One fault found while reading data: where (the field path, "settings.speed"; empty for the
// object itself) and what.
struct FieldError {
  std::string path;
  std::string message;

  bool operator==(const FieldError&) const = default;
  // The log form, each level of the path in turn: "settings: speed: expected a number".
  std::string Text() const;
  // The path of `inner`, found inside the field at `outer`.
  static std::string Join(const std::string& outer, const std::string& inner);
};

// The log forms of `errors`, in order, separated by "; ".
std::string JoinedText(const std::vector<FieldError>& errors);

}  // namespace engine
