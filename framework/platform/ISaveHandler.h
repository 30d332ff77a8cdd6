#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/platform/SaveRecordKind.h"

namespace Tolvan::Platform {

// Turns the save record into the save file's bytes and back. The save manager moves the bytes and
// never looks inside them. Implemented by a component, which the save manager holds by reference.
class ISaveHandler {
 public:
  virtual ~ISaveHandler() = default;

  // A new empty record of the kind becomes the current save record.
  virtual void Init(SaveRecordKind kind) = 0;
  template <class T>
  void Init() {
    Init(SaveRecordKind::Of<T>());
  }

  // The file's whole content is the first `length` bytes of the answer, which may be longer.
  virtual std::vector<std::uint8_t> GetDataToSave(std::int64_t& length) = 0;
  // What GetDataToSave would encipher, as plain text: two saves with the same text stand for the
  // same record. Empty when the handler cannot tell; then every save is written.
  virtual std::optional<std::string> ContentToSave() { return std::nullopt; }

  // Decodes a whole file into the current record, which falls back to a fresh one when the file
  // cannot be read. True when the record now stands for the file, false when the file's content
  // was not taken and writing over it would lose it.
  virtual bool LoadRetrievedData(SaveRecordKind kind, std::span<const std::uint8_t> data) = 0;
  template <class T>
  bool LoadRetrievedData(std::span<const std::uint8_t> data) {
    return LoadRetrievedData(SaveRecordKind::Of<T>(), data);
  }

  // The current record's tutorial completion flags, read at every use; empty without a record.
  virtual std::vector<bool>* TutorialsCompleted() { return nullptr; }
};

}  // namespace Tolvan::Platform
