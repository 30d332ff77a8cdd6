/*
 * Checks a cipher with 32-byte keys and 32-byte blocks, on single blocks and in CBC chains. Known
 * answers arrive as hex in the JSON from CipherVectors and go through Fixed or FromHex into bytes;
 * results go back through ToHex or Base64 for comparison. The remaining cases use the fixture's
 * fixed key and vector to check lengths, round trips, padding and refused input. Bad input shows
 * in two ways: DecryptCbc returns nullopt, while EncryptCbc throws.
 */
#include "engine/platform/Rijndael.h"

#include <gtest/gtest.h>

#include <ostream>

#include <random>

#include "engine/platform/Base64.h"
#include "tests/engine/platform/TestSupport.h"

namespace engine {
namespace {

using platform_test::FromHex;
using platform_test::ToHex;
using Padding = Rijndael256::Padding;
using Key = std::array<std::uint8_t, Rijndael256::kKeySize>;
using Block = std::array<std::uint8_t, Rijndael256::kBlockSize>;

// Turns hex into an array of exactly N bytes. A wrong length fails the test but does not stop it,
// so the copy is limited to the shorter of the two: a short text leaves zeros at the end, a long
// one is cut.
template <std::size_t N>
std::array<std::uint8_t, N> Fixed(const std::string& hex) {
  const auto bytes = FromHex(hex);
  std::array<std::uint8_t, N> out{};
  EXPECT_EQ(bytes.size(), N);
  std::copy_n(bytes.begin(), std::min(N, bytes.size()), out.begin());
  return out;
}

TEST(Rijndael256, MatchesThePublishedSingleBlockAnswers) {
  const auto vectors = platform_test::CipherVectors();
  for (const auto& v : vectors["rijndael256_ecb"]) {
    const Rijndael256 cipher(Fixed<32>(v["key"]));
    const Block plain = Fixed<32>(v["plain"]);
    Block out{};
    cipher.EncryptBlock(plain, out);
    EXPECT_EQ(ToHex({out.begin(), out.end()}), v["cipher"]);
    Block back{};
    cipher.DecryptBlock(out, back);
    EXPECT_EQ(back, plain);
  }
}

TEST(Rijndael256, MatchesTheCbcChains) {
  // The reference below points into this object, so it has to stay alive for the whole loop.
  const auto all = platform_test::CipherVectors();
  const auto& vectors = all["rijndael256_cbc"];
  // With no vectors the loop would check nothing and the test would still pass.
  ASSERT_FALSE(vectors.empty());
  for (const auto& v : vectors) {
    const Rijndael256 cipher(Fixed<32>(v["key"]));
    const Block iv = Fixed<32>(v["iv"]);
    const auto plain = FromHex(v["plain"].get<std::string>());
    // Without padding the cipher text is as long as the plain text, which therefore has to be
    // whole 32-byte blocks.
    EXPECT_EQ(ToHex(cipher.EncryptCbc(plain, iv, Padding::None)), v["cipher"]);
    EXPECT_EQ(cipher.DecryptCbc(FromHex(v["cipher"].get<std::string>()), iv, Padding::None), plain);
  }
}

TEST(Rijndael256, MatchesTheWholeStringCipherTexts) {
  const auto vectors = platform_test::CipherVectors();
  for (const auto& v : vectors["string_cipher"]) {
    const std::string plain = v["plain"];
    const Rijndael256 cipher(Fixed<32>(v["key"]));
    const auto salt = FromHex(v["salt"].get<std::string>());
    const Block iv = Fixed<32>(v["iv"]);
    // The expected string is the Base64 form of salt, vector and cipher text, joined in that
    // order. The salt is only carried along: the key comes ready-made from the vector file.
    std::vector<std::uint8_t> all = salt;
    all.insert(all.end(), iv.begin(), iv.end());
    const auto body = cipher.EncryptCbc(platform_test::Bytes(plain), iv, Padding::Pkcs7);
    all.insert(all.end(), body.begin(), body.end());
    EXPECT_EQ(Base64::Encode(all), v["base64"]) << plain;
  }
}

class Rijndael256Cbc : public testing::Test {
 protected:
  Rijndael256 cipher_{Fixed<32>("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f")};
  Block iv_ = Fixed<32>("f0e0d0c0b0a090807060504030201000f0e0d0c0b0a090807060504030201000");
};

TEST_F(Rijndael256Cbc, PaddedLengthIsAlwaysOneMoreBlockThanWholeBlocks) {
  // A fixed seed gives the same bytes in each run, so a failure can be repeated. Lengths up to 100
  // cross the block limits at 32, 64 and 96.
  std::mt19937 random(3);
  for (std::size_t n = 0; n <= 100; ++n) {
    std::vector<std::uint8_t> plain(n);
    for (auto& b : plain) b = static_cast<std::uint8_t>(random());
    const auto cipherText = cipher_.EncryptCbc(plain, iv_, Padding::Pkcs7);
    // Padding adds at least one byte, so a full block gains another: 31 bytes give 32, but 32
    // bytes give 64, and 0 bytes give 32.
    EXPECT_EQ(cipherText.size(), 32 * (n / 32 + 1)) << n;
    EXPECT_EQ(cipher_.DecryptCbc(cipherText, iv_, Padding::Pkcs7), plain) << n;
  }
}

TEST_F(Rijndael256Cbc, TheVectorChangesTheCipherText) {
  Block otherIv = iv_;
  // One flipped bit in the last byte is enough to require a different result.
  otherIv[31] ^= 1;
  const std::vector<std::uint8_t> plain(40, 'a');
  EXPECT_NE(cipher_.EncryptCbc(plain, iv_, Padding::Pkcs7), cipher_.EncryptCbc(plain, otherIv, Padding::Pkcs7));
}

TEST_F(Rijndael256Cbc, RefusesCipherTextsThatAreNotWholeBlocks) {
  // Zero is a multiple of 32 but is refused as well, even without padding.
  for (std::size_t n : {0u, 1u, 31u, 33u, 63u}) {
    EXPECT_EQ(cipher_.DecryptCbc(std::vector<std::uint8_t>(n, 0x55), iv_, Padding::Pkcs7), std::nullopt) << n;
    EXPECT_EQ(cipher_.DecryptCbc(std::vector<std::uint8_t>(n, 0x55), iv_, Padding::None), std::nullopt) << n;
  }
}

TEST_F(Rijndael256Cbc, EncryptWithoutPaddingNeedsWholeBlocks) {
  EXPECT_THROW(cipher_.EncryptCbc(std::vector<std::uint8_t>(33), iv_, Padding::None), std::invalid_argument);
}

// One ending for a deciphered block, and whether it is acceptable PKCS#7 padding.
struct PaddingCase {
  const char* name;
  std::vector<std::uint8_t> tail;  // the last bytes of the deciphered block
  bool valid;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of PaddingCase.
// Failures then print the name instead of the raw bytes.
void PrintTo(const PaddingCase& c, std::ostream* os) { *os << c.name; }

class Rijndael256Padding : public Rijndael256Cbc, public testing::WithParamInterface<PaddingCase> {};

TEST_P(Rijndael256Padding, IsCheckedOnDecrypt) {
  // Encipher a block whose deciphered form ends with the given bytes, then ask for PKCS#7.
  std::vector<std::uint8_t> plain(64, 0xAA);
  // Overwrites the end of two 0xAA blocks, so the bytes just before the tail are 0xAA.
  std::copy(GetParam().tail.begin(), GetParam().tail.end(), plain.end() - static_cast<long>(GetParam().tail.size()));
  // No padding here, or a valid padding block would be added after the tail and the tail would
  // never be looked at.
  const auto cipherText = cipher_.EncryptCbc(plain, iv_, Padding::None);
  const auto result = cipher_.DecryptCbc(cipherText, iv_, Padding::Pkcs7);
  if (GetParam().valid) {
    ASSERT_TRUE(result.has_value());
    // The last byte tells how many bytes to drop: a tail of three 0x03 leaves 61 of 64, and 32
    // times 0x20 leaves 32.
    EXPECT_EQ(result->size(), 64 - GetParam().tail.back());
  } else {
    EXPECT_EQ(result, std::nullopt);
  }
}

// The last byte must lie between 1 and 32, and that many bytes must all hold the same value. 0x21
// is 33, one above a block. 0x02, 0x03, 0x03 claims three bytes but the first differs, and 0xAA,
// 0x02 claims two but has only one.
INSTANTIATE_TEST_SUITE_P(
    Tails, Rijndael256Padding,
    testing::Values(PaddingCase{"One", {0x01}, true}, PaddingCase{"Three", {0x03, 0x03, 0x03}, true},
                    PaddingCase{"WholeBlock", std::vector<std::uint8_t>(32, 0x20), true},
                    PaddingCase{"Zero", {0x00}, false}, PaddingCase{"AboveABlock", {0x21}, false},
                    PaddingCase{"FarTooBig", {0xFF}, false}, PaddingCase{"Inconsistent", {0x02, 0x03, 0x03}, false},
                    PaddingCase{"ShortRun", {0xAA, 0x02}, false}),
    [](const testing::TestParamInfo<PaddingCase>& info) { return info.param.name; });

TEST_F(Rijndael256Cbc, AnotherKeyDoesNotGiveThePlainTextBack) {
  const std::vector<std::uint8_t> plain(50, 'z');
  const auto cipherText = cipher_.EncryptCbc(plain, iv_, Padding::Pkcs7);
  Key otherKey{};
  otherKey[0] = 1;
  const auto result = Rijndael256(otherKey).DecryptCbc(cipherText, iv_, Padding::Pkcs7);
  // Not compared with nullopt: the garbled last block can by chance end in valid padding, such as
  // a single 0x01, and then some other bytes come back.
  EXPECT_NE(result, std::optional<std::vector<std::uint8_t>>(plain));
}

}  // namespace
}  // namespace engine
