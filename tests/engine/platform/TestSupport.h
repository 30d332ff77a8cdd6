/*
 * Shared helpers for the platform tests: conversions between hex, text and bytes, reading and
 * writing whole files, and two names passed on from testsupport. The functions are inline so that
 * several test files can include them without clashing at link time.
 */
#pragma once
#include "tests/support/SaveFixtures.h"
#include "tests/support/TempFolder.h"
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform_test {

// Takes two digits at a time and drops an odd last one, so "abc" gives the single byte 0xab.
inline std::vector<std::uint8_t> FromHex(std::string_view hex) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return bytes;
}

inline std::string ToHex(const std::vector<std::uint8_t>& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (std::uint8_t b : bytes) {
    hex += kDigits[b >> 4];
    hex += kDigits[b & 15];
  }
  return hex;
}

inline std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

using testsupport::CipherVectors;
using testsupport::TempFolder;

inline std::string ReadText(const std::filesystem::path& file) {
  // Binary mode keeps line ends as they are on platforms that would translate them.
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The parent folder must already exist, since a stream creates only the file. Earlier content is
// replaced.
inline void WriteText(const std::filesystem::path& file, std::string_view text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
}

}  // namespace platform_test
