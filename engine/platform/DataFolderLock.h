#pragma once
#include <filesystem>
#include <string>

namespace engine {

// One run at a time per data folder: an exclusive lock on the folder itself, so no file is needed
// in it and a read-only folder can be locked too. The lock goes with this object, or with the
// process when it ends in any way.
class DataFolderLock {
 public:
  enum class Result { Held, InUse, Failed };

  DataFolderLock() = default;
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Takes the lock without waiting: InUse when another holder has it, Failed (error tells why)
  // when the folder cannot be opened.
  Result Take(const std::filesystem::path& folder, std::string& error);
  bool held() const { return fd_ >= 0; }

 private:
  void Release();

  int fd_ = -1;
};

}  // namespace engine
