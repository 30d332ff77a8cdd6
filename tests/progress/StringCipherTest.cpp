/*
 * Checks a pass-phrase text cipher in both directions: fixed inputs must give exact Base64 output,
 * and stored output must come back as its plain text. The Encrypt overload that is handed a salt
 * and a vector gives repeatable results; the two-argument one draws its own, so tests on it
 * compare layout and round trips. Decoded output is 32 bytes of salt, 32 of vector, then cipher
 * text in 32-byte blocks. A parameterised suite gives Decrypt malformed texts and expects the
 * matching failure, a message and no text.
 */
#include "progress/StringCipher.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/platform/Base64.h"
#include "tests/support/SaveFixtures.h"

namespace Tolvan::Criptography {
namespace {

// Reads two hex digits per byte. The i + 1 bound leaves out an unpaired last digit: "0aff1" gives
// 0x0a and 0xff. std::stoi throws if a pair does not start with a hex digit.
std::vector<std::uint8_t> FromHex(const std::string& hex) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return bytes;
}

TEST(StringCipher, EnciphersTheReferenceTextsExactly) {
  const auto vectors = testsupport::CipherVectors();
  for (const auto& v : vectors["string_cipher"]) {
    const auto salt = FromHex(v["salt"]);
    const auto iv = FromHex(v["iv"]);
    // The fixed-extent spans below need exactly 32 bytes behind their pointers, so a fatal assert
    // ends the test before a shorter vector is wrapped.
    ASSERT_EQ(salt.size(), 32u);
    ASSERT_EQ(iv.size(), 32u);
    const std::string text = StringCipher::Encrypt(v["plain"].get<std::string>(), v["pass"].get<std::string>(),
                                                   std::span<const std::uint8_t, 32>(salt.data(), 32),
                                                   std::span<const std::uint8_t, 32>(iv.data(), 32));
    EXPECT_EQ(text, v["base64"]) << v["plain"];
  }
}

TEST(StringCipher, DeciphersTheReferenceTexts) {
  const auto vectors = testsupport::CipherVectors();
  for (const auto& v : vectors["string_cipher"]) {
    const auto result = StringCipher::Decrypt(v["base64"].get<std::string>(), v["pass"].get<std::string>());
    ASSERT_TRUE(result) << result.Message();
    EXPECT_EQ(result.text, v["plain"]);
  }
}

TEST(StringCipher, EveryTextGetsAFreshSaltAndVector) {
  const std::string a = StringCipher::Encrypt("same text", "secret");
  const std::string b = StringCipher::Encrypt("same text", "secret");
  EXPECT_NE(a, b);
  const auto bytesA = *engine::Base64::Decode(a);
  const auto bytesB = *engine::Base64::Decode(b);
  // Salt and vector are compared separately, because a difference in one of them would already
  // make the whole texts differ.
  EXPECT_FALSE(std::equal(bytesA.begin(), bytesA.begin() + 32, bytesB.begin()));
  EXPECT_FALSE(std::equal(bytesA.begin() + 32, bytesA.begin() + 64, bytesB.begin() + 32));
  EXPECT_EQ(StringCipher::Decrypt(a, "secret").text, "same text");
  EXPECT_EQ(StringCipher::Decrypt(b, "secret").text, "same text");
}

TEST(StringCipher, LayoutIsSaltVectorThenWholeBlocks) {
  for (std::size_t n : {0u, 1u, 31u, 32u, 33u, 200u}) {
    const auto bytes = engine::Base64::Decode(StringCipher::Encrypt(std::string(n, 'q'), "k"));
    ASSERT_TRUE(bytes);
    // Padding adds at least one byte, so a full block gains another: 31 characters give 64 + 32 =
    // 96 bytes, 32 give 64 + 64 = 128 and 200 give 64 + 224 = 288.
    EXPECT_EQ(bytes->size(), 64 + 32 * (n / 32 + 1)) << n;
  }
}

TEST(StringCipher, AWrongPassPhraseFailsThePaddingCheck) {
  const std::string text = StringCipher::Encrypt(testsupport::kHeaderJson, testsupport::kPass);
  const auto result = StringCipher::Decrypt(text, "abc124");
  // A wrong key passes the padding check about once in 256 tries; then the text is not what was written.
  if (result) {
    EXPECT_NE(result.text, testsupport::kHeaderJson);
  } else {
    EXPECT_EQ(result.failure, StringCipher::Failure::BadPadding);
  }
}

struct BadText {
  const char* name;
  std::string text;
  StringCipher::Failure failure;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const BadText& c, std::ostream* os) { *os << c.name; }

class StringCipherBad : public testing::TestWithParam<BadText> {};

TEST_P(StringCipherBad, IsRefusedWithItsReason) {
  const auto result = StringCipher::Decrypt(GetParam().text, testsupport::kPass);
  EXPECT_FALSE(result);
  EXPECT_EQ(result.failure, GetParam().failure);
  EXPECT_FALSE(result.Message().empty());
  EXPECT_TRUE(result.text.empty());
}

// Gives well-formed Base64, so a case built with it can be refused for its length but not for its
// encoding.
std::string Base64Of(std::size_t bytes) { return engine::Base64::Encode(std::vector<std::uint8_t>(bytes, 7)); }

INSTANTIATE_TEST_SUITE_P(
    Cases, StringCipherBad,
    testing::Values(BadText{"NotBase64", "not base64!", StringCipher::Failure::NotBase64},
                    BadText{"Empty", "", StringCipher::Failure::BadLength},
                    BadText{"SaltOnly", Base64Of(32), StringCipher::Failure::BadLength},
                    BadText{"NoCipherText", Base64Of(64), StringCipher::Failure::BadLength},
                    BadText{"PartBlock", Base64Of(64 + 31), StringCipher::Failure::BadLength},
                    BadText{"BlockAndAHalf", Base64Of(64 + 48), StringCipher::Failure::BadLength}),
    [](const testing::TestParamInfo<BadText>& info) { return info.param.name; });

}  // namespace
}  // namespace Tolvan::Criptography
