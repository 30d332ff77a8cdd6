/*
 * Pins the CRC-32 of known texts and the signed 32-bit name hash derived from it, both at compile
 * time and at run time.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/math/Hash.h"

namespace engine {
namespace {

static_assert(Crc32("123456789") == 0xCBF43926u);
// The same bits read as signed: 0xCBF43926 is 3421780262, minus 2^32 gives -873187034.
static_assert(StringToHash("123456789") == -873187034);

// A table of hashes as compile-time constants.
constexpr std::int32_t kStateHashes[] = {StringToHash("Idle"), StringToHash("Turn180")};

TEST(HashTest, KnownCrc32Values) {
  struct Case {
    const char* text;
    std::uint32_t expected;
  };
  const Case cases[] = {
      {"", 0x00000000u},
      {"a", 0xE8B7BE43u},
      {"abc", 0x352441C2u},
      {"123456789", 0xCBF43926u},
      {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
      {"\xC3\xA9", 0x0E048D3Eu},
  };
  for (const Case& c : cases) EXPECT_EQ(Crc32(c.text), c.expected) << c.text;
}

TEST(HashTest, NameHashIsTheSignedCrc) {
  EXPECT_EQ(StringToHash(""), 0);
  EXPECT_EQ(StringToHash("a"), -390611389);
  EXPECT_EQ(StringToHash("Idle"), 2081823275);
  EXPECT_EQ(kStateHashes[1], 1562230471);
  // A runtime std::string must hash like the literal, or lookups in constant tables would miss.
  EXPECT_EQ(StringToHash(std::string("Turn180")), kStateHashes[1]);
  // Text is hashed as its UTF-8 bytes.
  EXPECT_EQ(StringToHash(reinterpret_cast<const char*>(u8"\u00e9")), 235179326);
}

}  // namespace
}  // namespace engine
