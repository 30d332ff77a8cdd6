/*
 * Puts good, damaged and foreign things where the save file belongs and checks what the game makes
 * of them. Each test follows the same path: prepare the file, let LoadFirstScene read it, look at
 * the log and the record, then call AutoSave and see whether the old content was set aside under
 * another name. The order matters, because loading must not touch the file and only the first save
 * after a failed load moves it away. A table drives the cases that differ just in content, pass
 * phrase and log line; the rest need special files or several starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/progress/SaveTest.h"
#include "framework/platform/DesktopSaveManager.h"
#include "engine/platform/BinaryStrings.h"
#include "engine/platform/MemoryStream.h"
#include "progress/StringCipher.h"
#include "tests/support/OddFiles.h"

namespace save_test {
namespace {

using Tolvan::Criptography::StringCipher;
using Tolvan::Platform::Desktop::DesktopSaveManager;

constexpr const char* kHeaderJson = R"({"magic":15899,"version":0,"flags":0,"devVersion":0,"reserved":0})";
constexpr const char* kException = "[SAVEHANDLER] ERROR: Exception during data load.";
// Compared letter by letter with the beginning of the logged line, so it has to change together
// with the message in the save manager.
constexpr const char* kReadError = "[DESKTOPSAVEMANAGER] Error accesing save file for READ: ";

// Builds a file in the layout of a save: length-prefixed strings one after the other, first the
// enciphered header, then the enciphered record. The tests can so damage one part and keep the
// other valid.
std::vector<std::uint8_t> FileOfTexts(const std::vector<std::string>& texts) {
  engine::MemoryStream stream;
  engine::BinaryWriter writer(stream);
  for (const auto& text : texts) writer.WriteString(text);
  return stream.TakeBuffer();
}

std::vector<std::uint8_t> WithBytes(std::vector<std::uint8_t> file, const std::vector<std::uint8_t>& more) {
  file.insert(file.end(), more.begin(), more.end());
  return file;
}

// The count has to be below the file's size; a larger one would pad with zero bytes instead of
// cutting.
std::vector<std::uint8_t> Head(std::vector<std::uint8_t> file, std::size_t count) {
  file.resize(count);
  return file;
}

// The file is given as a function so that fixtures are read and texts enciphered when the case
// runs, not while the tests are being registered.
struct Outcome {
  const char* name;
  std::function<std::vector<std::uint8_t>()> file;
  // The one line the load writes, whole, or its beginning when prefixOnly; empty for none.
  std::string line;
  // Set where the line ends in the message of the underlying failure, which the test requires to
  // be there but does not spell out.
  bool prefixOnly;
  const char* record;
  // Whether the file's content is kept aside before the first write over it.
  bool kept;
  const char* pass = kPass;
};

const std::vector<Outcome>& Outcomes() {
  static const std::vector<Outcome> outcomes = {
      {"GoodFile", [] { return SaveFixture("save-progress.dat"); }, "", false, kProgressJson, false},
      {"TrailingBytes", [] { return WithBytes(SaveFixture("save-progress.dat"), {0x00, 0xFF, 'x', 'y', 0x80}); }, "",
       false, kProgressJson, false},
      {"Empty", [] { return std::vector<std::uint8_t>{}; }, kException, false, kFreshJson, true},
      {"TruncatedInTheHeader", [] { return Head(SaveFixture("save-progress.dat"), 40); }, kException, false, kFreshJson,
       true},
      {"TruncatedInTheRecord", [] { return Head(SaveFixture("save-progress.dat"), 700); },
       "[SAVEHANDLER] ERROR: Deserialization of the save failed: ", true, kFreshJson, true},
      {"WrongPassPhrase", [] { return SaveFixture("save-progress.dat"); }, kException, false, kFreshJson, true, "zq81Lp"},
      {"BadMagic",
       [] {
         // Enciphered with the right phrase, so the header can be read and the magic is the only
         // thing that stops the load.
         return FileOfTexts({StringCipher::Encrypt(R"({"magic":1234,"version":0,"flags":0,"devVersion":0,"reserved":0})",
                                                   kPass),
                             StringCipher::Encrypt(kProgressJson, kPass)});
       },
       "[SAVEHANDLER] ERROR: Mismatched SAVE magic!. Expected: 15899, found: 1234. Aborting load.", false, kFreshJson,
       true},
      {"NewerVersion", [] { return SaveFixture("save-newer.dat"); },
       "[SAVEHANDLER] ERROR: Can't load from a newer version of the save. Current: 0, Found: 1", false, kFreshJson,
       true},
      {"RecordNotEnciphered",
       [] { return FileOfTexts({StringCipher::Encrypt(kHeaderJson, kPass), "not a cipher text"}); },
       "[SAVEHANDLER] ERROR: Deserialization of the save failed: ", true, kFreshJson, true},
      // A first length prefix that announces 2^31 - 1 bytes in a file of seven.
      {"LengthBeyondTheFile", [] { return std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'A', 'B'}; },
       kException, false, kFreshJson, true},
      // A second prefix beyond the file, after a good header.
      {"RecordLengthBeyondTheFile",
       [] {
         // In groups of seven bits, lowest first, 0xFF 0xFF 0x03 announces 127 + 127 * 128 + 3 *
         // 16384 = 65535 bytes, and one follows. As the header is good, the failure is reported
         // for the record and not with the general exception line.
         return WithBytes(FileOfTexts({StringCipher::Encrypt(kHeaderJson, kPass)}), {0xFF, 0xFF, 0x03, 'A'});
       },
       "[SAVEHANDLER] ERROR: Deserialization of the save failed: ", true, kFreshJson, true},
      {"NotASaveFileAtAll", [] { return std::vector<std::uint8_t>(300, 0x41); }, kException, false, kFreshJson,
       true},
  };
  return outcomes;
}

class LoadOutcome : public SaveTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(LoadOutcome, LogsOnceGivesItsRecordAndKeepsAnUnreadableFile) {
  const Outcome& outcome = GetParam();
  ::setenv(Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable, outcome.pass, 1);
  const std::vector<std::uint8_t> original = outcome.file();
  WriteBytes(SaveFile(), original);

  // The phrase and the file have to be in place before this call, which does the load.
  LoadFirstScene();
  ASSERT_NE(CurrentRecord(), nullptr);
  EXPECT_EQ(CurrentRecord()->ToJsonText(), outcome.record);
  if (outcome.line.empty()) {
    EXPECT_EQ(log_.lines().size(), 0u) << log_.Text();
  } else {
    ASSERT_EQ(log_.lines().size(), 1u) << log_.Text();
    const engine::LogLine& line = log_.lines()[0];
    if (outcome.prefixOnly) {
      // rfind from position 0 can match only at the very start, so this is a test for the
      // beginning of the line.
      EXPECT_EQ(line.text.rfind(outcome.line, 0), 0u) << line.text;
      EXPECT_GT(line.text.size(), outcome.line.size()) << "the failure's message is missing";
    } else {
      EXPECT_EQ(line.text, outcome.line);
    }
    EXPECT_EQ(line.level, engine::LogLevel::Info);
  }
  // The load itself leaves the file alone.
  EXPECT_EQ(ReadBytes(SaveFile()), original);
  EXPECT_FALSE(std::filesystem::exists(UnreadableFile()));

  // Cleared so that the lines counted below come from the save alone.
  log_.Clear();
  AutoSave();
  // The save is written under the phrase of this run, which in the wrong-phrase case is not the
  // one the fixture was made with.
  EXPECT_EQ(RecordJsonOf(SaveFile(), outcome.pass), outcome.record);
  EXPECT_EQ(std::filesystem::exists(UnreadableFile()), outcome.kept);
  if (outcome.kept) {
    EXPECT_EQ(ReadBytes(UnreadableFile()), original);
    EXPECT_EQ(LinesWith("[DESKTOPSAVEMANAGER] The save file could not be read; it is kept as " +
                        UnreadableFile().string())
                  .size(),
              1u)
        << log_.Text();
  } else {
    EXPECT_EQ(log_.lines().size(), 0u) << log_.Text();
  }

  // Only the first write over the unreadable file keeps it.
  AutoSave();
  if (outcome.kept) {
    EXPECT_EQ(ReadBytes(UnreadableFile()), original);
  }
  EXPECT_EQ(RecordJsonOf(SaveFile(), outcome.pass), outcome.record);
}

INSTANTIATE_TEST_SUITE_P(Files, LoadOutcome, ::testing::ValuesIn(Outcomes()),
                         [](const ::testing::TestParamInfo<Outcome>& info) { return std::string(info.param.name); });

class UnreadableFiles : public SaveTest {};

TEST_F(UnreadableFiles, AFileTooLargeForOneArrayIsRefusedBeforeItIsRead) {
  {
    // resize_file needs an existing file, and the inner scope closes the stream before the size is
    // changed.
    std::ofstream create(SaveFile(), std::ios::binary);
  }
  // Sparse: takes no room on disk.
  constexpr std::uintmax_t kSize = 3ull << 30;
  std::filesystem::resize_file(SaveFile(), kSize);
  LoadFirstScene();
  ASSERT_EQ(log_.lines().size(), 1u) << log_.Text();
  EXPECT_EQ(log_.lines()[0].text.rfind(kReadError, 0), 0u) << log_.lines()[0].text;
  EXPECT_NE(log_.lines()[0].text.find("too large"), std::string::npos) << log_.lines()[0].text;
  EXPECT_EQ(CurrentRecord()->ToJsonText(), kFreshJson);
  AutoSave();
  // 3 << 30 is 3221225472 bytes, more than a signed 32-bit length can hold (2147483647). The file
  // is refused for reading but still kept at its full size.
  EXPECT_EQ(std::filesystem::file_size(UnreadableFile()), kSize);
  EXPECT_EQ(RecordJsonOf(SaveFile(), kPass), kFreshJson);
}

TEST_F(UnreadableFiles, AFileThatCannotBeOpenedGivesTheReadLineAndTheFreshRecord) {
  // A folder at the save path exists but cannot be read as a file. The first save has to move it
  // away before a file can take its name.
  std::filesystem::create_directory(SaveFile());
  LoadFirstScene();
  ASSERT_EQ(log_.lines().size(), 1u) << log_.Text();
  EXPECT_EQ(log_.lines()[0].text.rfind(kReadError, 0), 0u) << log_.lines()[0].text;
  EXPECT_EQ(CurrentRecord()->ToJsonText(), kFreshJson);
  AutoSave();
  EXPECT_TRUE(std::filesystem::is_directory(UnreadableFile()));
  EXPECT_EQ(RecordJsonOf(SaveFile(), kPass), kFreshJson);
}

// Each run with another pass phrase finds the last run's save unreadable: every one of those files
// is kept under a name of its own, and the first still holds the progress under its phrase.
TEST_F(UnreadableFiles, EachUnreadableStartKeepsItsOwnCopy) {
  WriteBytes(SaveFile(), SaveFixture("save-progress.dat"));
  const std::vector<std::string> phrases = {"other1", "other2", kPass};
  const std::vector<std::string> kept = {"save.dat.unreadable", "save.dat.unreadable.2", "save.dat.unreadable.3"};
  // Run 0 finds the fixture under kPass, run 1 the save under other1, run 2 the one under other2.
  // Each copy therefore opens with the phrase of the run before, and the last save is a fresh
  // record under kPass although the progress lies in the first copy.
  for (std::size_t run = 0; run < phrases.size(); ++run) {
    ::setenv(Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable, phrases[run].c_str(), 1);
    // A new engine stands for a new start of the game; its data path has to be set before the
    // scene loads.
    engine::Engine next;
    next.persistentDataPath = folder_.string();
    log_.Clear();
    LoadFirstScene();
    AutoSave();
    EXPECT_EQ(LinesWith("[DESKTOPSAVEMANAGER] The save file could not be read; it is kept as " +
                        (folder_ / kept[run]).string())
                  .size(),
              1u)
        << log_.Text();
    EXPECT_EQ(DesktopSaveManager::Get()->report().keptAs, folder_ / kept[run]);
  }
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
  // Directory iteration has no fixed order. Comparing the whole list also shows that no temporary
  // file stays behind.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"save.dat", kept[0], kept[1], kept[2]}));
  EXPECT_EQ(RecordJsonOf(folder_ / kept[0], kPass), kProgressJson);
  EXPECT_EQ(RecordJsonOf(folder_ / kept[1], "other1"), kFreshJson);
  EXPECT_EQ(RecordJsonOf(folder_ / kept[2], "other2"), kFreshJson);
  EXPECT_EQ(RecordJsonOf(SaveFile(), kPass), kFreshJson);
}

// A folder or a pipe where the save should be: the read line names it, the game starts fresh, and
// the first save keeps the thing aside instead of hanging or crashing on it.
TEST_F(UnreadableFiles, SomethingOtherThanAFileIsReportedAndKeptAside) {
  for (const OddFile kind : OddFiles()) {
    // Emptied for each kind, otherwise the copy kept in the previous round would push this one to
    // a numbered name.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    MakeOddFile(SaveFile(), kind);
    engine::Engine next;
    next.persistentDataPath = folder_.string();
    log_.Clear();
    LoadFirstScene();
    ASSERT_EQ(log_.lines().size(), 1u) << log_.Text();
    EXPECT_EQ(log_.lines()[0].text,
              kReadError + SaveFile().string() + " is not a regular file but " + OddFileWords(kind));
    EXPECT_EQ(CurrentRecord()->ToJsonText(), kFreshJson);
    EXPECT_TRUE(DesktopSaveManager::Get()->report().unreadableAtStart);
    AutoSave();
    const auto type = std::filesystem::symlink_status(UnreadableFile()).type();
    // Every kind but the folder is expected to be a pipe, so a further kind in OddFiles() needs
    // its own type here.
    EXPECT_EQ(type, kind == OddFile::Folder ? std::filesystem::file_type::directory : std::filesystem::file_type::fifo);
    EXPECT_EQ(RecordJsonOf(SaveFile(), kPass), kFreshJson);
  }
}

// The load has already marked the file as unreadable when it is deleted, so the following save has
// to cope with the file being gone and write normally.
TEST_F(UnreadableFiles, DeletingTheUnreadableFileLeavesNothingToKeep) {
  WriteBytes(SaveFile(), std::vector<std::uint8_t>(20, 0x05));
  LoadFirstScene();
  PlatformManagerSinglePlayer::instance->SaveManager()->DeleteSaveGame();
  AutoSave();
  EXPECT_FALSE(std::filesystem::exists(UnreadableFile()));
  EXPECT_EQ(RecordJsonOf(SaveFile(), kPass), kFreshJson);
}

}  // namespace
}  // namespace save_test
