#pragma once
#include <cstdint>
#include <filesystem>
#include <span>

namespace blorins::fuzz {

// One entry a reader of outside bytes, driven with arbitrary input. An entry returns normally for
// every input; a broken promise of the reader (a round trip that changes the data, an escaped
// exception) aborts with a line on stderr, so the fuzzer and the corpus tests both see it.
// The engine's own readers (fuzz/platform):
void FuzzSettings(std::span<const std::uint8_t> input);
void FuzzBase64(std::span<const std::uint8_t> input);
void FuzzBinaryStrings(std::span<const std::uint8_t> input);
// The game's (fuzz/entries):
void FuzzSave(std::span<const std::uint8_t> input);
void FuzzScene(std::span<const std::uint8_t> input);
void FuzzTemplate(std::span<const std::uint8_t> input);
void FuzzController(std::span<const std::uint8_t> input);
void FuzzInputScript(std::span<const std::uint8_t> input);

// Aborts with the line when the promise does not hold.
void Check(bool holds, const char* what);
// A file of this process for readers that take a path, holding the input.
std::filesystem::path WriteScratch(const char* name, std::span<const std::uint8_t> input);

}  // namespace blorins::fuzz
