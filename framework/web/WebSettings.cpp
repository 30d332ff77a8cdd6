/*
 * Looks settings up in the environment first and then in the settings file, and derives the
 * options for web requests from them.
 */
#include "framework/web/WebSettings.h"

#include <charconv>
#include <cstdlib>

namespace Tolvan {

WebSettings WebSettings::Load() {
  Platform::SettingsFile file(Platform::SettingsFile::DefaultFile());
  std::string error;
  file.Load(error);
  return WebSettings(std::move(file));
}

std::string WebSettings::Get(const WebSetting& setting) const {
  // An empty environment variable counts as unset, so the file's value still applies.
  if (const char* value = std::getenv(setting.environmentVariable); value != nullptr && *value != '\0') return value;
  return file_.GetString(setting.key).value_or(std::string());
}

engine::WebRequestOptions WebSettings::RequestOptions() const {
  engine::WebRequestOptions options;
  options.certificateAuthorityFile = Get(kCertificateAuthorityFile);
  options.timeoutSeconds = kDefaultTimeoutSeconds;
  const std::string timeout = Get(kTimeoutSeconds);
  float seconds = 0;
  const auto [end, ec] = std::from_chars(timeout.data(), timeout.data() + timeout.size(), seconds);
  // The whole text must be a positive number: "30" is taken, while "30s", "-5" and an empty text
  // keep the default.
  if (ec == std::errc() && end == timeout.data() + timeout.size() && seconds > 0) options.timeoutSeconds = seconds;
  return options;
}

}  // namespace Tolvan
