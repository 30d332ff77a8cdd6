#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/platform/FileIO.h"
#include "framework/core/Singleton.h"
#include "framework/platform/ISaveHandler.h"
#include "framework/platform/ISaveManager.h"

namespace Tolvan::Platform::Desktop {

// Keeps the save file "save.dat" in the persistent-data folder. A write never leaves a damaged or
// partial file: the bytes go to a temporary file in the same folder, which then replaces the old
// one. A file that could not be read is kept beside it as "save.dat.unreadable" (numbered when an
// older kept copy has that name) before the first write over it. A save whose content is the one it
// last wrote, while the file is still the one that write made, is left out.
class DesktopSaveManager : public Singleton<DesktopSaveManager>, public ISaveManager {
  ENGINE_TYPE(DesktopSaveManager, Singleton<DesktopSaveManager>)

  static constexpr std::string_view kSaveFileName = "save.dat";
  static constexpr std::string_view kUnreadableSuffix = ".unreadable";

  // What became of the file since the handler was bound, for whoever tells the player.
  struct FileReport {
    enum class Write { NotTried, Written, Failed };
    // The file found at start could not be taken; readError holds why when it could not even be
    // read (the handler says why on its own when it refused the content).
    bool unreadableAtStart = false;
    std::string readError;
    // Where that file was kept; empty until it is.
    std::filesystem::path keptAs;
    // The last write, and why the last failed one failed.
    Write lastWrite = Write::NotTried;
    std::string lastWriteError;
    int failedWrites = 0;
  };

  using ISaveManager::InitHandler;
  using ISaveManager::LoadData;
  void InitHandler(SaveRecordKind kind, ISaveHandler* saveHandler) override;
  void LoadData(SaveRecordKind kind) override;
  void AutoSave(bool retryIfFailed) override;
  // Serves both the front's call and the engine's frame update; there is nothing to do in either.
  void Update() override {}
  void DeleteSaveGame() override;

  bool bound() const { return static_cast<bool>(_saveHandler); }
  // Empty until a handler is bound.
  const std::filesystem::path& saveFileFullPath() const { return kSaveFileFullPath; }
  const FileReport& report() const { return _report; }

 private:
  // Moves an unreadable file out of the way of the coming write; false with error when it cannot.
  bool KeepUnreadableFile(std::string& error);

  engine::Ref<ISaveHandler> _saveHandler;
  std::filesystem::path kSaveFileFullPath;
  // The file on disk holds content that the record does not stand for.
  bool _unreadableOnDisk = false;
  FileReport _report;
  // The plain content of the last write and the stamp of the file it made; empty when unknown.
  std::optional<std::string> _writtenContent;
  engine::FileStamp _writtenStamp;
};

}  // namespace Tolvan::Platform::Desktop
