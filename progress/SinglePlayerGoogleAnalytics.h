#pragma once
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/platform/AnalyticsEventSender.h"
#include "framework/web/SimpleGoogleAnalytics.h"

namespace Tolvan::Blorins::BlorinsWorld {

enum class CustomGoogleAnalyticsDimensionSinglePlayer : int32_t {
  uniqueID = 0,
  deviceModel = 1,
  graphicsDeviceName = 2,
  graphicsMemorySize = 3,
  operatingSystem = 4,
  processorType = 5,
  supportsGyroscope = 6,
  supportsAccelerometer = 7,
  graphicsDeviceType = 8,
  playTime = 9,
  numSeeds = 10,
  lastLevel = 11,
};

// The game's analytics client: no web hits at all; the game's events go to the mobile analytics
// SDK's event sender on the same object, as events with one text parameter.
class SinglePlayerGoogleAnalytics : public SimpleGoogleAnalytics {
  ENGINE_TYPE(SinglePlayerGoogleAnalytics, SimpleGoogleAnalytics)

  void InitAnalytics() override;
  void TrackEventType(AnalyticsEventType typeEvent, const std::string& valueS, const std::string& extraCategory) override;
  void StartSession() override {}
  void TrackPage(const std::string&, const std::string&, const std::string&) override {}
  void TrackScreen(const std::string&) override {}
  void TrackSocial(const std::string&, const std::string&, const std::string&) override {}
  void TrackException(const std::string&, bool) override {}

  // Sets the SDK's user properties from the dimensions.
  void TrackCustomDismensionsNow();
  // No text for playTime, which this game does not count.
  std::optional<std::string> GetCustomAnalyticsDimensionSinglePlayer(CustomGoogleAnalyticsDimensionSinglePlayer cgad);

  engine::AnalyticsEventSender* eventSender() const { return _eventSender.get(); }

 private:
  engine::Ref<engine::AnalyticsEventSender> _eventSender;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
