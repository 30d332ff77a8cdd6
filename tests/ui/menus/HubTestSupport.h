#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <vector>
#include <memory>
#include <stdexcept>
#include <string>

#include "MenuDriver.h"
#include "engine/platform/AnalyticsEventSender.h"
#include "framework/services/MainSystem.h"
#include "framework/web/SimpleGoogleAnalytics.h"
#include "engine/core/Core.h"
#include "engine/core/Random.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/ShareSheet.h"
#include "framework/platform/NativePluginHost.h"
#include "progress/SavePassPhrase.h"

namespace hubtest {

namespace native = Tolvan::Platform::Android::NativeFeatures;

// The phone's side as a test scripts it: the plug-in opens, the camera permission is granted or
// not, and the device settings can be opened or not. The system's permission dialog is the
// desktop stand-in's; the device settings take the app's focus until the test gives it back.
class PermissionHost : public native::DesktopPluginHost {
 public:
  void OpenClass(const std::string& className) override { calls.push_back("open " + className); }
  void CallStatic(const std::string& className, const std::string& method, const std::vector<std::int64_t>& args) override {
    native::DesktopPluginHost::CallStatic(className, method, args);
    if (method == "OpenDeviceSettings") engine::Application::ReportFocus(false);
  }
  bool CallStaticBool(const std::string& className, const std::string& method) override {
    native::DesktopPluginHost::CallStaticBool(className, method);
    return settingsOpen;
  }
  int CallStaticInt(const std::string& className, const std::string& method) override {
    native::DesktopPluginHost::CallStaticInt(className, method);
    if (method == failingQuery) throw std::runtime_error("camera service gone");
    return method == "GetFrontFacingCameraOrientation" ? cameraOrientation : naturalOrientation;
  }
  bool HasUserAuthorizedPermission(const std::string& permission) override {
    const bool answered = native::DesktopPluginHost::HasUserAuthorizedPermission(permission);
    return granted || answered;
  }
  void RequestUserPermission(const std::string& permission) override {
    if (grantOnRequest) AnswerRequests(permission, true);
    native::DesktopPluginHost::RequestUserPermission(permission);
  }
  int Count(const std::string& call) const { return int(std::count(calls.begin(), calls.end(), call)); }

  bool granted = false;
  bool grantOnRequest = false;
  bool settingsOpen = false;
  int cameraOrientation = 0;
  int naturalOrientation = 0;
  std::string failingQuery;
};

// A data folder of the test's own, the permission host above and the menu driver.
class HubTest : public ::testing::Test, public menutest::MenuDriver {
 protected:
  static constexpr const char* kPass = "hub-test";

  HubTest() {
    // The new game's creature is drawn at random, and some props may not be worn with some faces:
    // every test starts from the same draws, whatever ran before it in the process.
    engine::Random::SetState({123456789u, 362436069u, 521288629u, 88675123u});
    Attach(engine_, folder_);
    ::setenv(Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable, kPass, 1);
    engine::DataFolder::Set(folder_);
    engine_.persistentDataPath = folder_.string();
    engine::GameServices::Reset();
    engine::ShareSheet::Reset();
    engine::TemporaryCache::Clear();
    native::NativePluginHost::Install(host_);
  }
  ~HubTest() override {
    native::NativePluginHost::Install(nullptr);
    engine::ShareSheet::Reset();
    engine::TemporaryCache::Clear();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  static std::filesystem::path MakeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "blorins-hub-XXXXXX").string();
    return ::mkdtemp(pattern.data());
  }

  // The analytics events the game's client handed to the mobile analytics SDK's stand-in.
  static std::vector<engine::AnalyticsEventSender::SentEvent> Events() {
    auto* analytics = Tolvan::MainSystem::simpleGoogleAnalytics();
    auto* sender = analytics ? analytics->GetComponent<engine::AnalyticsEventSender>() : nullptr;
    return sender ? sender->events() : std::vector<engine::AnalyticsEventSender::SentEvent>{};
  }
  static int Count(const engine::AnalyticsEventSender::SentEvent& event) {
    const auto events = Events();
    return int(std::count(events.begin(), events.end(), event));
  }

  std::filesystem::path folder_ = MakeFolder();
  engine::Engine engine_;
  std::shared_ptr<PermissionHost> host_ = std::make_shared<PermissionHost>();
};

}  // namespace hubtest
