#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Tolvan::SaveData {

// Where the save pass phrase comes from: the environment, else the settings file, else a new
// random phrase stored in the settings file. Every file written with one phrase can be read only
// with the same one. No message ever holds the phrase.
class SavePassPhrase {
 public:
  static constexpr const char* kEnvironmentVariable = "BLORINS_SAVE_PASSPHRASE";
  static constexpr const char* kSettingsKey = "savePassPhrase";
  static constexpr std::size_t kLength = 6;
  // A settings file that cannot be read is kept under this suffix (numbered when the name is
  // taken) before a new one replaces it.
  static constexpr std::string_view kDamagedSuffix = ".damaged";

  enum class Source { Environment, SettingsFile, Created };

  struct Resolved {
    std::string phrase;
    Source source = Source::Created;
    // What happened on the way, for the log.
    std::vector<std::string> notes;
    // What the player should hear of: a settings file that was set aside.
    std::vector<std::string> warnings;
    // Troubles: a created phrase that could not be stored lasts for this run only.
    std::vector<std::string> problems;
  };

  static Resolved Resolve(const std::filesystem::path& settingsFile);
  // kLength letters and digits from the system's cryptographic random generator.
  static std::string CreateRandom();
};

}  // namespace Tolvan::SaveData
