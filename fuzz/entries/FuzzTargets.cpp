#include "fuzz/entries/FuzzTargets.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/InputScript.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Core.h"
#include "engine/data/Data.h"
#include "engine/data/SceneFiles.h"
#include "engine/data/Template.h"
#include "engine/platform/Base64.h"
#include "engine/platform/BinaryStrings.h"
#include "engine/platform/Preferences.h"
#include "progress/SaveDataBlorinsWorld.h"
#include "progress/SaveFileCodec.h"

namespace blorins::fuzz {

namespace {

constexpr const char* kPassPhrase = "abc123";

void Check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

std::string Text(std::span<const std::uint8_t> input) { return {input.begin(), input.end()}; }

// A file of this process for readers that take a path.
std::filesystem::path ScratchFile(const char* name) {
  return std::filesystem::temp_directory_path() / ("blorins-fuzz-" + std::to_string(::getpid()) + "-" + name);
}

void WriteScratch(const std::filesystem::path& file, std::span<const std::uint8_t> input) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(input.data()), std::streamsize(input.size()));
  Check(bool(out.flush()), "scratch file written");
}

nlohmann::json ParseJson(std::span<const std::uint8_t> input) {
  return nlohmann::json::parse(input.begin(), input.end(), nullptr, false);
}

// The game's save record.
using SaveRecord = Tolvan::Blorins::BlorinsWorld::SaveData::V0::SaveDataBlorinsWorld;

void FuzzSave(std::span<const std::uint8_t> input) {
  engine::LogCapture quiet;
  const Tolvan::SaveData::SaveFileCodec codec(kPassPhrase);
  auto result = codec.Decode<SaveRecord>(input);
  Check(result.report.Loaded() == (result.record != nullptr), "a record exactly when loaded");
  if (!result.record) return;
  // What loads must save and load again to the same record.
  const std::vector<std::uint8_t> again = codec.Encode(*result.record);
  auto reread = codec.Decode<SaveRecord>(again);
  Check(reread.report.Loaded(), "a re-encoded save loads");
  Check(reread.record->ToJsonText() == result.record->ToJsonText(), "a save round trip keeps the record");
}

void FuzzSettings(std::span<const std::uint8_t> input) {
  const std::filesystem::path file = ScratchFile("preferences.json");
  WriteScratch(file, input);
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

void FuzzScene(std::span<const std::uint8_t> input) {
  engine::LogCapture quiet;
  const nlohmann::json data = ParseJson(input);
  if (data.is_discarded()) return;
  engine::Engine engine;
  engine::InstallSceneFiles();
  engine::Scene* scene = engine::SceneObject::Create("fuzz")->scene();
  std::string error;
  const bool read = engine::ReadScene(data, *scene, error, "fuzz");
  Check(read || !error.empty(), "a refused scene says why");
}

void FuzzTemplate(std::span<const std::uint8_t> input) {
  engine::LogCapture quiet;
  const nlohmann::json data = ParseJson(input);
  if (data.is_discarded()) return;
  engine::Engine engine;
  engine::InstallSceneFiles();
  std::string error;
  std::unique_ptr<engine::Asset> loaded = engine::Template::Load("templates/fuzz.json", data, error);
  Check(loaded != nullptr || !error.empty(), "a refused template says why");
}

void FuzzController(std::span<const std::uint8_t> input) {
  engine::LogCapture quiet;
  const nlohmann::json data = ParseJson(input);
  if (data.is_discarded()) return;
  std::string error;
  std::unique_ptr<engine::Asset> loaded = engine::AnimatorController::Load("controllers/fuzz.json", data, error);
  Check(loaded != nullptr || !error.empty(), "a refused controller says why");
}

void FuzzInputScript(std::span<const std::uint8_t> input) {
  engine::LogCapture quiet;
  const std::filesystem::path file = ScratchFile("input.txt");
  WriteScratch(file, input);
  for (const bool allowTaps : {true, false}) {
    std::string error;
    const auto script = InputScript::Load(file.string(), 640, 480, allowTaps, error);
    Check(script.has_value() || !error.empty(), "a refused input script says why");
  }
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

constexpr FuzzTarget kTargets[] = {
    {"save", &FuzzSave},
    {"settings", &FuzzSettings},
    {"scene", &FuzzScene},
    {"template", &FuzzTemplate},
    {"controller", &FuzzController},
    {"input_script", &FuzzInputScript},
    {"base64", &FuzzBase64},
    {"binary_strings", &FuzzBinaryStrings},
};

}  // namespace

std::span<const FuzzTarget> FuzzTargets() { return kTargets; }

const FuzzTarget* FindFuzzTarget(std::string_view name) {
  for (const FuzzTarget& target : kTargets)
    if (name == target.name) return &target;
  return nullptr;
}

}  // namespace blorins::fuzz
