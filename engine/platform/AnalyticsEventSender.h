#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class Reflector;

// Stand-in for the mobile analytics SDK's event sender: what the game sends is kept in order. Tests
// script whether the SDK counts as initialised and whether its calls fail.
class AnalyticsEventSender : public Behaviour {
  ENGINE_TYPE(AnalyticsEventSender, Behaviour)

  struct SentEvent {
    std::string name;
    std::string parameter;
    std::string value;
    bool operator==(const SentEvent&) const = default;
  };
  struct UserProperty {
    std::string name;
    std::string value;
    bool operator==(const UserProperty&) const = default;
  };

  static void Reflect(Reflector& r);

  bool IsInitialized() const { return initialized; }
  // Throw std::runtime_error while `failing` is set, as a failing SDK call would.
  void LogEvent(const std::string& name, const std::string& parameter, const std::string& value);
  void SetUserProperty(const std::string& name, const std::string& value);

  const std::vector<SentEvent>& events() const { return events_; }
  const std::vector<UserProperty>& userProperties() const { return userProperties_; }

  bool initialized = true;
  bool failing = false;

 private:
  std::vector<SentEvent> events_;
  std::vector<UserProperty> userProperties_;
};

}  // namespace engine
