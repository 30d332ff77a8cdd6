/*
 * Checks the desktop and dummy platform managers behind their shared interfaces for saves,
 * trophies and network features. The managers are singletons reached through Get, and the tests
 * compare what they return, log and leave on disk. The dummies are expected to accept calls and
 * change nothing, so many checks look for something absent: no save file, no initialised handler,
 * no started network. The SaveTest fixture supplies the engine, the log capture and the save
 * file's path.
 */
#include <gtest/gtest.h>
#include <arpa/inet.h>

#include <exception>
#include <stdexcept>
#include <string>

#include "tests/progress/SaveTest.h"
#include "framework/platform/DesktopPlatformManager.h"
#include "framework/platform/DesktopSaveManager.h"
#include "framework/platform/DesktopTrophyManager.h"
#include "framework/platform/DummyPlatformManagerBlorinsWorld.h"
#include "framework/platform/DummyPlatformManagerSinglePlayer.h"
#include "framework/platform/DummySaveManager.h"
#include "framework/platform/DummyTrophyManager.h"

namespace save_test {
namespace {

using namespace Tolvan::Platform;
using Desktop::DesktopPlatformManager;
using Desktop::DesktopSaveManager;
using Desktop::DesktopTrophyManager;
using Dummy::DummyPlatformManagerBlorinsWorld;
using Dummy::DummySaveManager;
using Dummy::DummyTrophyManager;

class PlatformManagers : public SaveTest {};

// Counts plug-in failures it is told of.
class PluginWatcher : public engine::Behaviour {
  ENGINE_TYPE(PluginWatcher, engine::Behaviour)
  int failures = 0;
  void OnFailure(const std::exception&) { ++failures; }
};

TEST_F(PlatformManagers, SingletonsAreNamedAfterTheirTypes) {
  LoadFirstScene();
  // Asks for the nested features and the trophy manager through their owner before their own Get
  // is used below.
  DummyPlatformManagerBlorinsWorld::Get()->AccessPoint();
  DummyPlatformManagerBlorinsWorld::Get()->TrophyManager();
  DesktopTrophyManager::Get();
  EXPECT_EQ(DesktopSaveManager::Get()->sceneObject()->name(), "(singleton) DesktopSaveManager");
  EXPECT_EQ(DesktopPlatformManager::Get()->sceneObject()->name(), "(singleton) DesktopPlatformManager");
  EXPECT_EQ(DummyPlatformManagerBlorinsWorld::Get()->sceneObject()->name(),
            "(singleton) DummyPlatformManagerBlorinsWorld");
  EXPECT_EQ(DummyPlatformManagerBlorinsWorld::DummyDesktopFeatures::Get()->sceneObject()->name(),
            "(singleton) DummyDesktopFeatures");
  EXPECT_EQ(DummyTrophyManager::Get()->sceneObject()->name(), "(singleton) DummyTrophyManager");
  EXPECT_EQ(DesktopTrophyManager::Get()->sceneObject()->name(), "(singleton) DesktopTrophyManager");
}

TEST_F(PlatformManagers, TheFrontUpdatesItsNativeManagerEveryFrame) {
  LoadFirstScene();
  engine_.RunFrames(3);
  // The dummy manager's update reaches its save manager, which then exists.
  EXPECT_NE(DummySaveManager::Get(), nullptr);
  // The update runs on every frame, so even one message from it would flood the log.
  EXPECT_EQ(log_.lines().size(), 0u) << log_.Text();
}

TEST_F(PlatformManagers, PluginErrorHandlersAreKeptAndNeverRaised) {
  auto* watcher = engine::SceneObject::Create("Watcher")->AddComponent<PluginWatcher>();
  // Both managers are cast to the interface because the elements of a braced list in a range loop
  // must share one type.
  for (IPlatformManager* manager : {static_cast<IPlatformManager*>(DesktopPlatformManager::Get()),
                                    static_cast<IPlatformManager*>(DummyPlatformManagerBlorinsWorld::Get())}) {
    manager->OnPluginError().Add(watcher, &PluginWatcher::OnFailure);
    EXPECT_EQ(manager->OnPluginError().Count(), 1);
    // Removal needs the same object and method that were added; together they identify the
    // handler, and the count falls back to 0.
    manager->OnPluginError().Remove(watcher, &PluginWatcher::OnFailure);
    EXPECT_EQ(manager->OnPluginError().Count(), 0);
  }
  engine_.RunFrames(2);
  EXPECT_EQ(watcher->failures, 0);
}

TEST_F(PlatformManagers, TheDummyManagerDoesNothingWithTheSaveFile) {
  LoadFirstScene(Order::FrontOnly);
  DummyPlatformManagerBlorinsWorld* dummy = DummyPlatformManagerBlorinsWorld::Get();
  auto* handler = engine::SceneObject::Create("Handler")->AddComponent<SaveHandler>();
  // The request is accepted but the handler is not initialised, neither through the platform
  // manager here nor through its save manager below. Code using the dummy must not wait for that
  // to happen.
  dummy->InitSaveHandler<Record>(handler);
  EXPECT_FALSE(handler->initialized());
  ISaveManager* saveManager = dummy->SaveManager();
  // The save manager is known here only by its interface, so it is cast back to its class before
  // the two pointers are compared.
  EXPECT_EQ(dynamic_cast<DummySaveManager*>(saveManager), DummySaveManager::Get());
  saveManager->InitHandler<Record>(handler);
  saveManager->LoadData<Record>();
  saveManager->AutoSave(false);
  saveManager->DeleteSaveGame();
  saveManager->Update();
  EXPECT_FALSE(handler->initialized());
  // Loading, saving, deleting and updating have all been called by now, and none of them may have
  // created the file.
  EXPECT_FALSE(std::filesystem::exists(SaveFile()));
  EXPECT_FALSE(dummy->Busy());
}

TEST_F(PlatformManagers, TheDummyNetworkFeaturesStartNothing) {
  DummyPlatformManagerBlorinsWorld* dummy = DummyPlatformManagerBlorinsWorld::Get();
  IAccessPoint* accessPoint = dummy->AccessPoint();
  IHostDiscovery* discovery = dummy->HostDiscoveryServer();
  INetworking* networking = dummy->Networking();
  ASSERT_NE(accessPoint, nullptr);
  // One object serves all three interfaces. Pointers to different base classes of the same object
  // can hold different addresses and have unrelated types, so each is first cast to
  // engine::Object.
  EXPECT_EQ(dynamic_cast<engine::Object*>(accessPoint), dynamic_cast<engine::Object*>(discovery));
  EXPECT_EQ(dynamic_cast<engine::Object*>(accessPoint), dynamic_cast<engine::Object*>(networking));
  EXPECT_FALSE(accessPoint->IsStarted());
  EXPECT_FALSE(accessPoint->IsBusy());
  EXPECT_FALSE(accessPoint->StartAP());
  EXPECT_FALSE(accessPoint->StopAP());
  // A refusal is reported by returning false, for hiding as well as for showing, and it leaves the
  // access point unstarted.
  EXPECT_FALSE(discovery->SetVisible(7777, {1, 2, 3}));
  EXPECT_FALSE(discovery->SetHidden());
  EXPECT_FALSE(accessPoint->IsStarted());
  const Desktop::APDetails details = accessPoint->Details();
  EXPECT_TRUE(details.SSID.empty() && details.BSSID.empty() && details.password.empty() && details.ip.empty() &&
              details.netMask.empty());
  // The numeric fields are checked too, so the details come back as cleared values and not as
  // whatever was in memory.
  EXPECT_EQ(details.channel, 0u);
  EXPECT_EQ(details.dhcpEnabled, 0u);
  EXPECT_EQ(details.security, Desktop::SecurityType::NOAUTH);
}

TEST_F(PlatformManagers, TheDummyNetworkIsAWiredLocalOne) {
  const Desktop::NetworkStatus status = DummyPlatformManagerBlorinsWorld::Get()->Networking()->GetCurrentNetworkInfo();
  EXPECT_TRUE(status.isValid);
  EXPECT_TRUE(status.isConnected);
  EXPECT_FALSE(status.isWireless);
  EXPECT_TRUE(status.SSID.empty());
  EXPECT_EQ(status.subnetMask, "255.255.255.0");
  EXPECT_EQ(status.gateway, "192.168.0.1");
  // Sixteen bytes, enough for an address of either family. The address text is checked only for
  // its form, as IPv4 or IPv6, since its value is not fixed here; inet_pton returns 1 when the
  // text can be parsed.
  in6_addr address{};
  EXPECT_TRUE(::inet_pton(AF_INET, status.ipAddress.c_str(), &address) == 1 ||
              ::inet_pton(AF_INET6, status.ipAddress.c_str(), &address) == 1)
      << status.ipAddress;
}

struct TrophyCase {
  const char* name;
  // A function and not a manager, because test parameters are built before any fixture has run.
  // The singleton is fetched inside the test, when the engine is there.
  ITrophyManager* (*get)();
  bool awarded;
};

// SaveTest is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class Trophies : public SaveTest, public ::testing::WithParamInterface<TrophyCase> {};

TEST_P(Trophies, UnlockingLogsAndAwardsAreFixed) {
  ITrophyManager* trophies = GetParam().get();
  trophies->UnlockTrophy(42);
  // Stops the test here if there is no line, since the next checks read the first one by index.
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_EQ(log_.lines()[0].text, "[INFO] [TROPHIES]: Unlocking Trophy 42 ...");
  EXPECT_EQ(log_.lines()[0].level, engine::LogLevel::Info);
  EXPECT_EQ(trophies->IsTrophyAwarded(42), GetParam().awarded);
  // Trophy 7 was never unlocked, yet it gets the same answer as 42. The desktop manager calls both
  // awarded and the dummy neither, so unlocking has no effect on the answer.
  EXPECT_EQ(trophies->IsTrophyAwarded(7), GetParam().awarded);
}

// The casts inside the lambdas are needed: a lambda converts to a function pointer only if its
// return type matches exactly, and without them it would return the concrete manager type. The
// last argument names the tests after the case, not by index.
INSTANTIATE_TEST_SUITE_P(
    Managers, Trophies,
    ::testing::Values(TrophyCase{"Desktop", [] { return static_cast<ITrophyManager*>(DesktopTrophyManager::Get()); },
                                 true},
                      TrophyCase{"Dummy", [] { return static_cast<ITrophyManager*>(DummyTrophyManager::Get()); },
                                 false}),
    [](const ::testing::TestParamInfo<TrophyCase>& info) { return std::string(info.param.name); });

TEST_F(PlatformManagers, TrophyManagersAreNeverBusy) {
  EXPECT_FALSE(DesktopTrophyManager::Get()->IsBusy());
  EXPECT_FALSE(DummyTrophyManager::Get()->IsBusy());
}

}  // namespace
}  // namespace save_test

namespace save_test {
namespace {

// A save handler that is no engine object, so nothing can hold it safely.
class PlainHandler : public Tolvan::Platform::ISaveHandler {
 public:
  // Counts the calls to Init; it has to stay at 0 for a handler that is turned away.
  int inits = 0;
  void Init(Tolvan::Platform::SaveRecordKind) override { ++inits; }
  std::vector<std::uint8_t> GetDataToSave(std::int64_t& length) override {
    length = 0;
    return {};
  }
  bool LoadRetrievedData(Tolvan::Platform::SaveRecordKind, std::span<const std::uint8_t>) override { return true; }
};

TEST_F(PlatformManagers, AHandlerThatIsNoComponentIsRefused) {
  PlainHandler plain;
  auto* saveManager = Tolvan::Platform::Desktop::DesktopSaveManager::Get();
  saveManager->InitHandler<Record>(&plain);
  // Refusal shows in three ways: Init is not called, nothing is bound, and a single error is
  // logged.
  EXPECT_EQ(plain.inits, 0);
  EXPECT_FALSE(saveManager->bound());
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_EQ(log_.lines()[0].level, engine::LogLevel::Error);
  // With no handler bound there is nothing to ask for data, so the save request must leave no file
  // behind.
  saveManager->AutoSave(false);
  EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

TEST_F(PlatformManagers, TheSinglePlayerDummyServesAsTheDummyManager) {
  auto* singlePlayer =
      engine::SceneObject::Create("Dummy")->AddComponent<Tolvan::Platform::Dummy::DummyPlatformManagerSinglePlayer>();
  // The lookup by the base type returns the derived component that already exists and does not
  // create another, so callers that know only the base manager get this one.
  EXPECT_EQ(Tolvan::Platform::Dummy::DummyPlatformManagerBlorinsWorld::Get(), singlePlayer);
  EXPECT_FALSE(singlePlayer->Busy());
}

}  // namespace
}  // namespace save_test
