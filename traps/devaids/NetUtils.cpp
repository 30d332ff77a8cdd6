/*
 * Converts between text and numeric forms of IPv4 addresses, subnet masks and BSSIDs. Parsing goes
 * through Split, which cuts the text, and Part, which reads one piece and turns a bad one into 0
 * with a warning, so malformed input never throws from here. The mask helpers and the network
 * comparison build on IPtoUInt and UIntToIP, with the first part in the highest byte.
 */
#include "traps/devaids/NetUtils.h"

#include <bit>
#include <charconv>
#include <cstdio>

#include "engine/core/Debug.h"

namespace Tolvan::Utility {

namespace {

// Keeps empty pieces and returns at least one: "a::b" cut at ':' gives "a", "" and "b".
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
    parts.push_back(text.substr(start, at - start));
  parts.push_back(text.substr(start));
  return parts;
}

// The part as a number of `base` no larger than `max`, else 0 with a log line.
uint32_t Part(const std::string& part, int base, uint32_t max, const char* what) {
  uint32_t value = 0;
  const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value, base);
  // Comparing end with the end of the text rejects a number with a tail, such as "12x", which
  // from_chars alone would accept as 12.
  if (ec == std::errc() && end == part.data() + part.size() && value <= max) return value;
  engine::Debug::LogWarning(std::string("[NetUtils] '") + part + "' is no " + what + "; read as 0");
  return 0;
}

}  // namespace

uint32_t NetUtils::IPtoUInt(const std::optional<std::string>& text) {
  if (!text || text->empty()) return 0;
  const std::vector<std::string> parts = Split(*text, '.');
  uint32_t ip = 0;
  // A short text fills the low bytes: "1.2" gives (1 << 8) | 2 = 258. Parts after the fourth are
  // ignored.
  for (size_t i = 0; i < parts.size() && i < 4; ++i) ip = (ip << 8) | Part(parts[i], 10, 255, "address part");
  return ip;
}

std::string NetUtils::UIntToIP(uint32_t ip) {
  return std::to_string(ip >> 24) + "." + std::to_string((ip >> 16) & 0xFF) + "." + std::to_string((ip >> 8) & 0xFF) +
         "." + std::to_string(ip & 0xFF);
}

uint8_t NetUtils::SubnetMaskToCIDR(const std::optional<std::string>& text) {
  // Counts the one bits from the top down to the first zero: 0xFFFFF000 gives 20. Ones after a gap
  // do not count.
  return static_cast<uint8_t>(std::countl_one(IPtoUInt(text)));
}

uint32_t NetUtils::CIDRToSubnetMaskH(int cidr) {
  if (cidr <= 0) return 0;
  // Shifting a 32-bit value by 32 or more is undefined, so the full mask is returned before the
  // shift.
  if (cidr >= 32) return 0xFFFFFFFFu;
  // For 24 the shift leaves 0xFF, and its complement is 0xFFFFFF00.
  return ~(0xFFFFFFFFu >> cidr);
}

std::string NetUtils::CIDRToSubnetMask(int cidr) { return UIntToIP(CIDRToSubnetMaskH(cidr)); }

std::vector<uint8_t> NetUtils::BSSIDToBytes(const std::optional<std::string>& text) {
  std::vector<uint8_t> bytes(6, 0);
  if (!text || text->empty()) return bytes;
  const std::vector<std::string> parts = Split(*text, ':');
  for (size_t i = 0; i < parts.size() && i < 6; ++i) bytes[i] = static_cast<uint8_t>(Part(parts[i], 16, 255, "byte"));
  return bytes;
}

std::string NetUtils::BytesToBSSID(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < 6) return "00:00:00:00:00:00";
  // Six pairs and five colons make 17 characters, plus the terminating null.
  char text[18];
  std::snprintf(text, sizeof text, "%02X:%02X:%02X:%02X:%02X:%02X", bytes[0], bytes[1], bytes[2], bytes[3], bytes[4],
                bytes[5]);
  return text;
}

bool NetUtils::IsSameNetwork(const std::string& ip1, const std::string& netmask1, const std::string& ip2,
                             const std::string& netMask2) {
  const uint32_t mask1 = IPtoUInt(netmask1), mask2 = IPtoUInt(netMask2);
  if (mask1 != mask2) return false;
  // Masking clears the host bits, so addresses that differ only there compare equal.
  return (IPtoUInt(ip1) & mask1) == (IPtoUInt(ip2) & mask1);
}

}  // namespace Tolvan::Utility
