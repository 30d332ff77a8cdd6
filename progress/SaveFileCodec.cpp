#include "progress/SaveFileCodec.h"

#include <exception>

#include "engine/platform/MemoryStream.h"
#include "progress/StringCipher.h"

namespace Tolvan::SaveData {

namespace {

using Criptography::StringCipher;

constexpr const char* kLoadException = "[SAVEHANDLER] ERROR: Exception during data load.";

void WriteEnciphered(engine::BinaryWriter& writer, const engine::OrderedJson& json, const std::string& passPhrase) {
  writer.WriteString(StringCipher::Encrypt(json.dump(), passPhrase));
}

}  // namespace

std::string SaveLoadReport::LogLine() const {
  switch (status) {
    case SaveLoadStatus::Loaded: return {};
    case SaveLoadStatus::Damaged:
    case SaveLoadStatus::WrongPassPhrase: return kLoadException;
    case SaveLoadStatus::ForeignMagic:
      return "[SAVEHANDLER] ERROR: Mismatched SAVE magic!. Expected: " + std::to_string(kSaveMagic) +
             ", found: " + std::to_string(foundMagic) + ". Aborting load.";
    case SaveLoadStatus::NewerVersion:
      return "[SAVEHANDLER] ERROR: Can't load from a newer version of the save. Current: " +
             std::to_string(currentVersion) + ", Found: " + std::to_string(headerVersion);
    case SaveLoadStatus::OlderVersion:
      return "[SAVEHANDLER] WARNING: Loading save data from a PREVIOUS Save Data version. Current: " +
             std::to_string(currentVersion) + ", Found: " + std::to_string(headerVersion);
    case SaveLoadStatus::RecordDamaged: return "[SAVEHANDLER] ERROR: Deserialization of the save failed: " + detail;
  }
  return {};
}

SaveDataHeader SaveFileCodec::MakeHeader(const SaveData& record) const {
  SaveDataHeader header;
  header.magic = kSaveMagic;
  header.version = record.version();
  return header;
}

std::vector<std::uint8_t> SaveFileCodec::Encode(const SaveData& record) const {
  engine::MemoryStream stream(SaveData::kSaveDataMaxSize);
  engine::BinaryWriter writer(stream);
  WriteEnciphered(writer, MakeHeader(record), passPhrase_);
  WriteEnciphered(writer, record.ToJson(), passPhrase_);
  return stream.TakeBuffer();
}

std::string SaveFileCodec::PlainText(const SaveData& record) const {
  const engine::OrderedJson header = MakeHeader(record);
  return header.dump() + "\n" + record.ToJson().dump();
}

bool SaveFileCodec::ReadRecord(engine::BinaryReader& reader, SaveData& record, std::string& error) const {
  const auto text = reader.ReadString();
  if (!text) {
    error = reader.Error();
    return false;
  }
  const StringCipher::Deciphered json = StringCipher::Decrypt(*text, passPhrase_);
  if (!json) {
    error = json.Message();
    return false;
  }
  try {
    record.ReadJson(engine::OrderedJson::parse(json.text));
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

SaveLoadReport SaveFileCodec::DecodeInto(std::span<const std::uint8_t> file, SaveData& fresh) const {
  SaveLoadReport report;
  report.currentVersion = fresh.version();
  try {
    engine::MemoryStream stream = engine::MemoryStream::FromBytes(file);
    engine::BinaryReader reader(stream);

    const auto headerText = reader.ReadString();
    if (!headerText) {
      report.status = SaveLoadStatus::Damaged;
      report.detail = reader.Error();
      return report;
    }
    const StringCipher::Deciphered headerJson = StringCipher::Decrypt(*headerText, passPhrase_);
    if (!headerJson) {
      report.status = headerJson.failure == StringCipher::Failure::BadPadding ? SaveLoadStatus::WrongPassPhrase
                                                                               : SaveLoadStatus::Damaged;
      report.detail = headerJson.Message();
      return report;
    }
    const engine::OrderedJson parsed = engine::OrderedJson::parse(headerJson.text, nullptr, false);
    if (parsed.is_discarded()) {
      report.status = SaveLoadStatus::WrongPassPhrase;
      report.detail = "the header does not decipher to JSON";
      return report;
    }
    const SaveDataHeader header = parsed.get<SaveDataHeader>();
    report.foundMagic = header.magic;
    report.headerVersion = header.version;
    if (header.magic != kSaveMagic) {
      report.status = SaveLoadStatus::ForeignMagic;
      return report;
    }
    if (header.version > report.currentVersion) {
      report.status = SaveLoadStatus::NewerVersion;
      return report;
    }
    if (header.version < report.currentVersion) {
      report.status = SaveLoadStatus::OlderVersion;
      return report;
    }
    std::string error;
    if (!ReadRecord(reader, fresh, error)) {
      report.status = SaveLoadStatus::RecordDamaged;
      report.detail = error;
      return report;
    }
    report.status = SaveLoadStatus::Loaded;
    return report;
  } catch (const std::exception& e) {
    report.status = SaveLoadStatus::Damaged;
    report.detail = e.what();
    return report;
  }
}

}  // namespace Tolvan::SaveData
