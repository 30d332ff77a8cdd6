#include "framework/platform/DesktopSaveManager.h"

#include <cstdint>
#include <exception>
#include <limits>
#include <span>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/platform/FileIO.h"
#include "framework/platform/PersistentData.h"
#include "framework/platform/TutorialGate.h"

namespace Tolvan::Platform::Desktop {

namespace {

constexpr std::string_view kReadError = "[DESKTOPSAVEMANAGER] Error accesing save file for READ: ";
constexpr std::string_view kWriteError = "[DESKTOPSAVEMANAGER] Error accesing save file for WRITE: ";

void LogFailure(std::string_view prefix, const std::string& message) {
  engine::Debug::Log(std::string(prefix) + message);
}

// The whole file; a length beyond the signed 32-bit range is refused before anything is read.
std::vector<std::uint8_t> ReadSaveFile(const std::filesystem::path& file) {
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!engine::ReadFileBytes(file, bytes, error, static_cast<std::uintmax_t>(std::numeric_limits<std::int32_t>::max())))
    throw std::runtime_error(error);
  return bytes;
}

}  // namespace

void DesktopSaveManager::InitHandler(SaveRecordKind kind, ISaveHandler* saveHandler) {
  if (saveHandler == nullptr) return;
  // Held by reference, so the handler must be an engine object.
  if (dynamic_cast<engine::Object*>(saveHandler) == nullptr) {
    engine::Debug::LogError("[DESKTOPSAVEMANAGER] The save handler is not a component; nothing is bound.");
    return;
  }
  _saveHandler = saveHandler;
  _report = {};
  _writtenContent.reset();
  saveHandler->Init(kind);
  kSaveFileFullPath = PersistentData::PathOf(kSaveFileName);
  std::error_code ec;
  if (std::filesystem::exists(kSaveFileFullPath, ec)) LoadData(kind);
}

void DesktopSaveManager::LoadData(SaveRecordKind kind) {
  ISaveHandler* handler = _saveHandler.get();
  if (handler == nullptr) return;
  try {
    const std::vector<std::uint8_t> data = ReadSaveFile(kSaveFileFullPath);
    _unreadableOnDisk = !handler->LoadRetrievedData(kind, data);
  } catch (const std::exception& e) {
    _unreadableOnDisk = true;
    _report.readError = e.what();
    LogFailure(kReadError, e.what());
  }
  _report.unreadableAtStart = _report.unreadableAtStart || _unreadableOnDisk;
}

bool DesktopSaveManager::KeepUnreadableFile(std::string& error) {
  std::error_code ec;
  if (!std::filesystem::exists(kSaveFileFullPath, ec)) {
    _unreadableOnDisk = false;
    return true;
  }
  // A rename needs no read access to the file, and an older kept copy keeps its name.
  std::filesystem::path kept;
  if (!engine::KeepAside(kSaveFileFullPath, kUnreadableSuffix, kept, error)) {
    error = "cannot keep the unreadable save file: " + error;
    return false;
  }
  _unreadableOnDisk = false;
  _report.keptAs = kept;
  engine::Debug::Log("[DESKTOPSAVEMANAGER] The save file could not be read; it is kept as " + kept.string());
  return true;
}

void DesktopSaveManager::AutoSave(bool) {
  ISaveHandler* handler = _saveHandler.get();
  if (handler == nullptr) return;
  if (TutorialGate::IsTutorialActive()) return;
  try {
    std::optional<std::string> content = handler->ContentToSave();
    engine::FileStamp stamp;
    if (content && content == _writtenContent && engine::StampOf(kSaveFileFullPath, stamp) && stamp == _writtenStamp)
      return;
    _writtenContent.reset();
    std::int64_t length = 0;
    const std::vector<std::uint8_t> data = handler->GetDataToSave(length);
    if (length < 0 || static_cast<std::uint64_t>(length) > data.size())
      throw std::runtime_error("the save handler gave " + std::to_string(length) + " bytes of a buffer of " +
                               std::to_string(data.size()));
    std::string error;
    if (_unreadableOnDisk && !KeepUnreadableFile(error)) throw std::runtime_error(error);
    std::error_code ec;
    std::filesystem::create_directories(kSaveFileFullPath.parent_path(), ec);
    if (!engine::WriteFileAtomically(kSaveFileFullPath, std::span(data.data(), static_cast<std::size_t>(length)),
                                     error))
      throw std::runtime_error(error);
    _report.lastWrite = FileReport::Write::Written;
    if (content && engine::StampOf(kSaveFileFullPath, _writtenStamp)) _writtenContent = std::move(content);
  } catch (const std::exception& e) {
    _report.lastWrite = FileReport::Write::Failed;
    _report.lastWriteError = e.what();
    ++_report.failedWrites;
    LogFailure(kWriteError, e.what());
  }
}

void DesktopSaveManager::DeleteSaveGame() {
  if (kSaveFileFullPath.empty()) return;
  std::error_code ec;
  if (!std::filesystem::exists(kSaveFileFullPath, ec)) return;
  if (!std::filesystem::remove(kSaveFileFullPath, ec) && ec) {
    engine::Debug::Log("[DESKTOPSAVEMANAGER] Error deleting save file: " + ec.message());
    return;
  }
  _unreadableOnDisk = false;
  _writtenContent.reset();
}

ENGINE_REGISTER(DesktopSaveManager)

}  // namespace Tolvan::Platform::Desktop
