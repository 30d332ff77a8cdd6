/*
 * Runs Preferences against a real JSON file in a temporary folder. Values set on an object stay in
 * memory until Save writes them, so the cases about saving read back through a second object built
 * on the same path. Others put damaged text, an odd file kind or a blocked parent folder in the
 * way and look at what is printed on stderr. Capturing has to start before the call that prints,
 * which is the constructor when loading and Save when writing.
 */
#include "engine/platform/Preferences.h"

#include <gtest/gtest.h>

#include "engine/platform/DataFolder.h"
#include "tests/engine/platform/TestSupport.h"
#include "tests/support/OddFiles.h"

namespace engine {
namespace {

using platform_test::ReadText;
using platform_test::TempFolder;
using platform_test::WriteText;

class PreferencesTest : public testing::Test {
 protected:
  TempFolder folder_;
  // The prefs folder does not exist at first: cases that plant a file create it by hand, the
  // others rely on it being made by the time Save writes. This member must stay below folder_,
  // because members are initialised in declaration order and this one calls folder_.Path().
  std::filesystem::path file_ = folder_.Path() / "prefs" / "preferences.json";
};

TEST_F(PreferencesTest, NoFileMeansNoKeysAndDefaults) {
  const Preferences prefs(file_);
  EXPECT_FALSE(prefs.HasKey("NumSelfie"));
  EXPECT_EQ(prefs.GetInt("NumSelfie"), 0);
  EXPECT_EQ(prefs.GetInt("NumSelfie", 7), 7);
  EXPECT_EQ(prefs.GetFloat("volume", 0.5f), 0.5f);
  EXPECT_EQ(prefs.GetString("_simplGA_anonID", "none"), "none");
}

TEST_F(PreferencesTest, ValuesSurviveSaveAndReload) {
  {
    // The inner scope ends this object before the second one is built, so the values read below
    // can only come from the file.
    Preferences prefs(file_);
    prefs.SetInt("TckID", 1);
    prefs.SetInt("NumSelfie", -42);
    // 0.1f has no exact binary form, and the check below is for equality, so the file has to carry
    // enough digits to give back the same float.
    prefs.SetFloat("volume", 0.1f);
    // A whole float must keep its kind: if it came back as the integer 3, GetFloat would give its
    // default, as it does for "count" in the test on kinds.
    prefs.SetFloat("whole", 3.0f);
    prefs.SetString("_simplGA_anonID", "0f3c-\xC3\xA9");
    ASSERT_TRUE(prefs.Save());
  }
  const Preferences prefs(file_);
  EXPECT_EQ(prefs.GetInt("TckID"), 1);
  EXPECT_EQ(prefs.GetInt("NumSelfie"), -42);
  EXPECT_EQ(prefs.GetFloat("volume"), 0.1f);
  EXPECT_EQ(prefs.GetFloat("whole"), 3.0f);
  EXPECT_EQ(prefs.GetString("_simplGA_anonID"), "0f3c-\xC3\xA9");
}

TEST_F(PreferencesTest, ChangesReachTheFileOnlyThroughSave) {
  Preferences prefs(file_);
  prefs.SetInt("FirstOpenCameraPermissions", 1);
  EXPECT_FALSE(std::filesystem::exists(file_));
  ASSERT_TRUE(prefs.Save());
  prefs.SetInt("FirstOpenCameraPermissions", 2);
  // The temporary object loads the file afresh and sees 1, since the 2 was never saved.
  EXPECT_EQ(Preferences(file_).GetInt("FirstOpenCameraPermissions"), 1);
}

TEST_F(PreferencesTest, AValueAskedForAsAnotherKindGivesTheDefault) {
  Preferences prefs(file_);
  prefs.SetInt("count", 3);
  prefs.SetFloat("ratio", 2.5f);
  prefs.SetString("name", "x");
  // Kinds are not converted, not even where nothing would be lost: the integer 3 is not handed out
  // as 3.0f. The key still exists, as the HasKey check at the end shows.
  EXPECT_EQ(prefs.GetFloat("count", -1.0f), -1.0f);
  EXPECT_EQ(prefs.GetString("count", "d"), "d");
  EXPECT_EQ(prefs.GetInt("ratio", -1), -1);
  EXPECT_EQ(prefs.GetInt("name", -1), -1);
  EXPECT_TRUE(prefs.HasKey("count"));
}

TEST_F(PreferencesTest, DeleteKeyAndDeleteAll) {
  Preferences prefs(file_);
  prefs.SetInt("a", 1);
  prefs.SetInt("b", 2);
  prefs.DeleteKey("a");
  // Deleting a key that was never set has to pass quietly.
  prefs.DeleteKey("missing");
  EXPECT_FALSE(prefs.HasKey("a"));
  EXPECT_TRUE(prefs.HasKey("b"));
  ASSERT_TRUE(prefs.Save());
  EXPECT_FALSE(Preferences(file_).HasKey("a"));
  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasKey("b"));
}

TEST_F(PreferencesTest, IntegersOutsideThe32BitRangeGiveTheDefault) {
  std::filesystem::create_directories(file_.parent_path());
  // 4294967296 is 2 to the power of 32, so its low 32 bits are all zero. Plain narrowing would
  // turn both numbers into 0; the default of 5 tells a range check apart from that.
  WriteText(file_, R"({"big": 4294967296, "small": -4294967296})");
  const Preferences prefs(file_);
  EXPECT_EQ(prefs.GetInt("big", 5), 5);
  EXPECT_EQ(prefs.GetInt("small", 5), 5);
}

// The parameter is the raw text planted in the preferences file.
class DamagedPreferences : public PreferencesTest, public testing::WithParamInterface<const char*> {};

TEST_P(DamagedPreferences, AreReportedOnStderrAndReadAsEmpty) {
  std::filesystem::create_directories(file_.parent_path());
  WriteText(file_, GetParam());
  // The file is read in the constructor, so capturing starts before it.
  testing::internal::CaptureStderr();
  Preferences prefs(file_);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("[PREFERENCES]"), std::string::npos) << err;
  EXPECT_NE(err.find(file_.string()), std::string::npos) << err;
  EXPECT_FALSE(prefs.HasKey("TckID"));

  // The next save replaces the damaged file with a good one.
  prefs.SetInt("TckID", 1);
  ASSERT_TRUE(prefs.Save());
  EXPECT_EQ(Preferences(file_).GetInt("TckID"), 1);
}

// A folder or a pipe in the file's place is reported with the path, and the preferences read as
// empty instead of the reader allocating a folder's size or waiting on the pipe.
TEST_F(PreferencesTest, SomethingOtherThanAFileIsReportedAndReadAsEmpty) {
  for (const OddFile kind : OddFiles()) {
    // Clears what the previous round left at this path. remove_all also takes a folder, and does
    // nothing in the first round when the path does not exist.
    std::filesystem::remove_all(file_);
    std::filesystem::create_directories(file_.parent_path());
    MakeOddFile(file_, kind);
    testing::internal::CaptureStderr();
    const Preferences prefs(file_);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(file_.string() + " is not a regular file but " + OddFileWords(kind)), std::string::npos)
        << err;
    EXPECT_FALSE(prefs.HasKey("TckID"));
  }
}

// Some of these texts do not parse as JSON, such as the unclosed object or the one with trailing
// text. Others, such as [1, 2], parse but are not an object with keys. Both kinds have to count as
// damaged.
INSTANTIATE_TEST_SUITE_P(Texts, DamagedPreferences,
                         testing::Values("", "{\"TckID\": 1", "[1, 2]", "\"text\"", "\xFF\xFE garbage",
                                         "{\"TckID\": 1} trailing"));

TEST_F(PreferencesTest, AFailedSaveIsReportedOnStderr) {
  // A regular file stands where the parent folder should be, so the folder cannot be made and the
  // write must fail on any platform.
  const std::filesystem::path blocked = folder_.Path() / "blocked";
  WriteText(blocked, "a file where a folder should be");
  const Preferences prefs(blocked / "preferences.json");
  // Capturing starts after the constructor, so the text checked below comes from Save alone.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(prefs.Save());
  EXPECT_NE(testing::internal::GetCapturedStderr().find("[PREFERENCES] Cannot save preferences"), std::string::npos);
}

TEST_F(PreferencesTest, TheDefaultFileIsInTheDataFolder) {
  // The folder is set through a static call and outlives this object, so it is cleared again at
  // the end. EXPECT_EQ rather than ASSERT_EQ lets the test reach that Clear even when the
  // comparison fails.
  DataFolder::Set(folder_.Path());
  EXPECT_EQ(Preferences::DefaultFile(), folder_.Path() / "preferences.json");
  DataFolder::Clear();
}

TEST_F(PreferencesTest, TheFileIsJson) {
  Preferences prefs(file_);
  prefs.SetInt("NumSelfie", 2);
  ASSERT_TRUE(prefs.Save());
  // Parsed values are compared, so spacing in the file is free, but an extra key would fail the
  // test.
  EXPECT_EQ(nlohmann::json::parse(ReadText(file_)), nlohmann::json({{"NumSelfie", 2}}));
}

}  // namespace
}  // namespace engine
