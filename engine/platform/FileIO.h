#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The system calls of WriteFileAtomically that can fail or stop short, each answering as the
// system call does (-1 with errno on failure). Tests install others to cut a write off after any
// byte or to fail a flush or a rename.
class FileWriteCalls {
 public:
  virtual ~FileWriteCalls() = default;
  virtual long Write(int fd, std::span<const std::uint8_t> bytes);
  virtual int Flush(int fd);
  virtual int Rename(const char* from, const char* to);
};

// WriteFileAtomically uses these calls while this lives, the system's before and after.
class ScopedFileWriteCalls {
 public:
  explicit ScopedFileWriteCalls(FileWriteCalls& calls);
  ~ScopedFileWriteCalls();
  ScopedFileWriteCalls(const ScopedFileWriteCalls&) = delete;
  ScopedFileWriteCalls& operator=(const ScopedFileWriteCalls&) = delete;

 private:
  FileWriteCalls* previous_;
};

// Writes a temporary file in the target's folder, flushes and fsyncs it, then renames it over the
// target, so a reader sees either the old file or the whole new one. On failure the target is
// untouched, the temporary file is removed and error tells why.
bool WriteFileAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes, std::string& error);

// Reads a whole regular file of at most maxBytes. Anything else (a missing file, a folder, a pipe,
// a device, a larger file) answers false, reads nothing and error names the path and why; opening
// never waits for a writer.
bool ReadFileBytes(const std::filesystem::path& file, std::vector<std::uint8_t>& bytes, std::string& error,
                   std::uintmax_t maxBytes);

// What tells one version of a file from another: a file replaced, rewritten or removed since has
// another stamp or none.
struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t modifiedNs = 0;
  bool operator==(const FileStamp&) const = default;
};

// The stamp of the regular file at path; false when there is none there.
bool StampOf(const std::filesystem::path& file, FileStamp& stamp);

// Moves whatever is at path (file, folder or anything else) aside to path + suffix, or, when that
// name is taken, path + suffix + ".2", ".3" and so on: an older kept copy is never replaced. The
// name used goes to kept; false with error when the move cannot be made.
bool KeepAside(const std::filesystem::path& path, std::string_view suffix, std::filesystem::path& kept,
               std::string& error);

}  // namespace engine
