/*
 * Builds analytics hits as key-value tables and posts each one as a form. InitAnalytics reads the
 * settings, hooks scene loading, marks the client as started and opens the session; until then the
 * tracking calls send nothing. A tracking call takes the common fields from BaseValues, adds its
 * own with Set and passes the table to SendData, which starts CoSendData. All hits are built in
 * the one member table ht, so a hit has to be handed to SendData before the next is begun.
 */
#include "framework/web/SimpleGoogleAnalytics.h"

#include <algorithm>
#include <exception>
#include <sstream>
#include <tuple>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Reflector.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SystemInfo.h"
#include "framework/core/HDebug.h"
#include "framework/platform/PersistentData.h"
#include "framework/web/DeviceInfo.h"
#include "framework/web/WebSettings.h"

namespace {

using Type = AnalyticsEventType;

// Category, action and label of the base client's event hits; members without a row post nothing.
std::optional<std::tuple<std::string, std::string, std::string>> EventRow(Type type, const std::string& value,
                                                                          const std::string& extra) {
  // Category for the results of one level: an extra of "7" gives "FinishLevel_7". The two generic
  // types use plain "FinishLevel" and ignore extra.
  const std::string level = "FinishLevel_" + extra;
  switch (type) {
    case Type::PlayWorldHotspot: return std::tuple{"StartGame", "Hotspot", value};
    case Type::PlayWorldNPlayers: return std::tuple{"StartGame", "PlayersSelected", value};
    case Type::PlayWorldBlorinSelected: return std::tuple{"StartGame", "BlorinSelected", value};
    case Type::PlayWorldPropsSelected: return std::tuple{"StartGame", "PropSelected", value};
    case Type::FinishLevelTime: return std::tuple{level, "TimeFinish", value};
    case Type::FinishLevelSavedBlorins: return std::tuple{level, "SavedBlorins", value};
    case Type::FinishLevelCatchedSeeds: return std::tuple{level, "CollectedSeeds", value};
    case Type::FinishLevelWin: return std::tuple{level, "Win", value};
    case Type::FinishLevelLose: return std::tuple{level, "Lose", value};
    case Type::FinishLevelWinGeneric: return std::tuple{"FinishLevel", "Win", value};
    case Type::FinishLevelLoseGeneric: return std::tuple{"FinishLevel", "Lose", value};
    // Types that report a plain state carry a fixed label, and the caller's value is ignored.
    case Type::StartHotspot: return std::tuple{"Hotspot", "Enable", "True"};
    case Type::FinishHotspot: return std::tuple{"Hotspot", "Enable", "False"};
    case Type::UnlockProp: return std::tuple{"NewUnlock", "Prop", value};
    // The label gets a prefix here: a value of "3" is sent as "Trophy_3".
    case Type::UnlockTrophy: return std::tuple{"NewUnlock", "Trophy", "Trophy_" + value};
    case Type::UnlockSticker: return std::tuple{"NewUnlock", "Sticker", value};
    case Type::UnlockBlorin: return std::tuple{"NewUnlock", "Blorin", value};
    // For the two virus events the caller's value is the action, and the label tells pass from
    // fail.
    case Type::VirusEventPass: return std::tuple{"VirusEventPassed", value, "True"};
    case Type::VirusEventFail: return std::tuple{"VirusEventPassed", value, "False"};
    case Type::NewGame: return std::tuple{"NewGame", "ProgressStarted", "True"};
    case Type::GoToBlorinsWorldStore: return std::tuple{"Store", "OpenBlorinsWorld", "True"};
    case Type::Disconnection: return std::tuple{"Connection", "IsConnected", "False"};
    case Type::Connection: return std::tuple{"Connection", "IsConnected", "True"};
    case Type::ScanQR: return std::tuple{"Connection", "Type", "QR"};
    case Type::ConnectedAuto: return std::tuple{"Connection", "Type", "Discovery"};
    // An enumerator without a row ends up here, so a new event type stays silent until it gets a
    // case above.
    default: return std::nullopt;
  }
}

}  // namespace

void SimpleGoogleAnalytics::Reflect(engine::Reflector& r) {
  r.Field("EnableGoogleAnalytics", &SimpleGoogleAnalytics::EnableGoogleAnalytics);
  r.Field("OnlyValidate", &SimpleGoogleAnalytics::OnlyValidate);
  r.Field("AutoTrackScenes", &SimpleGoogleAnalytics::AutoTrackScenes);
  r.Field("AnonymizeID", &SimpleGoogleAnalytics::AnonymizeID);
  r.Field("AnonymizeIP", &SimpleGoogleAnalytics::AnonymizeIP);
}

void SimpleGoogleAnalytics::Awake() {
  engine::Behaviour::Awake();
  InitAnalytics();
}

void SimpleGoogleAnalytics::OnDestroy() {
  // The handler is bound to this object, so it has to go before the object does; the flag limits
  // the removal to a handler that was added.
  if (_tracksScenes) engine::SceneManager::sceneLoaded().Remove(this, &SimpleGoogleAnalytics::OnSceneLoaded);
  engine::Behaviour::OnDestroy();
}

// Sets the client up in an order that matters: settings, identity, scene hook, started flag,
// session. Each early return leaves bStartAnalytics as it was, so on a first call that stops early
// AnalyticsStarted stays false and SendData drops every hit.
void SimpleGoogleAnalytics::InitAnalytics() {
  if (!EnableGoogleAnalytics) return;
  AppName = kAppName;
  const Tolvan::WebSettings settings = Tolvan::WebSettings::Load();
  GoogleTrackingID = settings.Get(Tolvan::WebSettings::kAnalyticsTrackingId);
  _host = settings.Get(Tolvan::WebSettings::kAnalyticsHost);
  _requestOptions = settings.RequestOptions();
  engine::Debug::Log("Initializing Analytics-> AppName: " + AppName);
  for (const Tolvan::WebSetting* setting : {&Tolvan::WebSettings::kAnalyticsTrackingId, &Tolvan::WebSettings::kAnalyticsHost}) {
    if (!settings.Get(*setting).empty()) continue;
    Tolvan::HDebug::LogWithClassFuncionHeader(std::string("Web analytics are off: the setting '") + setting->key +
                                              "' is missing");
    return;
  }
  // The client id and the application's id and version go into every hit, so they are read before
  // the first one is built.
  ReadClientIdentity();
  // InitAnalytics is public and may run again; the flag keeps the handler from being added twice,
  // which would report each scene twice.
  if (AutoTrackScenes && !_tracksScenes) {
    engine::SceneManager::sceneLoaded().Add(this, &SimpleGoogleAnalytics::OnSceneLoaded);
    _tracksScenes = true;
  }
  bStartAnalytics = true;
  // The session starts once the client counts as started, so that its hit leaves.
  if (!sessionStarted) StartSession();
}

void SimpleGoogleAnalytics::ReadClientIdentity() {
  engine::Preferences preferences(Tolvan::Platform::PersistentData::PathOf(engine::Preferences::kFileName));
  // A stored id takes precedence over the device's, so the client id stays the same even if the
  // device reports another one later.
  if (preferences.HasKey(kClientIdPreference)) {
    clientId = preferences.GetString(kClientIdPreference);
  } else {
    clientId = engine::SystemInfo::deviceUniqueIdentifier();
    preferences.SetString(kClientIdPreference, clientId);
    preferences.Save();
  }
  appId = engine::SystemInfo::Current().appIdentifier;
  appVersion = engine::SystemInfo::Current().appVersion;
}

// Loads the settings anew on each call and compares the comma-separated entries with the device's
// id. The match is exact, including upper and lower case.
bool SimpleGoogleAnalytics::IsDevDevice() const {
  const std::string list = Tolvan::WebSettings::Load().Get(Tolvan::WebSettings::kDeveloperDevices);
  const std::string& id = engine::SystemInfo::deviceUniqueIdentifier();
  std::stringstream entries(list);
  std::string entry;
  while (std::getline(entries, entry, ',')) {
    // Trims blanks at both ends, so " a1 , b2" gives "a1" and "b2". For an entry of blanks alone
    // the first erase removes everything, and the second then starts at npos + 1, which is 0, and
    // has nothing left to remove.
    entry.erase(0, entry.find_first_not_of(" \t"));
    entry.erase(entry.find_last_not_of(" \t") + 1);
    if (!entry.empty() && entry == id) return true;
  }
  return false;
}

// Keeps each key unique: a known key gets the new value at its old position, a new key goes to the
// end. The search is linear, which suits tables of a few dozen entries.
void SimpleGoogleAnalytics::Set(HitTable& table, std::string key, std::string value) {
  for (auto& entry : table)
    if (entry.first == key) {
      entry.second = std::move(value);
      return;
    }
  table.emplace_back(std::move(key), std::move(value));
}

std::string SimpleGoogleAnalytics::GetCustomAnalyticsDimension(CustomGoogleAnalyticsDimension cgad) const {
  if (!AnalyticsStarted()) return {};
  // The unique id is answered with the stored client id, so this dimension agrees with the hit's
  // "cid" field.
  if (cgad == CustomGoogleAnalyticsDimension::uniqueID) return clientId;
  return DeviceInfo::GetCustomAnalyticsDimension(cgad);
}

void SimpleGoogleAnalytics::TrackCustomDimension(HitTable& table, CustomGoogleAnalyticsDimension cgad) const {
  if (!AnalyticsStarted()) return;
  // Dimension keys count from 1 while the enum value is used from 0: value 0 becomes "cd1" and
  // value 4 becomes "cd5".
  Set(table, "cd" + std::to_string(static_cast<int>(cgad) + 1), DeviceInfo::WithoutSpaces(GetCustomAnalyticsDimension(cgad)));
}

std::string SimpleGoogleAnalytics::GetCustomAnalyticsDimensionPS4(CustomGoogleAnalyticsDimensionPS4) {
  return AnalyticsStarted() ? "unknown" : "";
}

// Uses the same "cd" numbering as TrackCustomDimension, so on one table a dimension of equal
// number replaces the value set there before.
void SimpleGoogleAnalytics::TrackCustomDimensionPS4(HitTable& table, CustomGoogleAnalyticsDimensionPS4 cgad) {
  if (!AnalyticsStarted()) return;
  Set(table, "cd" + std::to_string(static_cast<int>(cgad) + 1),
      DeviceInfo::WithoutSpaces(GetCustomAnalyticsDimensionPS4(cgad)));
}

// Clears the shared table and fills in the fields common to all hits. The returned reference is to
// ht itself, so a second call wipes a hit that is still being built. Before the client has started
// the table comes back empty.
SimpleGoogleAnalytics::HitTable& SimpleGoogleAnalytics::BaseValues() {
  ht.clear();
  if (!AnalyticsStarted()) return ht;
  const engine::DeviceInfo& device = engine::SystemInfo::Current();
  Set(ht, "v", std::to_string(Version));
  Set(ht, "tid", GoogleTrackingID);
  Set(ht, "cid", clientId);
  Set(ht, "an", AppName);
  Set(ht, "aid", appId);
  Set(ht, "av", appVersion);
  Set(ht, "ds", device.platform);
  // Width and height in one field, for example "1920x1080".
  Set(ht, "sr", std::to_string(engine::Screen::width()) + "x" + std::to_string(engine::Screen::height()));
  Set(ht, "ul", engine::SystemInfo::LanguageName(device.systemLanguage));
  Set(ht, "hn", engine::SystemInfo::DeviceTypeName(device.deviceType));
  if (AnonymizeIP) Set(ht, "aip", "1");
  // The loop includes graphicsDeviceType as its upper end; an enumerator placed after it would not
  // be sent with the hits.
  for (int d = 0; d <= static_cast<int>(CustomGoogleAnalyticsDimension::graphicsDeviceType); ++d)
    TrackCustomDimension(ht, static_cast<CustomGoogleAnalyticsDimension>(d));
  return ht;
}

// Turns a game event into an event hit through EventRow. FinishLevelWin with the value "2" and the
// extra category "5" is sent as category "FinishLevel_5", action "Win" and label "2". A standard
// exception thrown on the way is logged and not passed on, so that tracking doesn't interrupt the
// caller.
void SimpleGoogleAnalytics::TrackEventType(AnalyticsEventType typeEvent, const std::string& valueS,
                                           const std::string& extraCategory) {
  if (!AnalyticsStarted() || !sessionStarted) return;
  try {
    const auto row = EventRow(typeEvent, valueS, extraCategory);
    // Checked before BaseValues, so a type without a row costs no table.
    if (!row) return;
    HitTable& table = BaseValues();
    Set(table, "t", "event");
    Set(table, "ec", std::get<0>(*row));
    Set(table, "ea", std::get<1>(*row));
    Set(table, "el", std::get<2>(*row));
    SendData(table);
  } catch (const std::exception& failure) {
    Tolvan::HDebug::LogError("Error SGA");
    Tolvan::HDebug::LogError(failure.what());
  }
}

// Sends a free-form event and, unlike TrackEventType, does not ask for a started session. A
// missing label leaves "el" out, while an empty one is sent as an empty field; a value of 0 counts
// as no value.
void SimpleGoogleAnalytics::TrackEvent(const std::string& category, const std::string& action,
                                       const std::optional<std::string>& label, long value) {
  if (!AnalyticsStarted()) return;
  HitTable& table = BaseValues();
  Set(table, "t", "event");
  Set(table, "ec", category);
  Set(table, "ea", action);
  if (label) Set(table, "el", *label);
  if (value != 0) Set(table, "ev", std::to_string(value));
  SendData(table);
}

// Opens the session with a page view that carries the session-start mark. The client must count as
// started by now, or SendData drops the hit. sessionStarted, which TrackEventType and TrackPage
// wait for, is set without waiting for the answer.
void SimpleGoogleAnalytics::StartSession() {
  HitTable& table = BaseValues();
  Set(table, "t", "pageview");
  Set(table, "sc", "start");
  Set(table, "dp", "start");
  SendData(table);
  sessionStarted = true;
}

void SimpleGoogleAnalytics::TrackPage(const std::string& hostname, const std::string& page, const std::string& title) {
  if (!AnalyticsStarted() || !sessionStarted) return;
  HitTable& table = BaseValues();
  Set(table, "t", "pageview");
  Set(table, "dh", hostname);
  Set(table, "dp", page);
  Set(table, "dt", title);
  SendData(table);
}

void SimpleGoogleAnalytics::TrackScreen(const std::string& screen) {
  if (!AnalyticsStarted()) return;
  HitTable& table = BaseValues();
  Set(table, "t", "screenview");
  // "cd" without a number is the screen's name; the numbered dimension keys from BaseValues are
  // different keys, so Set overwrites none of them.
  Set(table, "cd", screen);
  SendData(table);
}

void SimpleGoogleAnalytics::TrackSocial(const std::string& action, const std::string& network,
                                        const std::string& target) {
  if (!AnalyticsStarted()) return;
  HitTable& table = BaseValues();
  Set(table, "t", "social");
  Set(table, "sa", action);
  Set(table, "sn", network);
  Set(table, "st", target);
  SendData(table);
}

void SimpleGoogleAnalytics::TrackException(const std::string& description, bool fatal) {
  if (!AnalyticsStarted()) return;
  HitTable& table = BaseValues();
  Set(table, "t", "exception");
  Set(table, "exd", description);
  Set(table, "exf", fatal ? "1" : "0");
  SendData(table);
}

// Has no started check of its own: with the client off BaseValues gives a table without common
// fields, and SendData discards it.
void SimpleGoogleAnalytics::EcommerceTransaction(const std::string& id, const std::string& affiliation,
                                                 const std::string& revenue, const std::string& shipping,
                                                 const std::string& tax, const std::string& currency) {
  HitTable& table = BaseValues();
  Set(table, "t", "transaction");
  Set(table, "ti", id);
  Set(table, "ta", affiliation);
  Set(table, "tr", revenue);
  Set(table, "ts", shipping);
  Set(table, "tt", tax);
  Set(table, "cu", currency);
  SendData(table);
}

void SimpleGoogleAnalytics::EcommerceItem(const std::string& id, const std::string& name, const std::string& price,
                                          const std::string& quantity, const std::string& code,
                                          const std::string& category, const std::string& currency) {
  HitTable& table = BaseValues();
  Set(table, "t", "item");
  // The transaction id links the item to its transaction, so it has to equal the id given to
  // EcommerceTransaction.
  Set(table, "ti", id);
  Set(table, "in", name);
  Set(table, "ip", price);
  Set(table, "iq", quantity);
  Set(table, "ic", code);
  Set(table, "iv", category);
  Set(table, "cu", currency);
  SendData(table);
}

// The last gate for every hit. The table is copied into the form before the routine starts, so ht
// is free for the next hit while the request is still under way.
void SimpleGoogleAnalytics::SendData(const HitTable& table) {
  if (!AnalyticsStarted()) return;
  engine::WebForm form;
  for (const auto& [key, value] : table) form.AddField(key, value);
  const std::string url = "https://" + _host + (OnlyValidate ? kValidatePath : kCollectPath);
  StartRoutine(CoSendData(engine::WebRequest::PostForm(url, form, _requestOptions)).Named("CoSendData"));
}

engine::Routine SimpleGoogleAnalytics::CoSendData(std::shared_ptr<engine::WebRequest> request) {
  co_await request->Send();
  // In normal operation the outcome is ignored, errors included; the rest runs only against the
  // validation endpoint.
  if (!OnlyValidate) co_return;
  if (!request->error().empty()) {
    engine::Debug::LogWarning("SimpleGoogleAnalytics, hit error: " + request->error());
    co_return;
  }
  nlohmann::json answer = nlohmann::json::parse(request->text(), nullptr, false);
  ValidateResponse response;
  if (answer.is_object() && answer.contains("hitParsingResult") && answer["hitParsingResult"].is_array())
    for (const auto& entry : answer["hitParsingResult"])
      response.hitParsingResult.push_back({entry.is_object() && entry.value("valid", false)});
  // One request carries one hit, so the first entry decides. An answer without entries counts as
  // failed.
  if (!response.hitParsingResult.empty() && response.hitParsingResult.front().valid) {
    engine::Debug::Log("SimpleGoogleAnalytics hit ok");
    co_return;
  }
  engine::Debug::LogWarning("SimpleGoogleAnalytics, hit failed");
  if (answer.is_discarded()) {
    engine::Debug::Log("The validation answer is no JSON");
    co_return;
  }
  // The answer echoes the hit, tracking id included: that part stays out of the log.
  if (answer.is_object() && answer.contains("hitParsingResult") && answer["hitParsingResult"].is_array())
    for (auto& entry : answer["hitParsingResult"])
      if (entry.is_object()) entry.erase("hit");
  // Invalid UTF-8 in the answer is replaced, since dump would otherwise throw.
  engine::Debug::Log(answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void SimpleGoogleAnalytics::OnSceneLoaded(engine::Scene* scene, engine::LoadSceneMode) {
  // The scene's name serves as the screen name; a null scene is skipped.
  if (scene) TrackScreen(scene->name());
}

ENGINE_REGISTER(SimpleGoogleAnalytics)
