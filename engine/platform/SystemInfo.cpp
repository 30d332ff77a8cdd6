#include "engine/platform/SystemInfo.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <span>
#include <system_error>

#include <sys/utsname.h>
#include <unistd.h>

#include "engine/platform/FileIO.h"
#include "engine/platform/PlatformLog.h"
#include "engine/platform/SecureRandom.h"

namespace engine {

namespace {
DeviceInfo& current() {
  static DeviceInfo info;
  return info;
}

constexpr std::array<const char*, 43> kLanguageNames{
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech", "Danish",
    "Dutch", "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek", "Hebrew",
    "Hungarian", "Icelandic", "Indonesian", "Italian", "Japanese", "Korean", "Latvian", "Lithuanian",
    "Norwegian", "Polish", "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak", "Slovenian",
    "Spanish", "Swedish", "Thai", "Turkish", "Ukrainian", "Vietnamese", "ChineseSimplified",
    "ChineseTraditional", "Unknown"};
static_assert(kLanguageNames.size() == static_cast<size_t>(SystemLanguage::Unknown) + 1);
}  // namespace

const DeviceInfo& SystemInfo::Current() { return current(); }
void SystemInfo::Set(DeviceInfo info) { current() = std::move(info); }
void SystemInfo::SetSystemLanguage(SystemLanguage language) { current().systemLanguage = language; }
void SystemInfo::Reset() { current() = DeviceInfo{}; }

std::string SystemInfo::LanguageName(SystemLanguage language) {
  auto index = static_cast<size_t>(language);
  return index < kLanguageNames.size() ? kLanguageNames[index] : "Unknown";
}

std::string SystemInfo::DeviceTypeName(DeviceType type) {
  switch (type) {
    case DeviceType::Handheld: return "Handheld";
    case DeviceType::Console: return "Console";
    case DeviceType::Desktop: return "Desktop";
    default: return "Unknown";
  }
}

}  // namespace engine

namespace engine {

namespace {

std::string FirstLine(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
  return line;
}

std::string CpuModel() {
  std::ifstream in("/proc/cpuinfo");
  std::string line;
  while (std::getline(in, line)) {
    if (!line.starts_with("model name")) continue;
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    size_t start = line.find_first_not_of(' ', colon + 1);
    return start == std::string::npos ? std::string() : line.substr(start);
  }
  return {};
}

bool IsDeviceId(const std::string& id) {
  return id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) {
           return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
         });
}

// The id kept in the data folder, or a new random one stored there; a folder that cannot keep it
// gives an id for this run only.
std::string DeviceId(const std::filesystem::path& dataFolder) {
  const std::filesystem::path file = dataFolder / SystemInfo::kDeviceIdFileName;
  std::string kept = FirstLine(file);
  if (IsDeviceId(kept)) return kept;
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string id;
  for (std::uint8_t byte : SecureRandom::Bytes<16>()) {
    id += kDigits[byte >> 4];
    id += kDigits[byte & 15];
  }
  std::error_code ec;
  std::filesystem::create_directories(dataFolder, ec);
  std::string error;
  const std::string text = id + "\n";
  if (!WriteFileAtomically(file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), error))
    LogPlatformError("[SYSTEMINFO] Cannot keep the device id, it lasts for this run only: " + error);
  return id;
}

}  // namespace

SystemLanguage SystemInfo::LanguageOfLocale(std::string_view locale) {
  static const std::array<std::pair<std::string_view, SystemLanguage>, 40> kCodes{{
      {"af", SystemLanguage::Afrikaans}, {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},
      {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian}, {"ca", SystemLanguage::Catalan},
      {"zh", SystemLanguage::Chinese},   {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},
      {"nl", SystemLanguage::Dutch},     {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},
      {"fo", SystemLanguage::Faroese},   {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},
      {"de", SystemLanguage::German},    {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},
      {"hu", SystemLanguage::Hungarian}, {"is", SystemLanguage::Icelandic},  {"id", SystemLanguage::Indonesian},
      {"it", SystemLanguage::Italian},   {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},
      {"lv", SystemLanguage::Latvian},   {"lt", SystemLanguage::Lithuanian}, {"nb", SystemLanguage::Norwegian},
      {"no", SystemLanguage::Norwegian}, {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese},
      {"ro", SystemLanguage::Romanian},  {"ru", SystemLanguage::Russian},    {"sh", SystemLanguage::SerboCroatian},
      {"sk", SystemLanguage::Slovak},    {"sl", SystemLanguage::Slovenian},  {"es", SystemLanguage::Spanish},
      {"sv", SystemLanguage::Swedish},   {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},
      {"uk", SystemLanguage::Ukrainian},
  }};
  const std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
  if (code == "vi") return SystemLanguage::Vietnamese;
  for (const auto& [name, language] : kCodes)
    if (name == code) return language;
  return SystemLanguage::Unknown;
}

DeviceInfo SystemInfo::ReadMachine(const std::filesystem::path& dataFolder) {
  DeviceInfo info;
  info.deviceUniqueIdentifier = DeviceId(dataFolder);
  utsname names{};
  if (uname(&names) == 0) {
    info.deviceName = names.nodename;
    info.operatingSystem = std::string(names.sysname) + " " + names.release;
    info.processorType = names.machine;
    info.deviceModel = names.machine;
  }
  if (std::string product = FirstLine("/sys/class/dmi/id/product_name"); !product.empty()) info.deviceModel = product;
  if (std::string cpu = CpuModel(); !cpu.empty()) info.processorType = cpu;
  const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
  if (pages > 0 && pageSize > 0) info.systemMemorySize = int(pages / (1024 * 1024 / pageSize));
  info.platform = "Linux";
  info.deviceType = DeviceType::Desktop;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    info.systemLanguage = LanguageOfLocale(value);
    break;
  }
  return info;
}

}  // namespace engine
