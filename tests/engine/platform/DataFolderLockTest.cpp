/*
 * Checks that a data folder has one holder at a time, even within one process, and that the lock
 * is released when its DataFolderLock is destroyed. Take tells a folder in use apart from one that
 * cannot be opened.
 */
#include "engine/platform/DataFolderLock.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/engine/platform/TestSupport.h"

namespace engine {
namespace {

using platform_test::TempFolder;

TEST(DataFolderLock, OneHolderAtATimeUntilItLetsGo) {
  const TempFolder folder;
  std::string error;
  // Held in an optional so that reset() can destroy the lock in the middle of the test.
  std::optional<DataFolderLock> first(std::in_place);
  ASSERT_EQ(first->Take(folder.Path(), error), DataFolderLock::Result::Held) << error;
  // Another holder in this same process is refused as well as one in another process.
  DataFolderLock second;
  EXPECT_EQ(second.Take(folder.Path(), error), DataFolderLock::Result::InUse);
  EXPECT_FALSE(second.held());
  first.reset();
  EXPECT_EQ(second.Take(folder.Path(), error), DataFolderLock::Result::Held) << error;
}

TEST(DataFolderLock, AReadOnlyFolderCanBeHeldAndAMissingOneCannot) {
  const TempFolder folder;
  // Without write permission an ordinary user cannot add a file here, so holding the folder must
  // not depend on creating one.
  std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  std::string error;
  DataFolderLock lock;
  EXPECT_EQ(lock.Take(folder.Path(), error), DataFolderLock::Result::Held) << error;
  std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
  DataFolderLock missing;
  EXPECT_EQ(missing.Take(folder.Path() / "none", error), DataFolderLock::Result::Failed);
  EXPECT_NE(error.find("cannot open " + (folder.Path() / "none").string()), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
