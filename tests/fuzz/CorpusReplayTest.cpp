#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/entries/FuzzTargets.h"

namespace {

struct FuzzTarget {
  const char* name;  // its corpus folder under fuzz/corpus
  void (*entry)(std::span<const std::uint8_t> input);
};

constexpr FuzzTarget kTargets[] = {
    {"save", &blorins::fuzz::FuzzSave},
    {"settings", &blorins::fuzz::FuzzSettings},
    {"scene", &blorins::fuzz::FuzzScene},
    {"template", &blorins::fuzz::FuzzTemplate},
    {"controller", &blorins::fuzz::FuzzController},
    {"input_script", &blorins::fuzz::FuzzInputScript},
    {"base64", &blorins::fuzz::FuzzBase64},
    {"binary_strings", &blorins::fuzz::FuzzBinaryStrings},
};

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::filesystem::path> Seeds(const char* target) {
  std::vector<std::filesystem::path> seeds;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(BLORINS_CORPUS) / target))
    if (entry.is_regular_file()) seeds.push_back(entry.path());
  std::sort(seeds.begin(), seeds.end());
  return seeds;
}

// A few evenly spread cut points: every prefix of a large seed would take too long.
constexpr std::size_t kCuts = 48;
// Bytes that turn text and lengths into their awkward cases.
constexpr std::uint8_t kSubstitutes[] = {0x00, 0x7f, 0x80, 0xff, '"', '{', '[', '-', '9', '='};

class CorpusReplay : public testing::TestWithParam<FuzzTarget> {};

}  // namespace

// Every seed, its prefixes and single-byte changes of it run through the reader as the fuzzer
// would run them: a crash, a sanitizer report or a broken round trip fails the test.
TEST_P(CorpusReplay, SeedsTheirPrefixesAndByteChangesRunClean) {
  const FuzzTarget& target = GetParam();
  const auto seeds = Seeds(target.name);
  ASSERT_FALSE(seeds.empty()) << "no seeds for " << target.name;
  for (const auto& seed : seeds) {
    SCOPED_TRACE(seed.filename().string());
    const std::vector<std::uint8_t> bytes = ReadAll(seed);
    target.entry(bytes);
    const std::size_t step = std::max<std::size_t>(1, bytes.size() / kCuts);
    for (std::size_t cut = 0; cut < bytes.size(); cut += step) {
      target.entry(std::span(bytes).first(cut));
      std::vector<std::uint8_t> changed = bytes;
      changed[cut] = kSubstitutes[(cut / step) % std::size(kSubstitutes)];
      target.entry(changed);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Readers, CorpusReplay, testing::ValuesIn(kTargets),
                         [](const testing::TestParamInfo<FuzzTarget>& info) { return std::string(info.param.name); });
