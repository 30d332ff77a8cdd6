#pragma once
#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/BinaryStrings.h"
#include "progress/SaveData.h"
#include "progress/SaveDataHeader.h"

namespace Tolvan::SaveData {

enum class SaveLoadStatus {
  Loaded,
  // The header text could not be read: too few bytes, not Base64, bad JSON form.
  Damaged,
  // The header did not decipher to JSON. The cipher carries no check of its own, so a header whose
  // cipher text was damaged lands here too.
  WrongPassPhrase,
  ForeignMagic,
  NewerVersion,
  // The file holds an older record version: the record was not read and the current one stays.
  OlderVersion,
  // The header was fine but the record text could not be read, deciphered or parsed.
  RecordDamaged,
};

struct SaveLoadReport {
  SaveLoadStatus status = SaveLoadStatus::Damaged;
  std::uint16_t foundMagic = 0;
  std::uint16_t headerVersion = 0;
  std::uint16_t currentVersion = 0;
  // Why it failed, for diagnostics.
  std::string detail;

  bool Loaded() const { return status == SaveLoadStatus::Loaded; }
  // Every failure but OlderVersion ends with a fresh record.
  bool MustReset() const { return status != SaveLoadStatus::Loaded && status != SaveLoadStatus::OlderVersion; }
  // The save handler's log line for this outcome; empty when loaded.
  std::string LogLine() const;
};

template <class T>
struct SaveLoadResult {
  SaveLoadReport report;
  // Set only when loaded.
  std::unique_ptr<T> record;
};

// Turns a save record into the save file's bytes and back: two length-prefixed texts, the header
// and the record, each its JSON enciphered with the pass phrase as Base64. Bytes after the second
// text are ignored. The pass phrase is a setting handed in here; it is never part of a message.
class SaveFileCodec {
 public:
  explicit SaveFileCodec(std::string passPhrase) : passPhrase_(std::move(passPhrase)) {}

  // The whole file: size() bytes used, capacity at least SaveData::kSaveDataMaxSize.
  std::vector<std::uint8_t> Encode(const SaveData& record) const;
  // The texts that Encode enciphers, one a line.
  std::string PlainText(const SaveData& record) const;

  template <std::derived_from<SaveData> T>
  SaveLoadResult<T> Decode(std::span<const std::uint8_t> file) const {
    auto record = std::make_unique<T>();
    SaveLoadReport report = DecodeInto(file, *record);
    if (!report.Loaded()) record.reset();
    return {std::move(report), std::move(record)};
  }

  // Reads the next length-prefixed text, deciphers it and parses it as a T; nullptr with error set
  // on failure.
  template <std::derived_from<SaveData> T>
  std::unique_ptr<T> LoadAs(engine::BinaryReader& reader, std::string& error) const {
    auto record = std::make_unique<T>();
    if (!ReadRecord(reader, *record, error)) return nullptr;
    return record;
  }

  // The header written in front of a record.
  SaveDataHeader MakeHeader(const SaveData& record) const;

 private:
  SaveLoadReport DecodeInto(std::span<const std::uint8_t> file, SaveData& fresh) const;
  bool ReadRecord(engine::BinaryReader& reader, SaveData& record, std::string& error) const;

  std::string passPhrase_;
};

}  // namespace Tolvan::SaveData
