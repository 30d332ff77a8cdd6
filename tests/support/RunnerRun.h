#pragma once
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "tests/support/TempFolder.h"

namespace testsupport {

// One run of the `blorins` runner in a data folder of its own.
struct RunnerRun {
  int code = -1;
  // Standard output, then standard error.
  std::string out;
  // The lines of standard output but the closing "save: " line, which names the run's own folder.
  std::vector<std::string> lines;

  // The lines that hold the text, in order.
  std::vector<std::string> With(const std::string& text) const {
    std::vector<std::string> found;
    for (const auto& line : lines)
      if (line.find(text) != std::string::npos) found.push_back(line);
    return found;
  }
  std::string last() const { return lines.empty() ? std::string() : lines.back(); }
};

// Runs the runner with `args` and "--data-dir" a new folder; `inspect` reads the folder before it
// is removed.
inline RunnerRun RunRunner(std::vector<std::string> args, const std::string& folderPrefix,
                           const std::function<void(const std::filesystem::path&)>& inspect = {}) {
  const std::filesystem::path folder = NewTempFolder(folderPrefix);
  args.push_back("--data-dir");
  args.push_back(folder.string());
  std::ostringstream out, err;
  RunnerRun run;
  run.code = blorins::RunnerMain(args, out, err);
  run.out = out.str() + err.str();
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);)
    if (line.rfind("save: ", 0) != 0) run.lines.push_back(line);
  if (inspect) inspect(folder);
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  return run;
}

}  // namespace testsupport
