/*
 * Checks the length-prefixed string format that BinaryWriter and BinaryReader share over a
 * MemoryStream. The number prefix is tested alone first, then whole strings, then malformed input.
 * Reader and writer move the stream's one position, so a test that reads back its own writing must
 * rewind in between. Failures show up as std::nullopt plus a message that the reader keeps.
 */
#include "engine/platform/BinaryStrings.h"

#include <gtest/gtest.h>

#include <ostream>

#include "tests/engine/platform/TestSupport.h"

namespace engine {
namespace {

using platform_test::FromHex;
using platform_test::ToHex;

// Copies the bytes into a new vector, because the stream they come from ends with this function.
std::vector<std::uint8_t> Written(std::uint32_t value) {
  MemoryStream stream;
  BinaryWriter(stream).Write7BitEncodedInt(value);
  const auto bytes = stream.Bytes();
  return {bytes.begin(), bytes.end()};
}

struct PrefixCase {
  std::uint32_t value;
  const char* hex;
};

void PrintTo(const PrefixCase& c, std::ostream* os) { *os << c.hex; }

class LengthPrefix : public testing::TestWithParam<PrefixCase> {};

TEST_P(LengthPrefix, EncodesSevenBitsPerByteLowGroupFirst) {
  EXPECT_EQ(ToHex(Written(GetParam().value)), GetParam().hex);
}

TEST_P(LengthPrefix, ReadsBackTheSameValue) {
  MemoryStream stream(FromHex(GetParam().hex));
  BinaryReader reader(stream);
  EXPECT_EQ(reader.Read7BitEncodedInt(), GetParam().value);
  EXPECT_FALSE(reader.Failed());
}

// Values sit on both sides of the points where the prefix grows, 127/128 and 16383/16384. For 300
// the low seven bits are 44 (0x2c), stored with the continue bit as ac, and the remaining 2
// follows as 02.
INSTANTIATE_TEST_SUITE_P(Values, LengthPrefix,
                         testing::Values(PrefixCase{0, "00"}, PrefixCase{1, "01"}, PrefixCase{100, "64"},
                                         PrefixCase{127, "7f"}, PrefixCase{128, "8001"}, PrefixCase{300, "ac02"},
                                         PrefixCase{16383, "ff7f"}, PrefixCase{16384, "808001"},
                                         PrefixCase{0x7FFFFFFF, "ffffffff07"}, PrefixCase{0xFFFFFFFF, "ffffffff0f"}));

TEST(BinaryStrings, StringIsItsByteLengthThenItsUtf8Bytes) {
  MemoryStream stream;
  BinaryWriter writer(stream);
  writer.WriteString("\xC3\xA9t\xC3\xA9");  // "été": 3 characters, 5 bytes
  writer.WriteString("");
  EXPECT_EQ(ToHex({stream.Bytes().begin(), stream.Bytes().end()}), "05c3a974c3a900");

  // Writing left the position at the end, so without this the reader would find nothing.
  stream.SetPosition(0);
  BinaryReader reader(stream);
  EXPECT_EQ(reader.ReadString(), "\xC3\xA9t\xC3\xA9");
  EXPECT_EQ(reader.ReadString(), "");
  EXPECT_FALSE(reader.Failed());
  EXPECT_EQ(stream.Remaining(), 0u);
}

TEST(BinaryStrings, LongStringsRoundTrip) {
  // 127 is the last length with a one-byte prefix; 128 and 300 take two bytes and 20000 takes
  // three.
  for (std::size_t length : {127u, 128u, 300u, 20000u}) {
    const std::string text(length, 'x');
    MemoryStream stream;
    BinaryWriter(stream).WriteString(text);
    stream.SetPosition(0);
    BinaryReader reader(stream);
    EXPECT_EQ(reader.ReadString(), text) << length;
  }
}

struct BadCase {
  // Also becomes the test's name suffix, so it must be unique and hold only characters that gtest
  // accepts in names.
  const char* name;
  const char* hex;
  const char* error;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class BadStream : public testing::TestWithParam<BadCase> {};

TEST_P(BadStream, IsRefusedWithAReasonAndNoOverRead) {
  MemoryStream stream(FromHex(GetParam().hex));
  BinaryReader reader(stream);
  EXPECT_EQ(reader.ReadString(), std::nullopt);
  EXPECT_TRUE(reader.Failed());
  EXPECT_NE(reader.Error().find(GetParam().error), std::string::npos) << reader.Error();
  EXPECT_LE(stream.Position(), stream.Length());
}

// The prefix 0a announces 10 bytes where 4 follow. ffffffff0f is a valid 32-bit number but too
// large for a string length. Four bytes already carry 28 bits, so the fifth may add only 4: 0f
// fits and 1f does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadStream,
    testing::Values(BadCase{"Empty", "", "end of stream"}, BadCase{"PrefixCutShort", "80", "end of stream"},
                    BadCase{"LengthBeyondTheBytesLeft", "0a41424344", "only 4 bytes left"},
                    BadCase{"LengthAboveInt32", "ffffffff0f", "invalid string length 4294967295"},
                    BadCase{"FifthByteTooBig", "ffffffff1f", "does not fit in 32 bits"},
                    BadCase{"SixBytePrefix", "808080808000", "does not fit in 32 bits"}),
    [](const testing::TestParamInfo<BadCase>& info) { return info.param.name; });

TEST(BinaryStrings, AReaderStaysFailedAfterAFailure) {
  MemoryStream stream(FromHex("05414243"));  // announces 5, holds 3
  BinaryReader reader(stream);
  EXPECT_EQ(reader.ReadString(), std::nullopt);
  const std::string firstError = reader.Error();
  // From the start again, 05 would read as a valid number, so the refusal below can come only from
  // the remembered failure.
  stream.SetPosition(0);
  EXPECT_EQ(reader.Read7BitEncodedInt(), std::nullopt);
  EXPECT_EQ(reader.Error(), firstError);
}

}  // namespace
}  // namespace engine
