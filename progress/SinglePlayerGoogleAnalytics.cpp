#include "progress/SinglePlayerGoogleAnalytics.h"

#include <exception>
#include <stdexcept>
#include <tuple>

#include "engine/core/Debug.h"
#include "framework/core/HDebug.h"
#include "framework/web/DeviceInfo.h"
#include "progress/GameProgressionBlorinsWorld.h"

namespace Tolvan::Blorins::BlorinsWorld {

namespace {

using Type = AnalyticsEventType;

// The SDK's event name, parameter name and value of the game's events; the rest send nothing.
std::optional<std::tuple<std::string, std::string, std::string>> SdkEvent(Type type, const std::string& value,
                                                                          const std::string& extra) {
  switch (type) {
    case Type::FinishLevelTime: return std::tuple{"Time_" + extra, "TimeFinish", value};
    case Type::FinishLevelSavedBlorins: return std::tuple{"SaveBlorins_" + extra, "SavedBlorins", value};
    case Type::FinishLevelCatchedSeeds: return std::tuple{"Seeds_" + extra, "CollectedSeeds", value};
    case Type::FinishLevelWin: return std::tuple{"Win_" + extra, "Win", value};
    case Type::FinishLevelLose: return std::tuple{"Lose_" + extra, "Lose", value};
    case Type::FinishLevelWinGeneric: return std::tuple{"FinishWin", "Win", value};
    case Type::FinishLevelLoseGeneric: return std::tuple{"FinishLose", "Lose", value};
    case Type::OpenFB: return std::tuple{"OpenSocialLink", "Facebook", value};
    case Type::OpenTW: return std::tuple{"OpenSocialLink", "Twitter", value};
    case Type::OpenIG: return std::tuple{"OpenSocialLink", "Instagram", value};
    case Type::OpenYT: return std::tuple{"OpenSocialLink", "Youtube", value};
    case Type::SignUpFirstProduct: return std::tuple{"SendForm", "FirstProduct", value};
    case Type::SignUpSecondProduct: return std::tuple{"SendForm", "SecondProduct", value};
    case Type::CustomBlorinClick: return std::tuple{"CustomBlorin", "Blorin", value};
    case Type::PropsClick: return std::tuple{"CustomBlorin", "Props", value};
    case Type::DanceClick: return std::tuple{"CustomBlorin", "Dance", value};
    case Type::SelfieClick: return std::tuple{"CustomBlorin", "Selfie", value};
    case Type::SelfieSend: return std::tuple{"CustomBlorin", "Share", "Selfie"};
    case Type::ARClick: return std::tuple{"CustomBlorin", "AR", value};
    case Type::ARSend: return std::tuple{"CustomBlorin", "Share", "AR"};
    case Type::RankingsClick: return std::tuple{"OpenFeature", "Rankings", value};
    default: return std::nullopt;
  }
}

using Dimension = CustomGoogleAnalyticsDimensionSinglePlayer;

constexpr std::pair<Dimension, const char*> kUserProperties[] = {
    {Dimension::uniqueID, "uniqueID"},
    {Dimension::deviceModel, "deviceModel"},
    {Dimension::graphicsDeviceName, "graphicsDeviceName"},
    {Dimension::graphicsMemorySize, "graphicsMemorySize"},
    {Dimension::operatingSystem, "operatingSystem"},
    {Dimension::processorType, "processorType"},
    {Dimension::supportsGyroscope, "supportsGyroscope"},
    {Dimension::supportsAccelerometer, "supportsAccelerometer"},
    {Dimension::graphicsDeviceType, "graphicsDeviceType"},
    {Dimension::playTime, "playTime"},
    {Dimension::lastLevel, "lastLevel"},
    {Dimension::numSeeds, "numSeeds"},
};

}  // namespace

void SinglePlayerGoogleAnalytics::InitAnalytics() {
  if (!AnalyticsEnabled() || IsDevDevice()) return;
  GoogleTrackingID.clear();
  _eventSender = sceneObject()->GetComponent<engine::AnalyticsEventSender>();
  ReadClientIdentity();
  sessionStarted = true;
  bStartAnalytics = true;
}

void SinglePlayerGoogleAnalytics::TrackEventType(AnalyticsEventType typeEvent, const std::string& valueS,
                                                 const std::string& extraCategory) {
  if (!AnalyticsStarted() || !sessionStarted) return;
  try {
    const auto event = SdkEvent(typeEvent, valueS, extraCategory);
    if (!event) return;
    const auto& [name, parameter, value] = *event;
    engine::Debug::Log("EVENT: " + name + "  " + parameter + "  " + value);
    if (engine::AnalyticsEventSender* sender = _eventSender.get(); sender && sender->IsInitialized())
      sender->LogEvent(name, parameter, value);
  } catch (const std::exception& failure) {
    HDebug::LogError("Error TET");
    HDebug::LogError(failure.what());
  }
}

std::optional<std::string> SinglePlayerGoogleAnalytics::GetCustomAnalyticsDimensionSinglePlayer(
    CustomGoogleAnalyticsDimensionSinglePlayer cgad) {
  switch (cgad) {
    case Dimension::numSeeds: {
      const GameProgressionBlorinsWorld* progression = GameProgressionBlorinsWorld::Get();
      return progression ? std::to_string(progression->GetNumTotalSeeds()) : std::string("0");
    }
    case Dimension::lastLevel: {
      const GameProgressionBlorinsWorld* progression = GameProgressionBlorinsWorld::Get();
      return progression ? progression->GetLastLevelUnlocked() : std::string("none");
    }
    case Dimension::playTime:
      HDebug::LogError("CustomGoogleAnalyticsDimensionSinglePlayer.playTime not implemented!");
      return std::nullopt;
    default:
      return GetCustomAnalyticsDimension(static_cast<CustomGoogleAnalyticsDimension>(cgad));
  }
}

void SinglePlayerGoogleAnalytics::TrackCustomDismensionsNow() {
  for (const auto& [dimension, name] : kUserProperties) {
    if (!AnalyticsStarted()) continue;
    try {
      const std::optional<std::string> text = GetCustomAnalyticsDimensionSinglePlayer(dimension);
      if (!text) throw std::invalid_argument(std::string("no value for the user property ") + name);
      const std::string value = DeviceInfo::WithoutSpaces(*text);
      if (engine::AnalyticsEventSender* sender = _eventSender.get(); sender && sender->IsInitialized())
        sender->SetUserProperty(name, value);
    } catch (const std::exception& failure) {
      HDebug::LogError("Error TCD");
      HDebug::LogError(failure.what());
    }
  }
}

ENGINE_REGISTER(SinglePlayerGoogleAnalytics)

}  // namespace Tolvan::Blorins::BlorinsWorld
