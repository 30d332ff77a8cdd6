#include "engine/platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

DataFolderLock::~DataFolderLock() { Release(); }

void DataFolderLock::Release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

DataFolderLock::Result DataFolderLock::Take(const std::filesystem::path& folder, std::string& error) {
  Release();
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot open " + folder.string() + ": " + std::strerror(errno);
    return Result::Failed;
  }
  // flock, not fcntl: a second open of the folder in this same process is refused too.
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) return Result::InUse;
    error = "cannot lock " + folder.string() + ": " + std::strerror(err);
    return Result::Failed;
  }
  fd_ = fd;
  return Result::Held;
}

}  // namespace engine
