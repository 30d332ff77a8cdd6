#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "framework/services/AnalyticsEventType.h"

// The analytics client, held by the root service object. No tracking service is reachable from
// this machine: reports are kept in order, so that tests and the runner can read what was sent.
class SimpleGoogleAnalytics : public engine::Behaviour {
  ENGINE_TYPE(SimpleGoogleAnalytics, engine::Behaviour)

  struct TrackedEvent {
    AnalyticsEventType type;
    std::string value;
    std::string extraCategory;
  };

  virtual void TrackEventType(AnalyticsEventType typeEvent, const std::string& valueS, const std::string& extraCategory);

  const std::vector<TrackedEvent>& trackedEvents() const { return _trackedEvents; }

 private:
  std::vector<TrackedEvent> _trackedEvents;
};
