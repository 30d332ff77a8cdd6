#include "engine/platform/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

long FileWriteCalls::Write(int fd, std::span<const std::uint8_t> bytes) { return ::write(fd, bytes.data(), bytes.size()); }
int FileWriteCalls::Flush(int fd) { return ::fsync(fd); }
int FileWriteCalls::Rename(const char* from, const char* to) { return ::rename(from, to); }

namespace {

FileWriteCalls systemCalls;
FileWriteCalls* currentCalls = &systemCalls;

std::string Describe(const std::string& what, const std::filesystem::path& path, int err) {
  return what + " " + path.string() + ": " + std::strerror(err);
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }
  // Closes now so that a failing close is seen; answers errno or 0.
  int Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "another kind of file";
}

// Renames from to to unless to exists. False with an empty error when to exists, false with the
// reason on any other failure.
bool MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
  error.clear();
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno == EEXIST) return false;
  if (errno != EINVAL && errno != ENOSYS) {
    error = Describe("cannot move", from, errno) + " (to " + to.string() + ")";
    return false;
  }
  // A file system without the no-replace rename: look first.
  std::error_code ec;
  if (std::filesystem::symlink_status(to, ec).type() != std::filesystem::file_type::not_found) return false;
  if (::rename(from.c_str(), to.c_str()) == 0) return true;
  error = Describe("cannot move", from, errno) + " (to " + to.string() + ")";
  return false;
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes, int& err) {
  while (!bytes.empty()) {
    const long written = currentCalls->Write(fd, bytes);
    if (written < 0) {
      if (errno == EINTR) continue;
      err = errno;
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

ScopedFileWriteCalls::ScopedFileWriteCalls(FileWriteCalls& calls) : previous_(currentCalls) { currentCalls = &calls; }
ScopedFileWriteCalls::~ScopedFileWriteCalls() { currentCalls = previous_; }

bool WriteFileAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes, std::string& error) {
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  std::string temp = (folder / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
  FileDescriptor fd(::mkstemp(temp.data()));
  if (fd.Get() < 0) {
    error = Describe("cannot create a temporary file in", folder, errno);
    return false;
  }
  int err = 0;
  if (!WriteAll(fd.Get(), bytes, err)) {
    error = Describe("cannot write", temp, err);
  } else if (currentCalls->Flush(fd.Get()) != 0) {
    error = Describe("cannot flush", temp, errno);
  } else if ((err = fd.Close()) != 0) {
    error = Describe("cannot close", temp, err);
  } else if (currentCalls->Rename(temp.c_str(), target.c_str()) != 0) {
    error = Describe("cannot replace", target, errno);
  } else {
    // Make the rename itself durable; the data is already safe if this fails.
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY));
    if (dir.Get() >= 0) ::fsync(dir.Get());
    return true;
  }
  ::unlink(temp.c_str());
  return false;
}

bool StampOf(const std::filesystem::path& file, FileStamp& stamp) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  stamp.device = std::uint64_t(info.st_dev);
  stamp.inode = std::uint64_t(info.st_ino);
  stamp.size = std::uint64_t(info.st_size);
  stamp.modifiedNs = std::int64_t(info.st_mtim.tv_sec) * 1000000000 + std::int64_t(info.st_mtim.tv_nsec);
  return true;
}

bool ReadFileBytes(const std::filesystem::path& file, std::vector<std::uint8_t>& bytes, std::string& error,
                   std::uintmax_t maxBytes) {
  // Non-blocking, so that a pipe in the file's place cannot hold the open until a writer comes.
  FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.Get() < 0) {
    error = Describe("cannot open", file, errno);
    return false;
  }
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) {
    error = Describe("cannot look at", file, errno);
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    error = file.string() + " is not a regular file but " + KindOf(info.st_mode);
    return false;
  }
  const auto size = static_cast<std::uintmax_t>(info.st_size);
  if (size > maxBytes) {
    error = file.string() + " is too large: " + std::to_string(size) + " bytes, at most " + std::to_string(maxBytes) +
            " are read";
    return false;
  }
  std::vector<std::uint8_t> data(static_cast<std::size_t>(size));
  std::size_t filled = 0;
  while (filled < data.size()) {
    const ssize_t got = ::read(fd.Get(), data.data() + filled, data.size() - filled);
    if (got < 0) {
      if (errno == EINTR) continue;
      error = Describe("cannot read", file, errno);
      return false;
    }
    // The file shrank while it was read: what is there is the file.
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  data.resize(filled);
  bytes = std::move(data);
  return true;
}

bool KeepAside(const std::filesystem::path& path, std::string_view suffix, std::filesystem::path& kept,
               std::string& error) {
  constexpr int kMostCopies = 1000;
  std::filesystem::path base = path;
  base += std::string(suffix);
  for (int copy = 1; copy <= kMostCopies; ++copy) {
    std::filesystem::path candidate = base;
    if (copy > 1) candidate += "." + std::to_string(copy);
    if (MoveWithoutReplacing(path, candidate, error)) {
      kept = std::move(candidate);
      return true;
    }
    if (!error.empty()) return false;
  }
  error = "cannot keep " + path.string() + ": " + std::to_string(kMostCopies) + " kept copies named " + base.string() +
          "... exist already";
  return false;
}

}  // namespace engine
