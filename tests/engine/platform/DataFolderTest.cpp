/*
 * Checks how the data folder is chosen and created: a folder given to Set comes first, then
 * XDG_DATA_HOME, then HOME. Both the chosen folder and the environment are shared by the whole
 * process, so the fixture clears the one and ScopedEnv puts back the other after a test.
 */
#include "engine/platform/DataFolder.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstdlib>
#include <optional>

#include "tests/engine/platform/TestSupport.h"

namespace engine {
namespace {

// Restores an environment variable when the test ends.
class ScopedEnv {
 public:
  // A null value removes the variable for the scope, while "" sets it to empty; the cases below
  // need both.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string before the change, since setenv may invalidate the pointer that getenv
    // returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive this object, as a string literal does.
  const char* name_;
  // Empty when the variable was not set, in which case the destructor unsets it again.
  std::optional<std::string> old_;
};

class DataFolderTest : public testing::Test {
 protected:
  void TearDown() override { DataFolder::Clear(); }
};

TEST_F(DataFolderTest, TheCommandLineFolderWins) {
  const ScopedEnv xdg("XDG_DATA_HOME", "/xdg");
  DataFolder::Set("/run/data");
  EXPECT_EQ(DataFolder::Get(), "/run/data");
  EXPECT_EQ(DataFolder::PathOf("save.dat"), "/run/data/save.dat");
  DataFolder::Clear();
  EXPECT_EQ(DataFolder::Get(), "/xdg/blorins");
}

struct EnvCase {
  const char* name;
  // Null means unset. Unset, empty and relative values are all passed over in favour of HOME.
  const char* xdg;
  const char* home;
  const char* expected;
};

void PrintTo(const EnvCase& c, std::ostream* os) { *os << c.name; }

class DataFolderEnv : public DataFolderTest, public testing::WithParamInterface<EnvCase> {};

TEST_P(DataFolderEnv, FollowsTheEnvironment) {
  const ScopedEnv xdg("XDG_DATA_HOME", GetParam().xdg);
  const ScopedEnv home("HOME", GetParam().home);
  EXPECT_EQ(DataFolder::Get(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataFolderEnv,
    testing::Values(EnvCase{"Xdg", "/data/xdg", "/home/p", "/data/xdg/blorins"},
                    EnvCase{"NoXdg", nullptr, "/home/p", "/home/p/.local/share/blorins"},
                    EnvCase{"EmptyXdg", "", "/home/p", "/home/p/.local/share/blorins"},
                    EnvCase{"RelativeXdgIsIgnored", "rel/xdg", "/home/p", "/home/p/.local/share/blorins"}),
    [](const testing::TestParamInfo<EnvCase>& info) { return info.param.name; });

TEST_F(DataFolderTest, CreateMakesTheFolder) {
  const platform_test::TempFolder temp;
  // Neither "a" nor "b" exists yet, so Create has to make the parent as well.
  DataFolder::Set(temp.Path() / "a" / "b");
  std::string error;
  EXPECT_TRUE(DataFolder::Create(error)) << error;
  EXPECT_TRUE(std::filesystem::is_directory(temp.Path() / "a" / "b"));
}

TEST_F(DataFolderTest, CreateReportsAFailure) {
  const platform_test::TempFolder temp;
  // A regular file standing where a parent folder is needed makes creation fail whatever the
  // user's permissions are.
  platform_test::WriteText(temp.Path() / "file", "x");
  DataFolder::Set(temp.Path() / "file" / "sub");
  std::string error;
  EXPECT_FALSE(DataFolder::Create(error));
  EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
