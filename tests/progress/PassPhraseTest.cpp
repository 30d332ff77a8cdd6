/*
 * Checks where the save pass phrase is taken from: the environment variable, else the settings
 * file in the data folder, else a new random phrase that is stored in that file. Loading the first
 * scene triggers the choice, so each test arranges variable and settings before it. Which phrase
 * won is seen by opening the written save with it or by loading a fixture made with a known one.
 * Several tests also search the log to make sure that the phrase does not appear there.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/progress/SaveTest.h"
#include "tests/support/OddFiles.h"

namespace save_test {
namespace {

using Tolvan::SaveData::SavePassPhrase;

// Parsing throws on malformed text, so reading the settings back also checks that valid JSON was
// written.
nlohmann::json ReadJson(const std::filesystem::path& file) {
  const auto bytes = ReadBytes(file);
  return nlohmann::json::parse(bytes.begin(), bytes.end());
}

class PassPhrase : public SaveTest {
 protected:
  // Runs after the base class is constructed, so a phrase set by then, or inherited from the
  // shell, cannot hide the settings file. Tests that want the variable set it themselves.
  PassPhrase() { ::unsetenv(SavePassPhrase::kEnvironmentVariable); }

  void ExpectNeverLogged(const std::string& phrase) const {
    // An empty phrase would be found in every line and make the search meaningless.
    ASSERT_FALSE(phrase.empty());
    for (const auto& line : log_.lines()) EXPECT_EQ(line.text.find(phrase), std::string::npos) << line.text;
  }
};

TEST_F(PassPhrase, TheEnvironmentComesFirst) {
  ::setenv(SavePassPhrase::kEnvironmentVariable, "Ev7xQ2", 1);
  // The settings offer a different phrase, so a wrong order of the sources would show in which
  // phrase opens the save.
  WriteText(SettingsFile(), R"({"savePassPhrase":"other1"})");
  LoadFirstScene();
  CurrentRecord()->unlockedProps.push_back(5);
  AutoSave();
  EXPECT_TRUE(RecordJsonOf(SaveFile(), "Ev7xQ2"));
  EXPECT_FALSE(RecordJsonOf(SaveFile(), "other1"));
  EXPECT_EQ(ReadJson(SettingsFile()), nlohmann::json::parse(R"({"savePassPhrase":"other1"})"));
  ExpectNeverLogged("Ev7xQ2");
}

// The fixture opens only with kPass, which stands in the settings alone; taking the empty variable
// as the phrase would give a fresh record.
TEST_F(PassPhrase, AnEmptyEnvironmentVariableCountsAsNone) {
  ::setenv(SavePassPhrase::kEnvironmentVariable, "", 1);
  WriteText(SettingsFile(), std::string(R"({"savePassPhrase":")") + kPass + R"("})");
  WriteBytes(SaveFile(), SaveFixture("save-progress.dat"));
  LoadFirstScene();
  EXPECT_EQ(CurrentRecord()->ToJsonText(), kProgressJson);
}

TEST_F(PassPhrase, ElseTheSettingsFileOfTheDataFolder) {
  WriteText(SettingsFile(), std::string(R"({"newsletterKey":"k-1","savePassPhrase":")") + kPass + R"("})");
  WriteBytes(SaveFile(), SaveFixture("save-progress.dat"));
  LoadFirstScene();
  EXPECT_EQ(CurrentRecord()->ToJsonText(), kProgressJson);
  AutoSave();
  EXPECT_EQ(RecordJsonOf(SaveFile(), kPass), kProgressJson);
  EXPECT_EQ(log_.lines().size(), 0u) << log_.Text();
  ExpectNeverLogged(kPass);
}

TEST_F(PassPhrase, WithNeitherANewRandomPhraseIsStoredForTheOwnerOnly) {
  LoadFirstScene();
  ASSERT_TRUE(std::filesystem::exists(SettingsFile()));
  struct stat info {};
  ASSERT_EQ(::stat(SettingsFile().c_str(), &info), 0);
  // The mask drops the file type bits and leaves the permissions: read and write for the owner,
  // nothing for group and others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  const nlohmann::json settings = ReadJson(SettingsFile());
  ASSERT_TRUE(settings.contains(SavePassPhrase::kSettingsKey));
  const std::string phrase = settings[SavePassPhrase::kSettingsKey].get<std::string>();
  EXPECT_EQ(phrase.size(), SavePassPhrase::kLength);
  // The cast is needed because isalnum is undefined for negative values, which a plain char can
  // have.
  for (const char c : phrase) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << phrase;

  CurrentRecord()->unlockedProps.push_back(9);
  AutoSave();
  EXPECT_TRUE(RecordJsonOf(SaveFile(), phrase));
  EXPECT_EQ(LinesWith("[SaveHandler] created a new save pass phrase in " + SettingsFile().string()).size(), 1u)
      << log_.Text();
  ExpectNeverLogged(phrase);

  // The next run reads the same phrase, and so the save.
  engine::Engine next;
  next.persistentDataPath = folder_.string();
  LoadFirstScene();
  ASSERT_NE(CurrentRecord(), nullptr);
  // The 9 was saved under the random phrase, so finding it proves that the second start used the
  // stored phrase and did not make another.
  EXPECT_EQ(CurrentRecord()->unlockedProps, std::vector<std::int32_t>{9});
  EXPECT_EQ(ReadJson(SettingsFile())[SavePassPhrase::kSettingsKey], phrase);
  ExpectNeverLogged(phrase);
}

// The new phrase is merged into the existing object; writing a file with the phrase alone would
// lose the other settings.
TEST_F(PassPhrase, ANewPhraseJoinsTheOtherSettings) {
  WriteText(SettingsFile(), R"({"trackingId":"UA-1"})");
  LoadFirstScene();
  const nlohmann::json settings = ReadJson(SettingsFile());
  EXPECT_EQ(settings["trackingId"], "UA-1");
  ASSERT_TRUE(settings[SavePassPhrase::kSettingsKey].is_string());
  EXPECT_EQ(settings[SavePassPhrase::kSettingsKey].get<std::string>().size(), SavePassPhrase::kLength);
}

TEST_F(PassPhrase, ADamagedSettingsFileIsKeptBesideTheNewOne) {
  const std::string damaged = R"({"savePassPhrase":"abc123", oops)";
  WriteText(SettingsFile(), damaged);
  LoadFirstScene();
  std::filesystem::path kept = SettingsFile();
  // Appending with += adds no separator, so the copy lies beside the settings file and not below
  // it.
  kept += SavePassPhrase::kDamagedSuffix;
  const auto keptBytes = ReadBytes(kept);
  EXPECT_EQ(std::string(keptBytes.begin(), keptBytes.end()), damaged);
  const std::string phrase = ReadJson(SettingsFile())[SavePassPhrase::kSettingsKey].get<std::string>();
  EXPECT_EQ(phrase.size(), SavePassPhrase::kLength);
  EXPECT_EQ(LinesWith("it is kept as " + kept.string()).size(), 1u) << log_.Text();
  ExpectNeverLogged(phrase);
  // The old phrase stands in the damaged text, so a warning that quoted the file or the parser's
  // excerpt would give it away.
  ExpectNeverLogged("abc123");
}

// Two runs in a row that each find the settings damaged keep both files.
TEST_F(PassPhrase, EachDamagedSettingsFileKeepsItsOwnCopy) {
  const std::vector<std::string> damaged = {R"({"savePassPhrase":"first1", oops)", R"({"savePassPhrase":"secnd2" )"};
  const std::vector<std::string> kept = {"settings.json.damaged", "settings.json.damaged.2"};
  // The first run leaves a valid settings file, which the second round overwrites with damaged
  // text. By then settings.json.damaged is taken, so the second copy gets the number 2.
  for (std::size_t run = 0; run < damaged.size(); ++run) {
    WriteText(SettingsFile(), damaged[run]);
    engine::Engine next;
    next.persistentDataPath = folder_.string();
    LoadFirstScene();
    const auto lines = LinesWith("it is kept as " + (folder_ / kept[run]).string());
    ASSERT_EQ(lines.size(), 1u) << log_.Text();
    EXPECT_EQ(lines[0].level, engine::LogLevel::Warning);
  }
  // Compared after both runs, so a second copy that replaced the first would be noticed.
  for (std::size_t run = 0; run < damaged.size(); ++run) {
    const auto bytes = ReadBytes(folder_ / kept[run]);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), damaged[run]);
  }
}

// A folder or a pipe named settings.json is no settings file: it is kept aside and a new phrase is
// stored, instead of the run aborting on the folder's size or waiting on the pipe.
TEST_F(PassPhrase, SomethingOtherThanASettingsFileIsKeptAside) {
  for (const OddFile kind : OddFiles()) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    MakeOddFile(SettingsFile(), kind);
    engine::Engine next;
    next.persistentDataPath = folder_.string();
    log_.Clear();
    LoadFirstScene();
    std::filesystem::path kept = SettingsFile();
    kept += SavePassPhrase::kDamagedSuffix;
    EXPECT_EQ(LinesWith(SettingsFile().string() + " is not a regular file but " + OddFileWords(kind) +
                        "); it is kept as " + kept.string())
                  .size(),
              1u)
        << log_.Text();
    // Only the type is asked for, without opening the kept thing, since opening a pipe for reading
    // can block.
    EXPECT_NE(std::filesystem::symlink_status(kept).type(), std::filesystem::file_type::not_found);
    EXPECT_EQ(ReadJson(SettingsFile())[SavePassPhrase::kSettingsKey].get<std::string>().size(),
              SavePassPhrase::kLength);
  }
}

TEST_F(PassPhrase, RandomPhrasesDiffer) {
  const std::string first = SavePassPhrase::CreateRandom();
  const std::string second = SavePassPhrase::CreateRandom();
  EXPECT_EQ(first.size(), SavePassPhrase::kLength);
  EXPECT_NE(first, second);
}

}  // namespace
}  // namespace save_test
