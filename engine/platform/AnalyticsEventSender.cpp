#include "engine/platform/AnalyticsEventSender.h"

#include <stdexcept>

#include "engine/data/Reflector.h"

namespace engine {

void AnalyticsEventSender::Reflect(Reflector& r) { r.Field("initialized", &AnalyticsEventSender::initialized); }

void AnalyticsEventSender::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
  if (failing) throw std::runtime_error("the analytics SDK refused the event " + name);
  events_.push_back({name, parameter, value});
}

void AnalyticsEventSender::SetUserProperty(const std::string& name, const std::string& value) {
  if (failing) throw std::runtime_error("the analytics SDK refused the user property " + name);
  userProperties_.push_back({name, value});
}

ENGINE_REGISTER(AnalyticsEventSender)

}  // namespace engine
