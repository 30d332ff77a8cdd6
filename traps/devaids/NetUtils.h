#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tolvan::Utility {

// Address helpers of the multi-device mode: dotted IPv4 texts, subnet masks and Wi-Fi BSSIDs.
class NetUtils {
 public:
  // 0 for no text; else up to four "."-separated decimal parts shifted in from the right, 8 bits
  // each. A part that is not a number counts 0.
  static uint32_t IPtoUInt(const std::optional<std::string>& text);
  static std::string UIntToIP(uint32_t ip);
  static uint8_t SubnetMaskToCIDR(const std::optional<std::string>& text);
  // The mask with cidr leading one bits; 0 gives 0, and more than 32 counts 32.
  static uint32_t CIDRToSubnetMaskH(int cidr);
  static std::string CIDRToSubnetMask(int cidr);
  // Six bytes; all 0 for no text, else up to six ":"-separated hexadecimal parts. A part that
  // is not a hexadecimal byte counts 0.
  static std::vector<uint8_t> BSSIDToBytes(const std::optional<std::string>& text);
  // Upper-case hexadecimal pairs; "00:00:00:00:00:00" for fewer than six bytes.
  static std::string BytesToBSSID(const std::vector<uint8_t>& bytes);
  static bool IsSameNetwork(const std::string& ip1, const std::string& netmask1, const std::string& ip2,
                            const std::string& netMask2);
};

}  // namespace Tolvan::Utility
