#include "progress/SaveHandler.h"

#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "framework/platform/PlatformManager.h"
#include "framework/platform/SettingsFile.h"
#include "progress/SavePassPhrase.h"

namespace Tolvan::SaveData {

engine::Ref<SaveHandler> SaveHandler::instance;

namespace {

constexpr const char* kUnknownKind = "[SaveHandler] The save record type asked for is not known.";

}  // namespace

void SaveHandler::Awake() {
  engine::Behaviour::Awake();
  instance = this;
  Codec();
}

const SaveFileCodec& SaveHandler::Codec() {
  if (!codec_) {
    SavePassPhrase::Resolved resolved = SavePassPhrase::Resolve(Platform::SettingsFile::DefaultFile());
    for (const std::string& note : resolved.notes) engine::Debug::Log("[SaveHandler] " + note);
    for (const std::string& warning : resolved.warnings) engine::Debug::LogWarning("[SaveHandler] " + warning);
    for (const std::string& problem : resolved.problems) engine::Debug::LogError("[SaveHandler] " + problem);
    codec_.emplace(std::move(resolved.phrase));
  }
  return *codec_;
}

void SaveHandler::Init(Platform::SaveRecordKind kind) {
  const SaveRecordTypes::Entry* entry = SaveRecordTypes::Find(kind);
  if (entry == nullptr) {
    engine::Debug::LogError(kUnknownKind);
    return;
  }
  _saveData = entry->make();
}

std::vector<std::uint8_t> SaveHandler::GetDataToSave(std::int64_t& length) {
  if (!_saveData) throw std::logic_error(kNotInitialized);
  std::vector<std::uint8_t> bytes = Codec().Encode(*_saveData);
  length = static_cast<std::int64_t>(bytes.size());
  return bytes;
}

std::optional<std::string> SaveHandler::ContentToSave() {
  if (!_saveData) throw std::logic_error(kNotInitialized);
  return Codec().PlainText(*_saveData);
}

bool SaveHandler::LoadRetrievedData(Platform::SaveRecordKind kind, std::span<const std::uint8_t> data) {
  if (!_saveData) {
    engine::Debug::LogError(kNotInitialized);
    return false;
  }
  const SaveRecordTypes::Entry* entry = SaveRecordTypes::Find(kind);
  if (entry == nullptr) {
    engine::Debug::LogError(kUnknownKind);
    return false;
  }
  SaveLoadResult<SaveData> result = entry->decode(Codec(), data);
  const SaveLoadReport& report = result.report;
  if (report.Loaded()) {
    const SaveData& loaded = *result.record;
    const SaveData& current = *_saveData;
    if (typeid(loaded) == typeid(current)) {
      _saveData = std::move(result.record);
      return true;
    }
    if (_saveData->InitFromAnotherSaveVersion(loaded)) return true;
    engine::Debug::LogError("No override for " + entry->name + " version!");
    return false;
  }
  engine::Debug::Log(report.LogLine());
  if (report.status == SaveLoadStatus::OlderVersion) {
    // The front decides what an older file becomes; the current record stays meanwhile.
    if (Platform::PlatformManager* front = Platform::PlatformManager::instance.get())
      front->ManageSaveVersion(report.headerVersion);
    return true;
  }
  _saveData = entry->make();
  return false;
}

ENGINE_REGISTER(SaveHandler)

}  // namespace Tolvan::SaveData
