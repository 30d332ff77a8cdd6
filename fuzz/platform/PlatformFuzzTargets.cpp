#include "fuzz/entries/FuzzTargets.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/Base64.h"
#include "engine/platform/BinaryStrings.h"
#include "engine/platform/Preferences.h"

namespace blorins::fuzz {

void Check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

namespace {
std::string Text(std::span<const std::uint8_t> input) { return {input.begin(), input.end()}; }
}  // namespace

std::filesystem::path WriteScratch(const char* name, std::span<const std::uint8_t> input) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("blorins-fuzz-" + std::to_string(::getpid()) + "-" + name);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(input.data()), std::streamsize(input.size()));
  Check(bool(out.flush()), "scratch file written");
  return file;
}

void FuzzSettings(std::span<const std::uint8_t> input) {
  const std::filesystem::path file = WriteScratch("preferences.json", input);
  engine::Preferences read(file);
  const std::int32_t number = read.GetInt("savePassPhrase", 7);
  const std::string text = read.GetString("savePassPhrase");
  read.SetString("fuzz", "kept");
  Check(read.Save(), "preferences save");
  engine::Preferences again(file);
  Check(again.GetString("fuzz") == "kept", "a saved preference reads back");
  Check(again.GetInt("savePassPhrase", 7) == number && again.GetString("savePassPhrase") == text,
        "preferences round trip keeps the values");
  std::filesystem::remove(file);
}

void FuzzBase64(std::span<const std::uint8_t> input) {
  const std::string text = Text(input);
  if (auto decoded = engine::Base64::Decode(text)) {
    Check(decoded->size() == text.size() / 4 * 3 - (text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0),
          "decoded length follows the text's");
  }
  const std::string encoded = engine::Base64::Encode(input);
  const auto back = engine::Base64::Decode(encoded);
  Check(back.has_value() && std::equal(back->begin(), back->end(), input.begin(), input.end()),
        "Base64 round trip keeps the bytes");
}

void FuzzBinaryStrings(std::span<const std::uint8_t> input) {
  engine::MemoryStream stream = engine::MemoryStream::FromBytes(input);
  engine::BinaryReader reader(stream);
  std::vector<std::string> texts;
  while (auto text = reader.ReadString()) texts.push_back(std::move(*text));
  Check(reader.Failed(), "reading stops only on a failure");
  engine::MemoryStream written;
  engine::BinaryWriter writer(written);
  for (const std::string& text : texts) writer.WriteString(text);
  written.SetPosition(0);
  engine::BinaryReader again(written);
  for (const std::string& text : texts) {
    const auto reread = again.ReadString();
    Check(reread.has_value() && *reread == text, "length-prefixed strings round trip");
  }
}

}  // namespace blorins::fuzz
