#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/platform/WebRequest.h"
#include "framework/web/AnalyticsEventType.h"

namespace engine {
class Reflector;
}

namespace Tolvan {

// Subscribes an address to the makers' mailing list through the list service's REST interface.
// The key, the list id and the host pattern are settings; without one of them the client is off.
class MailChimpSubscriber : public engine::Behaviour {
  ENGINE_TYPE(MailChimpSubscriber, engine::Behaviour)

  using OnSuscribeSuccessDelegate = engine::Event<>;
  using OnSuscribeFailedDelegate = engine::Event<std::string>;

  // The service's answer title for an address that is already a member.
  static constexpr const char* kMemberExistsTitle = "Member Exists";

  static void Reflect(engine::Reflector& r);

  // Starts the request for the address; the outcome comes through the two events.
  void Subscribe(const std::string& email);
  static bool IsValidEmail(const std::string& email);

  // The list-members endpoint of the data centre, or nothing when the key is malformed.
  std::optional<std::string> UrlFormat() const;
  // {"email_address":"...", "status":"subscribed"}
  static std::string DataFormat(const std::string& email);
  // The request for the address; empty (with the error logged) when the key is malformed.
  std::shared_ptr<engine::WebRequest> BuildWWW(const std::string& email) const;

  AnalyticsEventType analyticsEventType = AnalyticsEventType::PlayWorldHotspot;
  OnSuscribeSuccessDelegate onSuscribeSuccessEvent;
  OnSuscribeFailedDelegate onSuscribeFailedEvent;

 protected:
  void Awake() override;

 private:
  engine::Routine CoSubscribe(std::shared_ptr<engine::WebRequest> request);
  static bool IsMemberExistsAnswer(const engine::WebRequest& request);

  std::string _apiKey;
  std::string _listID;
  std::string _hostPattern;
  engine::WebRequestOptions _requestOptions;
  bool _off = false;
};

}  // namespace Tolvan
