#pragma once
#include <string>

#include "engine/platform/WebRequest.h"
#include "framework/platform/SettingsFile.h"

namespace Tolvan {

// One setting of the web clients: its key in the settings file and its environment variable.
struct WebSetting {
  const char* key;
  const char* environmentVariable;
};

// The web clients' settings: keys, ids and addresses, from the environment, else from the settings
// file of the persistent-data folder. None has a value in the code; none is ever logged (only the
// key of a missing one is).
class WebSettings {
 public:
  static constexpr WebSetting kAnalyticsTrackingId{"analyticsTrackingId", "BLORINS_ANALYTICS_TRACKING_ID"};
  // The web-analytics service's host (with a port when needed).
  static constexpr WebSetting kAnalyticsHost{"analyticsHost", "BLORINS_ANALYTICS_HOST"};
  // Unique ids of developer devices, separated by commas.
  static constexpr WebSetting kDeveloperDevices{"analyticsDeveloperDevices", "BLORINS_ANALYTICS_DEVELOPER_DEVICES"};
  static constexpr WebSetting kNewsletterApiKey{"newsletterApiKey", "BLORINS_NEWSLETTER_API_KEY"};
  static constexpr WebSetting kNewsletterListId{"newsletterListId", "BLORINS_NEWSLETTER_LIST_ID"};
  // The mailing-list service's API host; "{dc}" stands for the key's data-centre code.
  static constexpr WebSetting kNewsletterHostPattern{"newsletterHostPattern", "BLORINS_NEWSLETTER_HOST_PATTERN"};
  static constexpr WebSetting kFormActionUrl{"formActionUrl", "BLORINS_FORM_ACTION_URL"};
  static constexpr WebSetting kFormEntryName{"formEntryName", "BLORINS_FORM_ENTRY_NAME"};
  static constexpr WebSetting kFormEntryDeviceModel{"formEntryDeviceModel", "BLORINS_FORM_ENTRY_DEVICE_MODEL"};
  static constexpr WebSetting kFormEntryGameCenterId{"formEntryGameCenterId", "BLORINS_FORM_ENTRY_GAME_CENTER_ID"};
  static constexpr WebSetting kFormEntryIsUnderAge{"formEntryIsUnderAge", "BLORINS_FORM_ENTRY_IS_UNDER_AGE"};
  static constexpr WebSetting kFormEntryDeviceId{"formEntryDeviceId", "BLORINS_FORM_ENTRY_DEVICE_ID"};
  static constexpr WebSetting kLogFormActionUrl{"logFormActionUrl", "BLORINS_LOG_FORM_ACTION_URL"};
  static constexpr WebSetting kLogFormEntryLog{"logFormEntryLog", "BLORINS_LOG_FORM_ENTRY_LOG"};
  // A file of trusted certificate authorities (PEM) instead of the system's.
  static constexpr WebSetting kCertificateAuthorityFile{"webCertificateAuthorityFile", "BLORINS_WEB_CA_FILE"};
  // Seconds a request may take; 15 when unset or not a positive number.
  static constexpr WebSetting kTimeoutSeconds{"webTimeoutSeconds", "BLORINS_WEB_TIMEOUT_SECONDS"};
  static constexpr float kDefaultTimeoutSeconds = 15.0f;

  // Reads the settings file of the persistent-data folder; a missing or damaged one reads as empty.
  static WebSettings Load();

  // Empty when unset.
  std::string Get(const WebSetting& setting) const;
  engine::WebRequestOptions RequestOptions() const;

 private:
  explicit WebSettings(Platform::SettingsFile file) : file_(std::move(file)) {}
  Platform::SettingsFile file_;
};

}  // namespace Tolvan
