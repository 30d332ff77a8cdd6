/*
 * Checks a growable byte stream in which reads and writes share one position. Writing moves that
 * position forward and extends the length only when it passes the end; reading stops at the end.
 * TakeBuffer hands the bytes over and leaves the stream empty.
 */
#include "engine/platform/MemoryStream.h"

#include <gtest/gtest.h>

#include <array>

namespace engine {
namespace {

TEST(MemoryStream, WritesThenReadsBackFromTheStart) {
  MemoryStream stream;
  const std::array<std::uint8_t, 4> data = {1, 2, 3, 4};
  stream.Write(data);
  stream.WriteByte(5);
  EXPECT_EQ(stream.Length(), 5u);
  EXPECT_EQ(stream.Position(), 5u);

  stream.SetPosition(0);
  std::array<std::uint8_t, 3> first{};
  EXPECT_EQ(stream.Read(first), 3u);
  EXPECT_EQ(first, (std::array<std::uint8_t, 3>{1, 2, 3}));
  EXPECT_EQ(stream.ReadByte(), 4);
  EXPECT_EQ(stream.ReadByte(), 5);
  // The end is reported as -1, which no byte value from 0 to 255 can be confused with.
  EXPECT_EQ(stream.ReadByte(), -1);
}

TEST(MemoryStream, ReadStopsAtTheEnd) {
  MemoryStream stream(std::vector<std::uint8_t>{9, 8});
  // Zeroed first, so out[2] shows that a short read leaves the rest of the buffer alone.
  std::array<std::uint8_t, 5> out{};
  EXPECT_EQ(stream.Read(out), 2u);
  EXPECT_EQ(out[0], 9);
  EXPECT_EQ(out[1], 8);
  EXPECT_EQ(out[2], 0);
  EXPECT_EQ(stream.Read(out), 0u);
  EXPECT_EQ(stream.Remaining(), 0u);
}

TEST(MemoryStream, PositionBeyondTheEndReadsNothingAndWritingFillsTheGap) {
  MemoryStream stream;
  // Moving past the end is allowed and does not itself add bytes. The later write puts 7 at index
  // 3 and fills indexes 0 to 2 with zeros, giving length 4.
  stream.SetPosition(3);
  EXPECT_EQ(stream.ReadByte(), -1);
  EXPECT_EQ(stream.Remaining(), 0u);
  stream.WriteByte(7);
  EXPECT_EQ(stream.Length(), 4u);
  EXPECT_EQ(std::vector<std::uint8_t>(stream.Bytes().begin(), stream.Bytes().end()),
            (std::vector<std::uint8_t>{0, 0, 0, 7}));
}

TEST(MemoryStream, OverwritesInTheMiddleWithoutGrowing) {
  MemoryStream stream(std::vector<std::uint8_t>{1, 2, 3, 4});
  // Two bytes written from position 1 replace indexes 1 and 2 and leave the position at 3, still
  // inside the old length.
  stream.SetPosition(1);
  const std::array<std::uint8_t, 2> data = {20, 30};
  stream.Write(data);
  EXPECT_EQ(stream.Length(), 4u);
  EXPECT_EQ(stream.Position(), 3u);
  EXPECT_EQ(std::vector<std::uint8_t>(stream.Bytes().begin(), stream.Bytes().end()),
            (std::vector<std::uint8_t>{1, 20, 30, 4}));
}

TEST(MemoryStream, GrowsBeyondItsInitialCapacityAndHandsItsBufferOver) {
  // The number is a capacity to reserve, not content, so the length starts at 0.
  MemoryStream stream(8);
  EXPECT_GE(stream.Capacity(), 8u);
  EXPECT_EQ(stream.Length(), 0u);
  for (int i = 0; i < 100; ++i) stream.WriteByte(static_cast<std::uint8_t>(i));
  EXPECT_EQ(stream.Length(), 100u);

  const std::vector<std::uint8_t> buffer = stream.TakeBuffer();
  ASSERT_EQ(buffer.size(), 100u);
  EXPECT_EQ(buffer[99], 99);
  EXPECT_EQ(stream.Length(), 0u);
  EXPECT_EQ(stream.Position(), 0u);
}

TEST(MemoryStream, TakenBufferKeepsTheReservedCapacity) {
  MemoryStream stream(1 << 20);
  stream.WriteByte(1);
  const std::vector<std::uint8_t> buffer = stream.TakeBuffer();
  EXPECT_EQ(buffer.size(), 1u);
  EXPECT_GE(buffer.capacity(), std::size_t{1} << 20);
}

}  // namespace
}  // namespace engine
