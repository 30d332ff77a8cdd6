/*
 * Checks when an automatic save may leave out its write: the record must be unchanged and the file
 * must still hold what was last written. Raw bytes show whether a write took place, decrypted JSON
 * shows that the content is current.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/progress/SaveTest.h"
#include "framework/platform/DesktopSaveManager.h"
#include "progress/LevelStatus.h"

namespace save_test {
namespace {

using Tolvan::Blorins::BlorinsWorld::SaveData::LevelStatus;
using Tolvan::Platform::Desktop::DesktopSaveManager;

class UnchangedSave : public SaveTest {
 protected:
  static const DesktopSaveManager& Manager() {
    // The installed save manager has to be the desktop one, as the cast result is dereferenced
    // directly.
    return *dynamic_cast<DesktopSaveManager*>(PlatformManagerSinglePlayer::instance->SaveManager());
  }
  // Appends without looking for an equal entry, so a second call still changes the record.
  static void MakeProgress() { CurrentRecord()->levelStatus.push_back(LevelStatus{3, 4, 250, 3, 7}); }
};

// Every write draws a new salt, so a file whose bytes stay the same was not written again.
TEST_F(UnchangedSave, ASaveOfTheSameRecordOverItsOwnFileIsLeftOut) {
  LoadFirstScene();
  MakeProgress();
  AutoSave();
  const std::vector<std::uint8_t> written = ReadBytes(SaveFile());
  AutoSave();
  AutoSave();
  EXPECT_EQ(ReadBytes(SaveFile()), written);
  // A save that is left out does not replace the report of the write before it.
  EXPECT_EQ(Manager().report().lastWrite, DesktopSaveManager::FileReport::Write::Written);
  EXPECT_EQ(RecordJsonOf(SaveFile(), kPass), CurrentRecord()->ToJsonText());
}

TEST_F(UnchangedSave, AChangedRecordOrAFileChangedBehindTheGameIsWritten) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> meanwhile;
  };
  const Case cases[] = {
      {"the record changes", [](const std::filesystem::path&) { MakeProgress(); }},
      {"the file is removed", [](const std::filesystem::path& file) { std::filesystem::remove(file); }},
      {"the file is replaced", [](const std::filesystem::path& file) { WriteBytes(file, SaveFixture("save-progress.dat")); }},
  };
  LoadFirstScene();
  MakeProgress();
  // The cases share one record and one file, so each starts from what the last one left. The first
  // AutoSave brings the file up to date before the intervention.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AutoSave();
    const std::vector<std::uint8_t> before = ReadBytes(SaveFile());
    c.meanwhile(SaveFile());
    AutoSave();
    ASSERT_TRUE(std::filesystem::exists(SaveFile()));
    // After a removal the JSON is the same as before; the bytes differ through the new salt alone.
    EXPECT_NE(ReadBytes(SaveFile()), before);
    EXPECT_EQ(RecordJsonOf(SaveFile(), kPass), CurrentRecord()->ToJsonText());
  }
}

}  // namespace
}  // namespace save_test
