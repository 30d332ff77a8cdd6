#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "tests/progress/SaveTest.h"
#include "engine/platform/FileIO.h"
#include "framework/platform/DesktopSaveManager.h"
#include "progress/LevelStatus.h"

namespace save_test {
namespace {

using Tolvan::Blorins::BlorinsWorld::SaveData::LevelStatus;
using Tolvan::Platform::SaveRecordKind;
using Tolvan::Platform::Desktop::DesktopSaveManager;

// The process dying in the middle of a save. Not a std::exception, so nothing on the save path
// can catch it: everything after the point of the crash is skipped, as it would be.
struct SimulatedCrash {};

// Lets `budget` bytes reach the file, then crashes on the next write or, when all were written,
// on the flush that comes before the rename.
class CrashingCalls : public engine::FileWriteCalls {
 public:
  explicit CrashingCalls(std::size_t budget) : budget_(budget) {}
  long Write(int fd, std::span<const std::uint8_t> bytes) override {
    if (budget_ == 0) throw SimulatedCrash{};
    const std::size_t count = std::min(budget_, bytes.size());
    const long written = FileWriteCalls::Write(fd, bytes.first(count));
    if (written > 0) budget_ -= std::size_t(written);
    return written;
  }
  int Flush(int) override { throw SimulatedCrash{}; }

 private:
  std::size_t budget_;
};

enum class Failing { Flush, Rename };

class FailingCalls : public engine::FileWriteCalls {
 public:
  explicit FailingCalls(Failing which) : which_(which) {}
  int Flush(int fd) override { return which_ == Failing::Flush ? Fail(EIO) : FileWriteCalls::Flush(fd); }
  int Rename(const char* from, const char* to) override {
    return which_ == Failing::Rename ? Fail(EACCES) : FileWriteCalls::Rename(from, to);
  }

 private:
  static int Fail(int err) {
    errno = err;
    return -1;
  }
  Failing which_;
};

class CrashDuringSave : public SaveTest {
 protected:
  static DesktopSaveManager& Manager() {
    return *dynamic_cast<DesktopSaveManager*>(PlatformManagerSinglePlayer::instance->SaveManager());
  }
  // Progress made since the last save: what a save would now write.
  static void MakeProgress() {
    CurrentRecord()->levelStatus.push_back(LevelStatus{3, 4, 250, 3, 7});
    CurrentRecord()->unlockedProps.push_back(42);
  }
  static std::size_t NextSaveSize() {
    std::int64_t length = 0;
    SaveHandler::instance->GetDataToSave(length);
    return std::size_t(length);
  }
  // What the next start reads: the file through the save manager's own load.
  static std::string RecordAtNextStart() {
    Manager().LoadData(SaveRecordKind::Of<Record>());
    return CurrentRecord()->ToJsonText();
  }
  int TemporaryFiles() const {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
      if (entry.path().filename().string().starts_with(".save.dat.tmp-")) ++count;
    return count;
  }
  void RemoveTemporaryFiles() const {
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
      if (entry.path().filename().string().starts_with(".save.dat.tmp-")) std::filesystem::remove(entry.path());
  }
};

TEST_F(CrashDuringSave, AtEveryByteTheNextStartLoadsThePreviousSaveUnchanged) {
  WriteBytes(SaveFile(), SaveFixture("save-progress.dat"));
  LoadFirstScene();
  ASSERT_EQ(CurrentRecord()->ToJsonText(), kProgressJson);
  MakeProgress();
  const std::size_t size = NextSaveSize();
  ASSERT_GT(size, 0u);
  for (std::size_t cut = 0; cut <= size; ++cut) {
    SCOPED_TRACE("crash after " + std::to_string(cut) + " of " + std::to_string(size) + " bytes");
    {
      CrashingCalls crashing(cut);
      const engine::ScopedFileWriteCalls installed(crashing);
      EXPECT_THROW(AutoSave(), SimulatedCrash);
    }
    ASSERT_EQ(ReadBytes(SaveFile()), SaveFixture("save-progress.dat"));
    ASSERT_EQ(RecordAtNextStart(), kProgressJson);
    ASSERT_FALSE(Manager().report().unreadableAtStart);
    RemoveTemporaryFiles();
    MakeProgress();
  }
  // After all that, a save that runs to the end replaces the file with the new record.
  const std::string progressed = CurrentRecord()->ToJsonText();
  AutoSave();
  EXPECT_EQ(RecordAtNextStart(), progressed);
}

TEST_F(CrashDuringSave, AtEveryByteOfTheFirstSaveTheNextStartHasAFreshRecord) {
  LoadFirstScene();
  const std::string fresh = CurrentRecord()->ToJsonText();
  ASSERT_EQ(fresh, kFreshJson);
  MakeProgress();
  const std::size_t size = NextSaveSize();
  for (std::size_t cut = 0; cut <= size; ++cut) {
    SCOPED_TRACE("crash after " + std::to_string(cut) + " of " + std::to_string(size) + " bytes");
    {
      CrashingCalls crashing(cut);
      const engine::ScopedFileWriteCalls installed(crashing);
      EXPECT_THROW(AutoSave(), SimulatedCrash);
    }
    // No save file: the next start begins with a fresh record.
    ASSERT_FALSE(std::filesystem::exists(SaveFile()));
  }
  EXPECT_EQ(TemporaryFiles(), int(size) + 1);
  // The pieces of the crashed writes do not stand in for a save at the next start.
  Manager().InitHandler(SaveRecordKind::Of<Record>(), SaveHandler::instance.get());
  EXPECT_EQ(CurrentRecord()->ToJsonText(), fresh);
}

TEST_F(CrashDuringSave, AFailedFlushOrRenameKeepsThePreviousSaveAndLeavesNoTemporaryFile) {
  for (const Failing which : {Failing::Flush, Failing::Rename}) {
    SCOPED_TRACE(which == Failing::Flush ? "flush" : "rename");
    WriteBytes(SaveFile(), SaveFixture("save-progress.dat"));
    if (!SaveHandler::instance) LoadFirstScene();
    ASSERT_EQ(RecordAtNextStart(), kProgressJson);
    MakeProgress();
    {
      FailingCalls failing(which);
      const engine::ScopedFileWriteCalls installed(failing);
      AutoSave();
    }
    EXPECT_EQ(Manager().report().lastWrite, DesktopSaveManager::FileReport::Write::Failed);
    EXPECT_EQ(ReadBytes(SaveFile()), SaveFixture("save-progress.dat"));
    EXPECT_EQ(TemporaryFiles(), 0);
    // The progress is still in memory and the next save that works writes it.
    const std::string progressed = CurrentRecord()->ToJsonText();
    AutoSave();
    EXPECT_EQ(Manager().report().lastWrite, DesktopSaveManager::FileReport::Write::Written);
    EXPECT_EQ(RecordAtNextStart(), progressed);
  }
}

}  // namespace
}  // namespace save_test
