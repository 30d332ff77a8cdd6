#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace blorins::fuzz {

// One reader of outside bytes, driven with arbitrary input. An entry returns normally for every
// input; a broken promise of the reader (a round trip that changes the data, an escaped
// exception) aborts with a line on stderr, so the fuzzer and the corpus tests both see it.
struct FuzzTarget {
  const char* name;
  void (*entry)(std::span<const std::uint8_t> input);
};

std::span<const FuzzTarget> FuzzTargets();
const FuzzTarget* FindFuzzTarget(std::string_view name);

}  // namespace blorins::fuzz
