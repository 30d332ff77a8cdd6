/*
 * Reads the address and the log entry id of a web form from the settings when the singleton claims
 * its instance.
 */
#include "framework/web/SendLogToGoogleForms.h"

#include "framework/web/WebSettings.h"

namespace Tolvan {

engine::Ref<SendLogToGoogleForms> SendLogToGoogleForms::instance;

void SendLogToGoogleForms::ClaimInstance() {
  Singleton<SendLogToGoogleForms>::ClaimInstance();
  // An object marked for destruction needs no settings.
  if (_beingDestroyed) return;
  const WebSettings settings = WebSettings::Load();
  k_formActionURL = settings.Get(WebSettings::kLogFormActionUrl);
  k_formEntryLog = settings.Get(WebSettings::kLogFormEntryLog);
}

ENGINE_REGISTER(SendLogToGoogleForms)

}  // namespace Tolvan
