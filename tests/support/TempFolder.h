#pragma once
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

namespace testsupport {

// A new empty folder under the system's temporary folder, named by mkdtemp: the shards of one test
// program and the programs that run beside it never get the same folder. The caller removes it.
inline std::filesystem::path NewTempFolder(const std::string& prefix = "blorins") {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr)
    throw std::filesystem::filesystem_error("cannot make a temporary folder", pattern,
                                            std::error_code(errno, std::generic_category()));
  return pattern;
}

// A new empty temporary folder that is removed with the object.
class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix = "blorins") : path_(NewTempFolder(prefix)) {}
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace testsupport
