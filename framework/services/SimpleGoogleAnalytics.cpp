#include "framework/services/SimpleGoogleAnalytics.h"

ENGINE_REGISTER(SimpleGoogleAnalytics)

void SimpleGoogleAnalytics::TrackEventType(AnalyticsEventType typeEvent, const std::string& valueS,
                                           const std::string& extraCategory) {
  _trackedEvents.push_back({typeEvent, valueS, extraCategory});
}
