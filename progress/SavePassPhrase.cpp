#include "progress/SavePassPhrase.h"

#include <array>
#include <cstdint>
#include <cstdlib>

#include "engine/platform/FileIO.h"
#include "engine/platform/SecureRandom.h"
#include "framework/platform/SettingsFile.h"

namespace Tolvan::SaveData {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

}  // namespace

std::string SavePassPhrase::CreateRandom() {
  // Bytes at or above the largest multiple of the alphabet's size are drawn again, so that every
  // character is equally likely.
  constexpr unsigned kLimit = 256 - 256 % kAlphabet.size();
  std::string phrase;
  while (phrase.size() < kLength) {
    const auto bytes = engine::SecureRandom::Bytes<16>();
    for (const std::uint8_t byte : bytes) {
      if (byte >= kLimit || phrase.size() == kLength) continue;
      phrase += kAlphabet[byte % kAlphabet.size()];
    }
  }
  return phrase;
}

SavePassPhrase::Resolved SavePassPhrase::Resolve(const std::filesystem::path& settingsFile) {
  Resolved resolved;
  if (const char* fromEnvironment = std::getenv(kEnvironmentVariable);
      fromEnvironment != nullptr && *fromEnvironment != '\0') {
    resolved.phrase = fromEnvironment;
    resolved.source = Source::Environment;
    return resolved;
  }

  Platform::SettingsFile settings(settingsFile);
  std::string error;
  const Platform::SettingsFile::State state = settings.Load(error);
  if (state == Platform::SettingsFile::State::Read) {
    if (auto stored = settings.GetString(kSettingsKey); stored && !stored->empty()) {
      resolved.phrase = std::move(*stored);
      resolved.source = Source::SettingsFile;
      return resolved;
    }
  }

  resolved.phrase = CreateRandom();
  resolved.source = Source::Created;
  if (state == Platform::SettingsFile::State::Damaged) {
    std::filesystem::path kept;
    std::string keepError;
    if (!engine::KeepAside(settingsFile, kDamagedSuffix, kept, keepError)) {
      resolved.problems.push_back("the settings file cannot be read (" + error + ") nor kept aside (" + keepError +
                                  "); the new save pass phrase lasts for this run only");
      return resolved;
    }
    resolved.warnings.push_back("the settings file cannot be read (" + error + "); it is kept as " + kept.string());
  }
  settings.SetString(kSettingsKey, resolved.phrase);
  if (!settings.Save(error)) {
    resolved.problems.push_back("cannot store the new save pass phrase (" + error + "); it lasts for this run only");
    return resolved;
  }
  resolved.notes.push_back("created a new save pass phrase in " + settingsFile.string());
  return resolved;
}

}  // namespace Tolvan::SaveData
