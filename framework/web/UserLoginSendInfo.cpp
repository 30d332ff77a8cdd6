/*
 * Signs the player in to the game services and posts name, ids, device model and age flag to a web
 * form. Awake fills the form's settings and decides whether posting is possible; Start then calls
 * SignIn, whose callback leads through OnAuthenticated to PostForm. A flag in the preferences,
 * written after a successful post, stops later runs from posting again.
 */
#include "framework/web/UserLoginSendInfo.h"

#include "engine/core/Debug.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SystemInfo.h"
#include "framework/core/HDebug.h"
#include "framework/platform/PersistentData.h"
#include "framework/web/WebSettings.h"

namespace {

engine::Preferences PlayerPreferences() {
  return engine::Preferences(Tolvan::Platform::PersistentData::PathOf(engine::Preferences::kFileName));
}

}  // namespace

void UserLoginSendInfo::Awake() {
  engine::Behaviour::Awake();
  using Tolvan::WebSettings;
  const WebSettings settings = WebSettings::Load();
  _requestOptions = settings.RequestOptions();
  // Pairs each setting with the member it fills, so that one loop can load and check them all.
  const std::pair<const Tolvan::WebSetting*, std::string*> fields[] = {
      {&WebSettings::kFormActionUrl, &k_formActionURL},
      {&WebSettings::kFormEntryName, &k_formEntryName},
      {&WebSettings::kFormEntryDeviceModel, &k_formEntryDeviceModel},
      {&WebSettings::kFormEntryGameCenterId, &k_formEntryGameCenterID},
      {&WebSettings::kFormEntryIsUnderAge, &k_formEntryIsUnderAge},
      {&WebSettings::kFormEntryDeviceId, &k_formEntryDeviceID},
  };
  for (const auto& [setting, field] : fields) {
    *field = settings.Get(*setting);
    // Once the form is off the loop goes on filling the remaining fields but logs no further
    // missing setting.
    if (!field->empty() || _off) continue;
    Tolvan::HDebug::LogWithClassFuncionHeader(std::string("The sign-in form is off: the setting '") + setting->key +
                                              "' is missing");
    _off = true;
  }
  // Checked only when no setting is missing, so at most one reason is logged.
  if (!_off && !engine::WebRequest::IsSecureAddress(k_formActionURL)) {
    Tolvan::HDebug::LogWithClassFuncionHeader(std::string("The sign-in form is off: the setting '") +
                                              WebSettings::kFormActionUrl.key + "' is no HTTPS address");
    _off = true;
  }
}

void UserLoginSendInfo::Start() {
  engine::Behaviour::Start();
  Tolvan::HDebug::LogError("NO SE DEBERÍA USAR ESTO!!!");
  SignIn();
}

void UserLoginSendInfo::SignIn() {
  engine::GameServices::InitializeWithDefaultConfiguration();
  engine::GameServices::SetDebugLogEnabled(true);
  engine::GameServices::ActivateAsSocialPlatform();
  // The answer may come after this object is gone, so the callback holds a Ref and tests it before
  // use.
  engine::Ref<UserLoginSendInfo> self(this);
  engine::GameServices::Authenticate([self](bool success) {
    if (self) self->OnAuthenticated(success);
  });
}

void UserLoginSendInfo::OnAuthenticated(bool success) {
  // A stored flag other than 0 takes the same exit as a failed sign-in, which keeps the details
  // from being posted twice.
  if (!success || PlayerPreferences().GetInt(kPostedPreference) != 0) {
    engine::Debug::Log("Authentication failed");
    return;
  }
  engine::Debug::Log("Authentication GameCenter successful");
  if (_off) return;
  const engine::GameServices::LocalUser& user = engine::GameServices::localUser();
  StartRoutine(PostForm(user.userName, user.id, user.underage ? "True" : "False").Named("PostForm"));
}

// The strings are taken by value because the routine can outlive the caller's arguments while it
// waits for the answer.
engine::Routine UserLoginSendInfo::PostForm(std::string EntryName, std::string GameCenterID, std::string IsUnderAge) {
  engine::WebForm form;
  form.AddField(k_formEntryName, std::move(EntryName));
  form.AddField(k_formEntryDeviceModel, engine::SystemInfo::deviceModel());
  form.AddField(k_formEntryGameCenterID, std::move(GameCenterID));
  form.AddField(k_formEntryIsUnderAge, std::move(IsUnderAge));
  form.AddField(k_formEntryDeviceID, engine::SystemInfo::deviceUniqueIdentifier());
  std::shared_ptr<engine::WebRequest> request = engine::WebRequest::PostForm(k_formActionURL, form, _requestOptions);
  co_await request->Send();
  if (!request->error().empty()) {
    Tolvan::HDebug::LogError("There was an error posting Form: Server returned '" + request->error() + "'");
    co_return;
  }
  // Reached only after a post without error, so a failed post leaves the flag unset and is tried
  // again at the next successful sign-in.
  engine::Preferences preferences = PlayerPreferences();
  preferences.SetInt(kPostedPreference, 1);
  preferences.Save();
}

ENGINE_REGISTER(UserLoginSendInfo)
