#include "engine/data/FieldError.h"

namespace engine {

std::string FieldError::Text() const {
  std::string text;
  for (char c : path) text += c == '.' ? std::string(": ") : std::string(1, c);
  return path.empty() ? message : text + ": " + message;
}

std::string FieldError::Join(const std::string& outer, const std::string& inner) {
  if (outer.empty()) return inner;
  return inner.empty() ? outer : outer + "." + inner;
}

std::string JoinedText(const std::vector<FieldError>& errors) {
  std::string text;
  for (const FieldError& e : errors) text += (text.empty() ? "" : "; ") + e.Text();
  return text;
}

}  // namespace engine
