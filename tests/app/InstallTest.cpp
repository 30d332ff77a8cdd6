/*
 * Installs the built program into a fresh temporary prefix, then starts the installed runner
 * through the shell and judges it by exit code and printed text. The steps depend on each other: a
 * failed install or a missing binary ends the test, since the later commands would have nothing to
 * run.
 */
#include "tests/support/TempFolder.h"
#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

// The output and exit code of a shell command.
struct Command {
  int code = -1;
  std::string out;
};

Command RunCommand(const std::string& command) {
  Command result;
  std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer{};
  for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) result.out.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  // pclose gives a wait status, not an exit code: exit 2 has to be unpacked to 2. A shell ended by
  // a signal gives -1, as does a pipe that never opened, so neither passes for 0.
  result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// Single quotes keep spaces and `$` in a path from the shell; the path itself must hold no single
// quote.
std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// `cmake --install` lays out a prefix whose runner plays the demo levels from any folder, with the
// content installed beside it.
TEST(Install, TheInstalledRunnerPlaysFromAnyFolderWithItsOwnContent) {
  const std::filesystem::path root = testsupport::NewTempFolder("blorins-install");
  const std::filesystem::path prefix = root / "prefix";
  const Command install =
      RunCommand(Quoted(BLORINS_CMAKE) + " --install " + Quoted(BLORINS_BUILD_DIR) + " --prefix " + Quoted(prefix));
  ASSERT_EQ(install.code, 0) << install.out;
  const std::filesystem::path runner = prefix / "bin" / "blorins";
  ASSERT_TRUE(std::filesystem::exists(runner));
  EXPECT_TRUE(std::filesystem::exists(prefix / "share" / "blorins" / "content" / "scenes" / "Move_01.json"));

  // From `/`, a content path relative to the build or source folder would not resolve.
  const std::string inRoot = "cd / && BLORINS_SAVE_PASSPHRASE=install1 " + Quoted(runner);
  const Command help = RunCommand(inRoot + " --help");
  EXPECT_EQ(help.code, 0) << help.out;
  EXPECT_NE(help.out.find("content folder " + (prefix / "share" / "blorins" / "content").string()), std::string::npos)
      << help.out;
  const Command play = RunCommand(inRoot + " play Move_01 --data-dir " + Quoted(root / "data"));
  EXPECT_EQ(play.code, 0) << play.out;
  EXPECT_NE(play.out.find("result: won rescued=6/6"), std::string::npos) << play.out;
  EXPECT_NE(play.out.find("save: written to " + (root / "data" / "save.dat").string()), std::string::npos) << play.out;
  std::filesystem::remove_all(root);
}
