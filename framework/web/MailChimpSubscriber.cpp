/*
 * Posts one address to the mailing-list service and reports the outcome through two events. Awake
 * loads the key, list id and host pattern and must run before Subscribe, which does nothing once a
 * setting was found missing. From there BuildWWW joins the endpoint of UrlFormat with the body of
 * DataFormat, and CoSubscribe sends the request and sorts the answer.
 */
#include "framework/web/MailChimpSubscriber.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/data/Reflector.h"
#include "engine/platform/MailAddress.h"
#include "framework/core/HDebug.h"
#include "framework/services/MainSystem.h"
#include "framework/web/SimpleGoogleAnalytics.h"
#include "framework/web/WebSettings.h"

namespace Tolvan {

namespace {

constexpr const char* kInvalidKey = "MailChimp — Invalid API Key format";

// The key's data-centre code becomes part of a host name: letters and digits only.
bool IsDataCentre(const std::string& code) {
  // A key that ends in its dash, such as "abc-", yields an empty code, which the loop below would
  // let through.
  if (code.empty()) return false;
  for (const char c : code)
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

void MailChimpSubscriber::Reflect(engine::Reflector& r) {
  r.Field("analyticsEventType", &MailChimpSubscriber::analyticsEventType);
}

void MailChimpSubscriber::Awake() {
  engine::Behaviour::Awake();
  const WebSettings settings = WebSettings::Load();
  _apiKey = settings.Get(WebSettings::kNewsletterApiKey);
  _listID = settings.Get(WebSettings::kNewsletterListId);
  _hostPattern = settings.Get(WebSettings::kNewsletterHostPattern);
  _requestOptions = settings.RequestOptions();
  // The first missing setting is logged and ends the search, so the log names one setting even if
  // several are missing.
  for (const WebSetting* setting :
       {&WebSettings::kNewsletterApiKey, &WebSettings::kNewsletterListId, &WebSettings::kNewsletterHostPattern}) {
    if (!settings.Get(*setting).empty()) continue;
    HDebug::LogWithClassFuncionHeader(std::string("The newsletter is off: the setting '") + setting->key +
                                      "' is missing");
    _off = true;
    return;
  }
}

bool MailChimpSubscriber::IsValidEmail(const std::string& email) {
  return !email.empty() && engine::MailAddress::IsValid(email);
}

// The dump already carries the surrounding quotes and escapes, so the address is joined in without
// further quoting. Bytes that are no valid UTF-8 are replaced instead of making dump throw.
std::string MailChimpSubscriber::DataFormat(const std::string& email) {
  // ASCII only: other characters are written as \u escapes, so no letter of the address is lost.
  const std::string address = nlohmann::json(email).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
  return "{\"email_address\":" + address + ", \"status\":\"subscribed\"}";
}

std::optional<std::string> MailChimpSubscriber::UrlFormat() const {
  const size_t dash = _apiKey.find('-');
  // Exactly one dash is accepted: "abc-us1" gives the code us1, while "abcus1" and "a-b-us1" give
  // no URL.
  if (dash == std::string::npos || _apiKey.find('-', dash + 1) != std::string::npos) return std::nullopt;
  const std::string dataCentre = _apiKey.substr(dash + 1);
  if (!IsDataCentre(dataCentre)) return std::nullopt;
  std::string host = _hostPattern;
  constexpr std::string_view kPlaceholder = "{dc}";
  // Every placeholder is filled, and the search resumes behind the inserted code: with us1,
  // "{dc}.api" becomes "us1.api".
  for (size_t at = host.find(kPlaceholder); at != std::string::npos; at = host.find(kPlaceholder, at + dataCentre.size()))
    host.replace(at, kPlaceholder.size(), dataCentre);
  return "https://" + host + "/3.0/lists/" + engine::WebRequest::EscapeURL(_listID) + "/members";
}

std::shared_ptr<engine::WebRequest> MailChimpSubscriber::BuildWWW(const std::string& email) const {
  const std::optional<std::string> url = UrlFormat();
  if (!url) {
    HDebug::LogError(kInvalidKey);
    return nullptr;
  }
  return engine::WebRequest::Post(*url, DataFormat(email), {{"Authorization", "apikey " + _apiKey}}, _requestOptions);
}

void MailChimpSubscriber::Subscribe(const std::string& email) {
  if (_off) return;
  std::shared_ptr<engine::WebRequest> request = BuildWWW(email);
  // BuildWWW has already logged a malformed key, so a null request just ends here, and neither
  // event is raised.
  if (request) StartRoutine(CoSubscribe(std::move(request)).Named("CoSubscribe"));
}

bool MailChimpSubscriber::IsMemberExistsAnswer(const engine::WebRequest& request) {
  if (request.responseCode() != 400) return false;
  // With exceptions turned off, a body that is no JSON parses to a discarded value, which fails
  // the is_object test.
  const nlohmann::json answer = nlohmann::json::parse(request.text(), nullptr, false);
  return answer.is_object() && answer.value("title", std::string()) == kMemberExistsTitle;
}

engine::Routine MailChimpSubscriber::CoSubscribe(std::shared_ptr<engine::WebRequest> request) {
  co_await request->Send();
  if (request->error().empty()) {
    engine::Debug::Log("MailChimp — Subscribe success");
  } else if (IsMemberExistsAnswer(*request)) {
    // Only the service's own answer tells that the address is on the list already.
    engine::Debug::Log("MailChimp — Subscribe error, already in list");
  } else {
    engine::Debug::Log("MailChimp — Subscribe error: " + request->error());
    onSuscribeFailedEvent.Raise(request->error());
    co_return;
  }
  // A new member and an existing one both arrive here, so both count as success; the failure
  // branch has returned before.
  if (SimpleGoogleAnalytics* analytics = MainSystem::simpleGoogleAnalytics())
    analytics->TrackEventType(analyticsEventType, "", "");
  onSuscribeSuccessEvent.Raise();
}

ENGINE_REGISTER(MailChimpSubscriber)

}  // namespace Tolvan
