/*
 * Splits a form body at '&' and at the first '=' of a part, and decodes the two sides only
 * afterwards, so an escaped separator stays data: "a%26b=c" gives the field "a&b" with the value
 * "c".
 */
#include "tests/framework/web/WebTestSupport.h"

#include <sstream>

namespace webtest {

namespace {
std::string Decode(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size()) {
      // std::stoi throws when no hex number starts here, as in "%zz".
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}
}  // namespace

std::vector<std::pair<std::string, std::string>> DecodeForm(const std::string& body) {
  std::vector<std::pair<std::string, std::string>> fields;
  std::stringstream parts(body);
  std::string part;
  while (std::getline(parts, part, '&')) {
    const size_t equals = part.find('=');
    fields.emplace_back(Decode(part.substr(0, equals)), equals == std::string::npos ? "" : Decode(part.substr(equals + 1)));
  }
  return fields;
}

}  // namespace webtest
