#pragma once
#include "tests/support/TempFolder.h"
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/EnvironmentGuard.h"
#include "tests/framework/web/LoopbackServer.h"
#include "engine/core/Core.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/Network.h"
#include "engine/platform/SystemInfo.h"
#include "framework/platform/SettingsFile.h"
#include "framework/web/WebSettings.h"

namespace webtest {

// Every setting of the web clients, so that the machine's environment does not reach a test.
inline const std::vector<Tolvan::WebSetting>& AllSettings() {
  using S = Tolvan::WebSettings;
  static const std::vector<Tolvan::WebSetting> all = {
      S::kAnalyticsTrackingId,  S::kAnalyticsHost,        S::kDeveloperDevices,      S::kNewsletterApiKey,
      S::kNewsletterListId,     S::kNewsletterHostPattern, S::kFormActionUrl,        S::kFormEntryName,
      S::kFormEntryDeviceModel, S::kFormEntryGameCenterId, S::kFormEntryIsUnderAge,  S::kFormEntryDeviceId,
      S::kLogFormActionUrl,     S::kLogFormEntryLog,       S::kCertificateAuthorityFile, S::kTimeoutSeconds};
  return all;
}

// A data folder of its own with a settings file that trusts the test's certificate, a loopback
// HTTPS server with that certificate, and the log of the test.
class WebTest : public ::testing::Test {
 protected:
  WebTest() : folder_(MakeFolder()) {
    for (const Tolvan::WebSetting& setting : AllSettings()) {
      guards_.push_back(std::make_unique<EnvironmentGuard>(setting.environmentVariable));
      ::unsetenv(setting.environmentVariable);
    }
    engine::DataFolder::Set(folder_);
    engine_.persistentDataPath = folder_.string();
    certificate_ = TestCertificate::Make(folder_, "trusted", {"us7.localhost"});
    settings_[Tolvan::WebSettings::kCertificateAuthorityFile.key] = certificate_.certificateFile.string();
    settings_[Tolvan::WebSettings::kTimeoutSeconds.key] = "20";
    WriteSettings();
  }
  ~WebTest() override {
    engine::DataFolder::Clear();
    engine::SystemInfo::Reset();
    engine::GameServices::Reset();
    engine::Network::SetReachability(std::nullopt);
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  void WriteSettings() {
    Tolvan::Platform::SettingsFile file(Tolvan::Platform::SettingsFile::DefaultFile());
    for (const auto& [key, value] : settings_) file.SetString(key, value);
    std::string error;
    ASSERT_TRUE(file.Save(error)) << error;
  }
  void RemoveSetting(const Tolvan::WebSetting& setting) {
    settings_.erase(setting.key);
    std::filesystem::remove(Tolvan::Platform::SettingsFile::DefaultFile());
    WriteSettings();
  }

  LoopbackServer& Server() {
    if (!server_) server_ = std::make_unique<LoopbackServer>(certificate_);
    return *server_;
  }

  // Steps frames until the condition holds, for at most 20 s of wall time; answers whether it held.
  bool StepUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      engine_.Step();
      ++frames_;
    }
    return true;
  }

  // No log line holds any of the texts.
  void ExpectNotLogged(const std::vector<std::string>& secrets) const {
    for (const engine::LogLine& line : log_.lines())
      for (const std::string& secret : secrets)
        EXPECT_EQ(line.text.find(secret), std::string::npos) << "logged: " << line.text;
  }

  static std::filesystem::path MakeFolder() {
    return testsupport::NewTempFolder("blorins-web");
  }

  std::vector<std::unique_ptr<EnvironmentGuard>> guards_;
  engine::Engine engine_;
  engine::LogCapture log_;
  std::filesystem::path folder_;
  TestCertificate certificate_;
  std::map<std::string, std::string> settings_;
  std::unique_ptr<LoopbackServer> server_;
  long frames_ = 0;
};

// Splits a URL-encoded form body into its decoded fields, in order.
std::vector<std::pair<std::string, std::string>> DecodeForm(const std::string& body);

}  // namespace webtest
