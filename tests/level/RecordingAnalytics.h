#pragma once
#include <string>
#include <vector>

#include "framework/web/SimpleGoogleAnalytics.h"

namespace finishtest {

// An analytics client that keeps the reports it is given, in order, and sends nothing.
class RecordingAnalytics : public SimpleGoogleAnalytics {
  ENGINE_TYPE(RecordingAnalytics, SimpleGoogleAnalytics)

  struct TrackedEvent {
    AnalyticsEventType type;
    std::string value;
    std::string extraCategory;
  };

  void InitAnalytics() override {}
  void TrackEventType(AnalyticsEventType typeEvent, const std::string& valueS, const std::string& extraCategory) override {
    tracked_.push_back({typeEvent, valueS, extraCategory});
  }
  const std::vector<TrackedEvent>& trackedEvents() const { return tracked_; }

 private:
  std::vector<TrackedEvent> tracked_;
};

}  // namespace finishtest
