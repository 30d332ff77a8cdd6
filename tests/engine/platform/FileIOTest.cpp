/*
 * Checks whole-file writing, bounded reading and the moving aside of files, using real files in
 * temporary folders. The write tests look at the folder as well as the target, since the writer
 * goes through a temporary file that must not stay behind. Failures are checked through the
 * returned bool, the wording of the error and what remains on disk or in the output buffer.
 */
#include "engine/platform/FileIO.h"

#include <gtest/gtest.h>

#include "tests/engine/platform/TestSupport.h"
#include "tests/support/OddFiles.h"

namespace engine {
namespace {

using platform_test::Bytes;
using platform_test::ReadText;
using platform_test::TempFolder;
using platform_test::WriteText;

// Counts direct entries only, without descending; the {} is a default-constructed iterator, which
// marks the end. A leftover temporary file would raise the count.
std::size_t EntriesIn(const std::filesystem::path& folder) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(FileIO, WritesANewFile) {
  const TempFolder folder;
  const auto target = folder.Path() / "save.dat";
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(target, Bytes("hello"), error)) << error;
  EXPECT_EQ(ReadText(target), "hello");
  // The one entry is the target itself, so the temporary file is gone after success.
  EXPECT_EQ(EntriesIn(folder.Path()), 1u);
}

TEST(FileIO, AShorterWriteLeavesExactlyTheNewBytes) {
  const TempFolder folder;
  const auto target = folder.Path() / "save.dat";
  // The old content is longer than the new, so overwriting in place without cutting the file would
  // leave a tail of old bytes.
  WriteText(target, "a much longer old content");
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(target, Bytes("new"), error)) << error;
  EXPECT_EQ(ReadText(target), "new");
  EXPECT_EQ(EntriesIn(folder.Path()), 1u);
}

TEST(FileIO, WritesAnEmptyFile) {
  const TempFolder folder;
  const auto target = folder.Path() / "empty";
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(target, {}, error)) << error;
  EXPECT_TRUE(std::filesystem::exists(target));
  EXPECT_EQ(std::filesystem::file_size(target), 0u);
}

TEST(FileIO, AMissingFolderIsReportedAndNothingIsCreated) {
  const TempFolder folder;
  // The parent folder does not exist, so the write already fails at its temporary file, before the
  // target is involved.
  const auto target = folder.Path() / "missing" / "save.dat";
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(target, Bytes("x"), error));
  EXPECT_NE(error.find("cannot create a temporary file"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(target));
}

TEST(FileIO, AFailedRenameLeavesTheTargetAndNoTemporaryFile) {
  const TempFolder folder;
  const auto target = folder.Path() / "save.dat";
  std::filesystem::create_directories(target / "inside");  // a non-empty folder cannot be replaced by a file
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(target, Bytes("x"), error));
  EXPECT_NE(error.find("cannot replace"), std::string::npos) << error;
  EXPECT_TRUE(std::filesystem::is_directory(target));
  // Only the folder at the target's path is left; the temporary file was removed after the rename
  // failed.
  EXPECT_EQ(EntriesIn(folder.Path()), 1u);
}

TEST(FileIO, ReadsAWholeFile) {
  const TempFolder folder;
  const auto file = folder.Path() / "data";
  std::string content(100000, '\0');
  // Stepping by 7 modulo 256 runs through all byte values, zero and line ends included, so a
  // reader that stops at or translates one of them would be noticed.
  for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7);
  WriteText(file, content);
  std::vector<std::uint8_t> bytes;
  std::string error;
  // The bound equals the file's size here, which must still be accepted.
  ASSERT_TRUE(ReadFileBytes(file, bytes, error, content.size())) << error;
  EXPECT_EQ(bytes, Bytes(content));
}

TEST(FileIO, ReadingAMissingFileIsReported) {
  const TempFolder folder;
  // The single 1 is a marker: a failed read must leave the caller's buffer as it was.
  std::vector<std::uint8_t> bytes{1};
  std::string error;
  EXPECT_FALSE(ReadFileBytes(folder.Path() / "none", bytes, error, 100));
  EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
  EXPECT_EQ(bytes, std::vector<std::uint8_t>{1});
}

// Nothing but a regular file is read, and never one beyond the bound: a folder's size or a pipe's
// open must not decide what is allocated or whether the reader returns.
TEST(FileIO, OnlyARegularFileWithinTheBoundIsRead) {
  for (const OddFile kind : OddFiles()) {
    const TempFolder folder;
    const auto path = folder.Path() / "settings.json";
    MakeOddFile(path, kind);
    std::vector<std::uint8_t> bytes{1};
    std::string error;
    EXPECT_FALSE(ReadFileBytes(path, bytes, error, 1u << 20)) << OddFileName(kind);
    // Compared whole rather than searched, so the message must give both the path and the kind of
    // thing found.
    EXPECT_EQ(error, path.string() + " is not a regular file but " + OddFileWords(kind));
    EXPECT_EQ(bytes, std::vector<std::uint8_t>{1});
  }
  const TempFolder folder;
  const auto file = folder.Path() / "big";
  // One byte over the bound of 100 is refused with both numbers in the message; the same file
  // passes once the bound is 101.
  WriteText(file, std::string(101, 'x'));
  std::vector<std::uint8_t> bytes;
  std::string error;
  EXPECT_FALSE(ReadFileBytes(file, bytes, error, 100));
  EXPECT_EQ(error, file.string() + " is too large: 101 bytes, at most 100 are read");
  EXPECT_TRUE(ReadFileBytes(file, bytes, error, 101)) << error;
  EXPECT_EQ(bytes.size(), 101u);
}

TEST(FileIO, KeepingAsideNeverReplacesAnOlderKeptCopy) {
  const TempFolder folder;
  const auto file = folder.Path() / "save.dat";
  const std::vector<std::string> names = {"save.dat.unreadable", "save.dat.unreadable.2", "save.dat.unreadable.3"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Each round writes the same path again with a different text, so a kept copy that got
    // replaced would show the wrong number later.
    WriteText(file, "copy " + std::to_string(i));
    std::filesystem::path kept;
    std::string error;
    ASSERT_TRUE(KeepAside(file, ".unreadable", kept, error)) << error;
    EXPECT_EQ(kept, folder.Path() / names[i]);
    EXPECT_FALSE(std::filesystem::exists(file));
  }
  // Read back only after the last move, since a later move is what could damage an earlier copy.
  for (std::size_t i = 0; i < names.size(); ++i)
    EXPECT_EQ(ReadText(folder.Path() / names[i]), "copy " + std::to_string(i)) << names[i];
  // Anything can be kept, a folder too; a missing file cannot.
  std::filesystem::create_directories(file / "inside");
  std::filesystem::path kept;
  std::string error;
  ASSERT_TRUE(KeepAside(file, ".unreadable", kept, error)) << error;
  EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "save.dat.unreadable.4" / "inside"));
  // The previous call moved the folder away, so nothing is left at this path to move.
  EXPECT_FALSE(KeepAside(file, ".unreadable", kept, error));
  EXPECT_NE(error.find("cannot move " + file.string()), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
