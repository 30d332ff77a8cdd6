#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

enum class SystemLanguage {
  Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
  Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian,
  Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian,
  Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
  ChineseTraditional, Unknown
};

enum class DeviceType { Unknown, Handheld, Console, Desktop };

// What the device tells about itself. The values stand in for a phone's; tests and the runner set
// them.
struct DeviceInfo {
  // The running platform's name, as analytics report it.
  std::string platform = "Android";
  std::string deviceUniqueIdentifier = "00000000000000000000000000000000";
  std::string deviceModel = "Headless Phone";
  std::string deviceName = "headless";
  DeviceType deviceType = DeviceType::Handheld;
  std::string operatingSystem = "Android OS";
  std::string processorType = "ARM64";
  int systemMemorySize = 4096;  // megabytes
  std::string graphicsDeviceName = "Software Rasteriser";
  std::string graphicsDeviceType = "OpenGLES3";
  int graphicsMemorySize = 1024;  // megabytes
  bool supportsGyroscope = true;
  bool supportsAccelerometer = true;
  SystemLanguage systemLanguage = SystemLanguage::English;
  std::string appIdentifier = "com.tolvan.blorins";
  std::string appVersion = "1.0";
};

class SystemInfo {
 public:
  static const DeviceInfo& Current();
  static void Set(DeviceInfo info);
  static void SetSystemLanguage(SystemLanguage language);
  // Back to the stand-in's defaults.
  static void Reset();

  static SystemLanguage systemLanguage() { return Current().systemLanguage; }
  static const std::string& deviceModel() { return Current().deviceModel; }
  static const std::string& deviceUniqueIdentifier() { return Current().deviceUniqueIdentifier; }
  // The language's English name ("English", "ChineseSimplified").
  static std::string LanguageName(SystemLanguage language);
  static std::string DeviceTypeName(DeviceType type);

  // What this machine tells: a unique id made once and kept in the data folder, the model, the
  // system, the processor, the memory and the language of the locale. The rest keeps the stand-in's
  // values (graphics are the software rasteriser's, the sensors the scripted ones).
  static DeviceInfo ReadMachine(const std::filesystem::path& dataFolder);
  static constexpr const char* kDeviceIdFileName = "device_id";
  // The language of a locale name such as "de_DE.UTF-8"; Unknown for "C", "POSIX" or no name.
  static SystemLanguage LanguageOfLocale(std::string_view locale);
};

}  // namespace engine
