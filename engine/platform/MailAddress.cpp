#include "engine/platform/MailAddress.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

constexpr std::string_view kAtomSpecials = "!#$%&'*+-/=?^_`{|}~";

bool IsAtomChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || kAtomSpecials.find(c) != std::string_view::npos;
}

// Atoms of allowed characters joined by single dots.
bool IsDotAtom(std::string_view text, bool (*allowed)(char)) {
  if (text.empty() || text.front() == '.' || text.back() == '.') return false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '.') {
      if (text[i + 1] == '.') return false;
    } else if (!allowed(text[i])) {
      return false;
    }
  }
  return true;
}

bool IsQuoted(std::string_view text) {
  if (text.size() < 2 || text.front() != '"' || text.back() != '"') return false;
  for (size_t i = 1; i + 1 < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7f) return false;
    if (c == '\\') {
      if (++i + 1 >= text.size()) return false;
    } else if (c == '"') {
      return false;
    }
  }
  return true;
}

bool IsLabelChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; }

bool IsDomain(std::string_view domain) {
  if (domain.size() >= 2 && domain.front() == '[' && domain.back() == ']') {
    for (char c : domain.substr(1, domain.size() - 2))
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != ':') return false;
    return domain.size() > 2;
  }
  if (!IsDotAtom(domain, IsLabelChar)) return false;
  size_t start = 0;
  while (start <= domain.size()) {
    const size_t end = std::min(domain.find('.', start), domain.size());
    const std::string_view label = domain.substr(start, end - start);
    if (label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

bool MailAddress::IsValid(std::string_view address) {
  if (address.empty() || address.size() > 254) return false;
  const size_t at = address.rfind('@');
  if (at == std::string_view::npos || at == 0 || at + 1 == address.size()) return false;
  const std::string_view local = address.substr(0, at);
  if (local.size() > 64) return false;
  if (!IsDotAtom(local, IsAtomChar) && !IsQuoted(local)) return false;
  return IsDomain(address.substr(at + 1));
}

}  // namespace engine
