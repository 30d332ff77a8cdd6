#include "engine/platform/SecureRandom.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

TEST(SecureRandom, TwoDrawsDiffer) {
  const auto a = SecureRandom::Bytes<32>();
  const auto b = SecureRandom::Bytes<32>();
  EXPECT_NE(a, b);
}

TEST(SecureRandom, FillsTheWholeBuffer) {
  // A 4 KiB draw of only zeros or with an untouched tail would mean a partial fill.
  std::vector<std::uint8_t> bytes(4096, 0);
  SecureRandom::Fill(bytes);
  EXPECT_GT(std::count_if(bytes.end() - 64, bytes.end(), [](std::uint8_t b) { return b != 0; }), 32);
  EXPECT_NO_THROW(SecureRandom::Fill(std::span<std::uint8_t>{}));
}

}  // namespace
}  // namespace engine
