#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/platform/WebRequest.h"
#include "framework/web/AnalyticsEventType.h"
#include "framework/web/CustomGoogleAnalyticsDimension.h"

namespace engine {
class Reflector;
class Scene;
enum class LoadSceneMode;
}  // namespace engine

// The makers' web-analytics client: measurement-protocol hits posted as URL-encoded forms to the
// service's collect endpoint (or its validation endpoint). The tracking id and the service's host
// are settings; without them the client stays off and sends nothing.
class SimpleGoogleAnalytics : public engine::Behaviour {
  ENGINE_TYPE(SimpleGoogleAnalytics, engine::Behaviour)

  // The hit under construction: keys in the order they were added.
  using HitTable = std::vector<std::pair<std::string, std::string>>;

  struct HitParsingResultEntry {
    bool valid = false;
  };
  // The validation endpoint's answer.
  struct ValidateResponse {
    std::vector<HitParsingResultEntry> hitParsingResult;
  };

  static constexpr const char* kCollectPath = "/collect";
  static constexpr const char* kValidatePath = "/debug/collect";
  static constexpr const char* kAppName = "RAVORID_URADI_DOVUDUZ";
  static constexpr const char* kClientIdPreference = "_simplGA_anonID";

  static void Reflect(engine::Reflector& r);

  virtual void InitAnalytics();
  virtual void TrackEventType(AnalyticsEventType typeEvent, const std::string& valueS, const std::string& extraCategory);
  virtual std::string GetCustomAnalyticsDimensionPS4(CustomGoogleAnalyticsDimensionPS4 cgad);
  virtual void StartSession();
  virtual void TrackPage(const std::string& hostname, const std::string& page, const std::string& title);
  virtual void TrackScreen(const std::string& screen);
  virtual void TrackSocial(const std::string& action, const std::string& network, const std::string& target);
  virtual void TrackException(const std::string& description, bool fatal);

  void TrackEvent(const std::string& category, const std::string& action, const std::optional<std::string>& label,
                  long value);
  void EcommerceTransaction(const std::string& id, const std::string& affiliation, const std::string& revenue,
                            const std::string& shipping, const std::string& tax, const std::string& currency);
  void EcommerceItem(const std::string& id, const std::string& name, const std::string& price,
                     const std::string& quantity, const std::string& code, const std::string& category,
                     const std::string& currency);

  bool AnalyticsEnabled() const { return EnableGoogleAnalytics; }
  bool AnalyticsStarted() const { return EnableGoogleAnalytics && bStartAnalytics; }
  void DisableAnalytics() { EnableGoogleAnalytics = false; }
  // Whether this device's unique id is one of the developer devices of the settings.
  bool IsDevDevice() const;

  std::string GetCustomAnalyticsDimension(CustomGoogleAnalyticsDimension cgad) const;
  void TrackCustomDimension(HitTable& table, CustomGoogleAnalyticsDimension cgad) const;
  void TrackCustomDimensionPS4(HitTable& table, CustomGoogleAnalyticsDimensionPS4 cgad);

  bool EnableGoogleAnalytics = true;
  int Version = 1;
  std::string AppName;
  std::string GoogleTrackingID;
  bool OnlyValidate = false;
  bool AutoTrackScenes = true;
  bool AnonymizeID = false;
  bool AnonymizeIP = false;
  std::string clientId;
  std::string appId;
  std::string appVersion;
  HitTable ht;
  bool sessionStarted = false;
  bool bStartAnalytics = false;

 protected:
  void Awake() override;
  void OnDestroy() override;

  // The client id kept in the preferences, or the device's unique id, stored there on first use;
  // then the application's id and version.
  void ReadClientIdentity();
  HitTable& BaseValues();
  void SendData(const HitTable& table);
  static void Set(HitTable& table, std::string key, std::string value);

 private:
  engine::Routine CoSendData(std::shared_ptr<engine::WebRequest> request);
  void OnSceneLoaded(engine::Scene* scene, engine::LoadSceneMode mode);

  std::string _host;
  engine::WebRequestOptions _requestOptions;
  bool _tracksScenes = false;
};
