#pragma once
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "engine/platform/BinaryStrings.h"
#include "framework/platform/ISaveHandler.h"
#include "framework/platform/SaveRecordKind.h"
#include "progress/SaveData.h"
#include "progress/SaveFileCodec.h"
#include "progress/SaveRecordTypes.h"

namespace Tolvan::SaveData {

// The save codec component: holds the current save record and turns it into the save file's bytes
// and back. It registers itself on creation, so it must be created before the platform front. Its
// pass phrase is a setting (see SavePassPhrase), read once when the handler is created.
class SaveHandler : public engine::Behaviour, public Platform::ISaveHandler {
  ENGINE_TYPE(SaveHandler, engine::Behaviour)

  static engine::Ref<SaveHandler> instance;

  // A new empty record of the kind becomes the current one.
  void Init(Platform::SaveRecordKind kind) override;
  template <std::derived_from<SaveData> T>
  void Init() {
    SaveRecordTypes::Register<T>();
    Init(Platform::SaveRecordKind::Of<T>());
  }

  // The header and the current record; length is the whole buffer's used size. Throws when there
  // is no record or the record cannot be encoded.
  std::vector<std::uint8_t> GetDataToSave(std::int64_t& length) override;
  // The header and the current record as plain text. Throws when there is no record.
  std::optional<std::string> ContentToSave() override;

  // The file's record, or a fresh one of the kind when the file cannot be read (one log line tells
  // why). A file of an older save version is handed to the platform front.
  bool LoadRetrievedData(Platform::SaveRecordKind kind, std::span<const std::uint8_t> data) override;
  template <std::derived_from<SaveData> T>
  bool LoadRetrievedData(std::span<const std::uint8_t> data) {
    SaveRecordTypes::Register<T>();
    return LoadRetrievedData(Platform::SaveRecordKind::Of<T>(), data);
  }

  template <std::derived_from<SaveData> T>
  void ResetSave() {
    _saveData = std::make_unique<T>();
  }

  // Reads the next length-prefixed text of the stream as a T; empty, after a log line, on failure.
  template <std::derived_from<SaveData> T>
  std::unique_ptr<T> LoadAs(engine::BinaryReader& reader) {
    if (!_saveData) {
      engine::Debug::LogError(kNotInitialized);
      return nullptr;
    }
    std::string error;
    std::unique_ptr<T> loaded = Codec().LoadAs<T>(reader, error);
    if (!loaded) engine::Debug::Log("[SAVEHANDLER] ERROR: Deserialization of the save failed: " + error);
    return loaded;
  }

  // The registered handler's current record when it is a T.
  template <std::derived_from<SaveData> T>
  static T* GetSaveData() {
    SaveHandler* handler = instance.get();
    return handler ? dynamic_cast<T*>(handler->_saveData.get()) : nullptr;
  }

  std::vector<bool>* TutorialsCompleted() override { return _saveData ? &_saveData->_tutorialsCompleted : nullptr; }

  SaveData* saveData() const { return _saveData.get(); }
  bool initialized() const { return _saveData != nullptr; }

 protected:
  void Awake() override;

 private:
  static constexpr const char* kNotInitialized = "[SaveHandler] SaveHandler not initialized.";

  // Made on first need, with the pass phrase of the settings.
  const SaveFileCodec& Codec();

  std::unique_ptr<SaveData> _saveData;
  std::optional<SaveFileCodec> codec_;
};

}  // namespace Tolvan::SaveData
