/*
 * Checks Base64 in both directions: first with fixed pairs, then with generated bytes, then with
 * texts that must be refused. One table of pairs feeds both the encoding and the decoding test, so
 * a row added there is checked both ways. A refusal is std::nullopt, which keeps it apart from the
 * valid empty result that "" decodes to.
 */
#include "engine/platform/Base64.h"

#include <gtest/gtest.h>

#include <ostream>

#include <random>

#include "tests/engine/platform/TestSupport.h"

namespace engine {
namespace {

using platform_test::Bytes;

struct KnownCase {
  const char* plain;
  const char* encoded;
};

void PrintTo(const KnownCase& c, std::ostream* os) { *os << "\"" << c.encoded << "\""; }

class Base64Known : public testing::TestWithParam<KnownCase> {};

TEST_P(Base64Known, Encodes) { EXPECT_EQ(Base64::Encode(Bytes(GetParam().plain)), GetParam().encoded); }

TEST_P(Base64Known, Decodes) { EXPECT_EQ(Base64::Decode(GetParam().encoded), Bytes(GetParam().plain)); }

INSTANTIATE_TEST_SUITE_P(Rfc4648, Base64Known,
                         testing::Values(KnownCase{"", ""}, KnownCase{"f", "Zg=="}, KnownCase{"fo", "Zm8="},
                                         KnownCase{"foo", "Zm9v"}, KnownCase{"foob", "Zm9vYg=="},
                                         KnownCase{"fooba", "Zm9vYmE="}, KnownCase{"foobar", "Zm9vYmFy"}));

TEST(Base64, UsesPlusAndSlash) {
  // The bits regroup as 111110 111111 111110 111111, that is 62, 63, 62, 63, the two values
  // written as + and /.
  EXPECT_EQ(Base64::Encode(std::vector<std::uint8_t>{0xFB, 0xFF, 0xBF}), "+/+/");
  EXPECT_EQ(Base64::Decode("+/+/"), (std::vector<std::uint8_t>{0xFB, 0xFF, 0xBF}));
}

TEST(Base64, RandomBytesRoundTrip) {
  // The fixed seed repeats the same bytes on every run, so a reported length can be reproduced.
  std::mt19937 random(7);
  for (std::size_t length = 0; length < 70; ++length) {
    std::vector<std::uint8_t> bytes(length);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes) << length;
  }
}

class Base64Bad : public testing::TestWithParam<const char*> {};

TEST_P(Base64Bad, IsRefused) { EXPECT_EQ(Base64::Decode(GetParam()), std::nullopt); }

// Covers cut groups, misplaced or surplus padding, text after padding, whitespace, the URL
// alphabet's - and _, and non-ASCII bytes.
INSTANTIATE_TEST_SUITE_P(Texts, Base64Bad,
                         testing::Values("Z", "Zg=", "Zm9vY", "Z===", "====", "=Zg=", "Zm=v", "Zg==Zg==",
                                         "Zm9v!A==", "Zm 9v", "Zm9v\n", "Zm9-", "Zm9_", "\xC3\xA9xyz"));

}  // namespace
}  // namespace engine
