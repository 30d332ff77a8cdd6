#pragma once
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

// Things that can stand where a data file is expected: a folder (with something in it, so that a
// file cannot be renamed over it) and a named pipe with no writer (opening it to read the ordinary
// way waits forever).
enum class OddFile { Folder, Pipe };

inline const std::vector<OddFile>& OddFiles() {
  static const std::vector<OddFile> all = {OddFile::Folder, OddFile::Pipe};
  return all;
}

inline std::string OddFileName(OddFile kind) { return kind == OddFile::Folder ? "Folder" : "Pipe"; }

// What the readers call it.
inline std::string OddFileWords(OddFile kind) { return kind == OddFile::Folder ? "a folder" : "a pipe"; }

inline void MakeOddFile(const std::filesystem::path& path, OddFile kind) {
  if (kind == OddFile::Folder)
    std::filesystem::create_directories(path / "inside");
  else
    ::mkfifo(path.c_str(), 0600);
}
