#include "fuzz/entries/FuzzTargets.h"

#include <string>

#include <nlohmann/json.hpp>

#include "app/InputScript.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Core.h"
#include "engine/data/Data.h"
#include "engine/data/SceneFiles.h"
#include "engine/data/Template.h"
#include "progress/SaveDataBlorinsWorld.h"
#include "progress/SaveFileCodec.h"

namespace blorins::fuzz {

namespace {

constexpr const char* kPassPhrase = "abc123";

// The game's save record.
using SaveRecord = Tolvan::Blorins::BlorinsWorld::SaveData::V0::SaveDataBlorinsWorld;

nlohmann::json ParseJson(std::span<const std::uint8_t> input) {
  return nlohmann::json::parse(input.begin(), input.end(), nullptr, false);
}

}  // namespace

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
  const std::filesystem::path file = WriteScratch("input.txt", input);
  for (const bool allowTaps : {true, false}) {
    std::string error;
    const auto script = InputScript::Load(file.string(), 640, 480, allowTaps, error);
    Check(script.has_value() || !error.empty(), "a refused input script says why");
  }
  std::filesystem::remove(file);
}

}  // namespace blorins::fuzz
