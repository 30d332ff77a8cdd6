#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <string>
#include <vector>

#include "tests/progress/SaveTest.h"
#include "framework/platform/DesktopSaveManager.h"
#include "framework/platform/TutorialGate.h"
#include "progress/LevelStatus.h"

namespace save_test {
namespace {

using Tolvan::Blorins::BlorinsWorld::SaveData::LevelStatus;
using Tolvan::Blorins::SaveData::V0::BlorinSaveData;
using Tolvan::Platform::TutorialGate;
using Tolvan::Platform::Desktop::DesktopSaveManager;

constexpr const char* kWriteError = "[DESKTOPSAVEMANAGER] Error accesing save file for WRITE: ";

void AddCreatures(Record& record, int count) {
  for (int i = 0; i < count; ++i) {
    BlorinSaveData blorin;
    blorin._blorinDNA._pupValue = i % 7;
    blorin._blorinDNA._adultValue1 = i % 5;
    blorin._propsAssetIds = {i, 0, -i};
    record.blorins.push_back(blorin);
  }
}

// Lets the process write no file past `bytes` while it lives.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    oldSignal_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, oldSignal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  sighandler_t oldSignal_ = SIG_DFL;
};

class AutoSaving : public SaveTest {};

TEST_F(AutoSaving, WritesTheWholeCurrentRecord) {
  LoadFirstScene();
  CurrentRecord()->levelStatus.push_back(LevelStatus{2, 3, 100, 1, 4});
  AutoSave();
  const auto json = RecordJsonOf(SaveFile(), kPass);
  ASSERT_TRUE(json);
  EXPECT_EQ(*json, CurrentRecord()->ToJsonText());
  EXPECT_EQ(log_.lines().size(), 0u) << log_.Text();
}

TEST_F(AutoSaving, NothingIsWrittenWhileATutorialIsShowingAndTheNextSaveWritesEverything) {
  WriteBytes(SaveFile(), SaveFixture("save-fresh.dat"));
  LoadFirstScene();
  bool tutorialShowing = true;
  TutorialGate::Install([&tutorialShowing] { return tutorialShowing; });

  CurrentRecord()->unlockedProps.push_back(11);
  AutoSave();
  EXPECT_EQ(ReadBytes(SaveFile()), SaveFixture("save-fresh.dat"));
  CurrentRecord()->unlockedProps.push_back(12);
  AutoSave();
  EXPECT_EQ(ReadBytes(SaveFile()), SaveFixture("save-fresh.dat"));

  tutorialShowing = false;
  AutoSave();
  const auto json = RecordJsonOf(SaveFile(), kPass);
  ASSERT_TRUE(json);
  EXPECT_NE(json->find(R"("unlockedProps":[11,12])"), std::string::npos) << *json;
  EXPECT_EQ(log_.lines().size(), 0u) << log_.Text();
}

TEST_F(AutoSaving, WithoutATutorialQueryNoTutorialHoldsTheSaveBack) {
  LoadFirstScene();
  TutorialGate::Install({});
  EXPECT_FALSE(TutorialGate::IsTutorialActive());
  AutoSave();
  EXPECT_TRUE(std::filesystem::exists(SaveFile()));
}

TEST_F(AutoSaving, AShorterSaveLeavesExactlyTheNewLength) {
  LoadFirstScene();
  AddCreatures(*CurrentRecord(), 100);
  AutoSave();
  const auto longLength = std::filesystem::file_size(SaveFile());

  CurrentRecord()->blorins.clear();
  AutoSave();
  const std::size_t expected = Tolvan::SaveData::SaveFileCodec(kPass).Encode(*CurrentRecord()).size();
  EXPECT_LT(expected, longLength);
  EXPECT_EQ(std::filesystem::file_size(SaveFile()), expected);
  EXPECT_EQ(RecordJsonOf(SaveFile(), kPass), kFreshJson);
}

TEST_F(AutoSaving, WritingTheSameRecordTwiceGivesTwoFilesThatBothReadBack) {
  WriteBytes(SaveFile(), SaveFixture("save-progress.dat"));
  LoadFirstScene();
  AutoSave();
  const auto first = ReadBytes(SaveFile());
  // Gone from under the game, so the same record is written again rather than left out.
  std::filesystem::remove(SaveFile());
  AutoSave();
  const auto second = ReadBytes(SaveFile());
  EXPECT_NE(first, second);
  EXPECT_EQ(first.size(), second.size());
  EXPECT_EQ(RecordJsonOf(SaveFile(), kPass), kProgressJson);
}

TEST_F(AutoSaving, AFailingWriteLeavesTheOldFileWholeAndReadable) {
  WriteBytes(SaveFile(), SaveFixture("save-progress.dat"));
  LoadFirstScene();
  AddCreatures(*CurrentRecord(), 100);
  {
    // Far less than the new file needs, more than nothing.
    const FileSizeLimit limit(512);
    AutoSave();
  }
  const auto failures = LinesWith(kWriteError);
  ASSERT_EQ(failures.size(), 1u) << log_.Text();
  EXPECT_GT(failures[0].text.size(), std::string(kWriteError).size());
  EXPECT_EQ(failures[0].level, engine::LogLevel::Info);
  EXPECT_EQ(ReadBytes(SaveFile()), SaveFixture("save-progress.dat"));
  EXPECT_EQ(RecordJsonOf(SaveFile(), kPass), kProgressJson);
  // No temporary file stays behind.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1);

  // The record in memory is unchanged, and the next save writes it whole.
  EXPECT_EQ(CurrentRecord()->blorins.size(), 101u);
  AutoSave();
  EXPECT_EQ(RecordJsonOf(SaveFile(), kPass), CurrentRecord()->ToJsonText());
}

TEST_F(AutoSaving, AMissingDataFolderIsMadeOnTheFirstWrite) {
  const std::filesystem::path nested = folder_ / "not" / "yet";
  engine_.persistentDataPath = nested.string();
  LoadFirstScene();
  AutoSave();
  EXPECT_EQ(RecordJsonOf(nested / "save.dat", kPass), kFreshJson);
}

TEST_F(AutoSaving, DeleteSaveGameWithoutAFileDoesNothing) {
  LoadFirstScene();
  PlatformManagerSinglePlayer::instance->SaveManager()->DeleteSaveGame();
  EXPECT_FALSE(std::filesystem::exists(SaveFile()));
  EXPECT_EQ(log_.lines().size(), 0u) << log_.Text();
}

TEST_F(AutoSaving, DeleteSaveGameRemovesTheFileButNotTheRecord) {
  WriteBytes(SaveFile(), SaveFixture("save-progress.dat"));
  LoadFirstScene();
  PlatformManagerSinglePlayer::instance->SaveManager()->DeleteSaveGame();
  EXPECT_FALSE(std::filesystem::exists(SaveFile()));
  EXPECT_EQ(CurrentRecord()->ToJsonText(), kProgressJson);
  AutoSave();
  EXPECT_EQ(RecordJsonOf(SaveFile(), kPass), kProgressJson);
  EXPECT_FALSE(std::filesystem::exists(UnreadableFile()));
}

TEST_F(AutoSaving, AnUnboundManagerDeletesNothing) {
  WriteBytes(SaveFile(), SaveFixture("save-progress.dat"));
  LoadFirstScene(Order::FrontOnly);
  DesktopSaveManager::Get()->DeleteSaveGame();
  EXPECT_TRUE(std::filesystem::exists(SaveFile()));
}

}  // namespace
}  // namespace save_test
