#pragma once
#include <string_view>

namespace engine {

// The platform's mail-address parser: accepts one address "local@domain", with a dot-atom or
// quoted local part and a domain of dot-separated labels or a bracketed literal.
class MailAddress {
 public:
  static bool IsValid(std::string_view address);
};

}  // namespace engine
