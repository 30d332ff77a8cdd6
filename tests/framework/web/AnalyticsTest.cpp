/*
 * Checks what two analytics clients report, using a local server that records web hits and an
 * event sender that records SDK events. The base fixture fixes the device data and writes the
 * settings, and a client is then made on an inactive object that wakes once it is set up. The
 * plain client posts form bodies, which tests read one at a time through NextHit, beginning with
 * the session's pageview. The game's client turns the same event types into SDK events and log
 * lines, and posts nothing to the server.
 */
#include <gtest/gtest.h>

#include <optional>

#include "tests/framework/web/WebTestSupport.h"
#include "engine/data/SceneFiles.h"
#include "engine/platform/AnalyticsEventSender.h"
#include "engine/platform/Preferences.h"
#include "framework/core/Layers.h"
#include "framework/services/MainSystem.h"
#include "framework/web/SimpleGoogleAnalytics.h"
#include "progress/SavePassPhrase.h"
#include "progress/SinglePlayerGoogleAnalytics.h"

namespace webtest {
namespace {

using Type = AnalyticsEventType;
using Fields = std::vector<std::pair<std::string, std::string>>;
using Tolvan::Blorins::BlorinsWorld::SinglePlayerGoogleAnalytics;

// Also searched for in the log by some tests, which expect it not to be written there.
constexpr const char* kTrackingId = "UA-123456789-1";
constexpr const char* kDeviceId = "5ec12e7d5ec12e7d5ec12e7d5ec12e7d";

// Several values hold spaces and one a slash, so the expected fields show how such characters are
// changed on the way out.
engine::DeviceInfo TestDevice() {
  engine::DeviceInfo device;
  device.deviceUniqueIdentifier = kDeviceId;
  device.deviceModel = "Test Phone 3";
  device.graphicsDeviceName = "Mali G76 MP10";
  device.graphicsMemorySize = 2048;
  device.operatingSystem = "Android OS 11 / API-30";
  device.processorType = "ARM64 FP ASIMD";
  device.supportsGyroscope = false;
  device.graphicsDeviceType = "Vulkan";
  return device;
}

// The keys every hit of the test device starts with.
Fields BaseFields(const std::string& clientId = kDeviceId) {
  // The client id appears twice, as cid and as cd1. Spaces in device values turn into underscores,
  // so "Test Phone 3" becomes "Test_Phone_3", while the slash in the system name stays. Field
  // order counts, because the tests compare whole vectors.
  return {{"v", "1"},
          {"tid", kTrackingId},
          {"cid", clientId},
          {"an", "RAVORID_URADI_DOVUDUZ"},
          {"aid", "com.tolvan.blorins"},
          {"av", "1.0"},
          {"ds", "Android"},
          {"sr", "1280x720"},
          {"ul", "English"},
          {"hn", "Handheld"},
          {"cd1", clientId},
          {"cd2", "Test_Phone_3"},
          {"cd3", "Mali_G76_MP10"},
          {"cd4", "2048"},
          {"cd5", "Android_OS_11_/_API-30"},
          {"cd6", "ARM64_FP_ASIMD"},
          {"cd7", "False"},
          {"cd8", "True"},
          {"cd9", "Vulkan"}};
}

// Takes the fields by value, so the caller's list is left as it was.
Fields With(Fields fields, const Fields& tail) {
  fields.insert(fields.end(), tail.begin(), tail.end());
  return fields;
}

class AnalyticsTest : public WebTest {
 protected:
  AnalyticsTest() {
    engine::SystemInfo::Set(TestDevice());
    // Both settings are needed for the plain client to start. They are written here, before a
    // client exists, and a test that changes them has to write them again before it makes its
    // client.
    settings_[Tolvan::WebSettings::kAnalyticsTrackingId.key] = kTrackingId;
    settings_[Tolvan::WebSettings::kAnalyticsHost.key] = Server().Address();
    WriteSettings();
  }

  // A client on an object that wakes once the fields are set.
  SimpleGoogleAnalytics* MakeClient(const std::function<void(SimpleGoogleAnalytics&)>& setUp = {}) {
    auto* object = engine::SceneObject::Create("Analytics");
    // Waking starts the client and its session, so fields such as AnonymizeIP have to be set while
    // the object is still inactive.
    object->SetActive(false);
    auto* client = object->AddComponent<SimpleGoogleAnalytics>();
    if (setUp) setUp(*client);
    object->SetActive(true);
    return client;
  }

  // The next hit the server receives, decoded.
  std::optional<ReceivedRequest> NextHit() {
    // Waits for one hit more than were handed out so far. After the first hit seen_ is 1, so the
    // wait is for a count of 2 and the hit at index 1 is returned. If the wait gives up, the
    // result is empty and seen_ stays put, so nothing is skipped.
    const size_t wanted = seen_ + 1;
    if (!StepUntil([&] { return Server().ReceivedCount() >= wanted; })) return std::nullopt;
    return Server().Received()[seen_++];
  }

  // Number of hits already handed out, and so the index of the next unread one.
  size_t seen_ = 0;
};

TEST_F(AnalyticsTest, TheSessionStartsWithAPageviewOnceTheClientHasStarted) {
  SimpleGoogleAnalytics* client = MakeClient();
  // Already true when MakeClient returns, with no frame run in between; only the arrival of the
  // hit needs stepping.
  EXPECT_TRUE(client->AnalyticsStarted());
  EXPECT_TRUE(client->sessionStarted);
  const auto hit = NextHit();
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->path, "/collect");
  EXPECT_EQ(hit->Header("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(DecodeForm(hit->body), With(BaseFields(), {{"t", "pageview"}, {"sc", "start"}, {"dp", "start"}}));
  EXPECT_TRUE(log_.Contains("Initializing Analytics-> AppName: RAVORID_URADI_DOVUDUZ"));
}

TEST_F(AnalyticsTest, TheHitBodiesOfTheEventTable) {
  SimpleGoogleAnalytics* client = MakeClient();
  // Takes the session's pageview off the queue, or the first case would be compared with it.
  ASSERT_TRUE(NextHit());
  struct Case {
    Type type;
    std::string value, extra;
    std::optional<Fields> tail;  // none: no hit
  };
  // Value and extra do not reach all hits. The level events append extra to the category, so
  // "Light_4" gives "FinishLevel_Light_4", but the generic win and lose drop it. Hotspot and
  // connection events carry a fixed label and ignore the value, and a trophy's "5" becomes
  // "Trophy_5". The last three types post nothing.
  const std::vector<Case> cases = {
      {Type::PlayWorldHotspot, "h1", "", Fields{{"ec", "StartGame"}, {"ea", "Hotspot"}, {"el", "h1"}}},
      {Type::PlayWorldNPlayers, "2", "", Fields{{"ec", "StartGame"}, {"ea", "PlayersSelected"}, {"el", "2"}}},
      {Type::PlayWorldBlorinSelected, "b", "", Fields{{"ec", "StartGame"}, {"ea", "BlorinSelected"}, {"el", "b"}}},
      {Type::PlayWorldPropsSelected, "p", "", Fields{{"ec", "StartGame"}, {"ea", "PropSelected"}, {"el", "p"}}},
      {Type::FinishLevelTime, "15.5", "Light_4", Fields{{"ec", "FinishLevel_Light_4"}, {"ea", "TimeFinish"}, {"el", "15.5"}}},
      {Type::FinishLevelSavedBlorins, "7", "Move_1", Fields{{"ec", "FinishLevel_Move_1"}, {"ea", "SavedBlorins"}, {"el", "7"}}},
      {Type::FinishLevelCatchedSeeds, "3", "Move_1", Fields{{"ec", "FinishLevel_Move_1"}, {"ea", "CollectedSeeds"}, {"el", "3"}}},
      {Type::FinishLevelWin, "1", "Light_4", Fields{{"ec", "FinishLevel_Light_4"}, {"ea", "Win"}, {"el", "1"}}},
      {Type::FinishLevelLose, "0", "Light_4", Fields{{"ec", "FinishLevel_Light_4"}, {"ea", "Lose"}, {"el", "0"}}},
      {Type::FinishLevelWinGeneric, "w", "x", Fields{{"ec", "FinishLevel"}, {"ea", "Win"}, {"el", "w"}}},
      {Type::FinishLevelLoseGeneric, "l", "x", Fields{{"ec", "FinishLevel"}, {"ea", "Lose"}, {"el", "l"}}},
      {Type::StartHotspot, "ignored", "", Fields{{"ec", "Hotspot"}, {"ea", "Enable"}, {"el", "True"}}},
      {Type::FinishHotspot, "ignored", "", Fields{{"ec", "Hotspot"}, {"ea", "Enable"}, {"el", "False"}}},
      {Type::UnlockProp, "hat", "", Fields{{"ec", "NewUnlock"}, {"ea", "Prop"}, {"el", "hat"}}},
      {Type::UnlockTrophy, "5", "", Fields{{"ec", "NewUnlock"}, {"ea", "Trophy"}, {"el", "Trophy_5"}}},
      {Type::UnlockSticker, "s", "", Fields{{"ec", "NewUnlock"}, {"ea", "Sticker"}, {"el", "s"}}},
      {Type::UnlockBlorin, "b", "", Fields{{"ec", "NewUnlock"}, {"ea", "Blorin"}, {"el", "b"}}},
      {Type::VirusEventPass, "Licker", "", Fields{{"ec", "VirusEventPassed"}, {"ea", "Licker"}, {"el", "True"}}},
      {Type::VirusEventFail, "Mole", "", Fields{{"ec", "VirusEventPassed"}, {"ea", "Mole"}, {"el", "False"}}},
      {Type::NewGame, "", "", Fields{{"ec", "NewGame"}, {"ea", "ProgressStarted"}, {"el", "True"}}},
      {Type::GoToBlorinsWorldStore, "", "", Fields{{"ec", "Store"}, {"ea", "OpenBlorinsWorld"}, {"el", "True"}}},
      {Type::Disconnection, "", "", Fields{{"ec", "Connection"}, {"ea", "IsConnected"}, {"el", "False"}}},
      {Type::Connection, "", "", Fields{{"ec", "Connection"}, {"ea", "IsConnected"}, {"el", "True"}}},
      {Type::ScanQR, "", "", Fields{{"ec", "Connection"}, {"ea", "Type"}, {"el", "QR"}}},
      {Type::ConnectedAuto, "", "", Fields{{"ec", "Connection"}, {"ea", "Type"}, {"el", "Discovery"}}},
      {Type::OpenFB, "v", "", std::nullopt},
      {Type::SelfieSend, "v", "", std::nullopt},
      {Type::RankingsClick, "v", "", std::nullopt},
  };
  for (const Case& c : cases) {
    client->TrackEventType(c.type, c.value, c.extra);
    if (c.tail) {
      const auto hit = NextHit();
      ASSERT_TRUE(hit);
      // The hit type is common to all the rows, so it is added here and not repeated in the table.
      Fields tail = {{"t", "event"}};
      tail.insert(tail.end(), c.tail->begin(), c.tail->end());
      EXPECT_EQ(DecodeForm(hit->body), With(BaseFields(), tail)) << static_cast<int>(c.type);
    }
    // A marker after every report shows that the report posted nothing more.
    client->TrackScreen("marker");
    const auto marker = NextHit();
    ASSERT_TRUE(marker);
    // If the report had posted a second hit, that hit would be read here in place of the marker
    // and the comparison would fail.
    EXPECT_EQ(DecodeForm(marker->body).back(), (std::pair<std::string, std::string>{"cd", "marker"}))
        << static_cast<int>(c.type);
  }
}

TEST_F(AnalyticsTest, TheOtherHitKinds) {
  SimpleGoogleAnalytics* client = MakeClient();
  ASSERT_TRUE(NextHit());
  struct Case {
    std::function<void()> send;
    Fields tail;
  };
  // Optional parts are left out, not sent empty: a missing label drops "el" and a value of 0 drops
  // "ev". The fatal flag of an exception is sent as 1 or 0.
  const std::vector<Case> cases = {
      {[&] { client->TrackEvent("Cat", "Act", std::string("Lab"), 5); },
       {{"t", "event"}, {"ec", "Cat"}, {"ea", "Act"}, {"el", "Lab"}, {"ev", "5"}}},
      {[&] { client->TrackEvent("Cat", "Act", std::nullopt, 0); }, {{"t", "event"}, {"ec", "Cat"}, {"ea", "Act"}}},
      {[&] { client->TrackPage("host", "/page", "Title"); },
       {{"t", "pageview"}, {"dh", "host"}, {"dp", "/page"}, {"dt", "Title"}}},
      {[&] { client->TrackSocial("like", "net", "target"); },
       {{"t", "social"}, {"sa", "like"}, {"sn", "net"}, {"st", "target"}}},
      {[&] { client->TrackException("boom", true); }, {{"t", "exception"}, {"exd", "boom"}, {"exf", "1"}}},
      {[&] { client->TrackException("soft", false); }, {{"t", "exception"}, {"exd", "soft"}, {"exf", "0"}}},
      {[&] { client->EcommerceTransaction("T1", "shop", "9.99", "1", "0.5", "EUR"); },
       {{"t", "transaction"}, {"ti", "T1"}, {"ta", "shop"}, {"tr", "9.99"}, {"ts", "1"}, {"tt", "0.5"}, {"cu", "EUR"}}},
      {[&] { client->EcommerceItem("T1", "Hat", "1.5", "2", "H-1", "Props", "EUR"); },
       {{"t", "item"}, {"ti", "T1"}, {"in", "Hat"}, {"ip", "1.5"}, {"iq", "2"}, {"ic", "H-1"}, {"iv", "Props"}, {"cu", "EUR"}}},
  };
  for (const Case& c : cases) {
    c.send();
    const auto hit = NextHit();
    ASSERT_TRUE(hit);
    EXPECT_EQ(DecodeForm(hit->body), With(BaseFields(), c.tail));
  }
}

TEST_F(AnalyticsTest, AnExactBodyWithAnonymisedAddresses) {
  // Adds "aip=1", which sits between the "hn" and "cd1" fields in the body below.
  SimpleGoogleAnalytics* client = MakeClient([](SimpleGoogleAnalytics& c) { c.AnonymizeIP = true; });
  ASSERT_TRUE(NextHit());
  // A space, an ampersand and an equals sign must arrive as "+", "%26" and "%3D"; sent raw, the
  // last two would split the body into wrong fields.
  client->TrackEvent("A b", "c&d", std::string("e=f"), 0);
  const auto hit = NextHit();
  ASSERT_TRUE(hit);
  // Compared as raw text, since decoding would hide how the characters were escaped.
  EXPECT_EQ(hit->body,
            "v=1&tid=UA-123456789-1&cid=5ec12e7d5ec12e7d5ec12e7d5ec12e7d&an=RAVORID_URADI_DOVUDUZ&aid=com.tolvan.blorins"
            "&av=1.0&ds=Android&sr=1280x720&ul=English&hn=Handheld&aip=1&cd1=5ec12e7d5ec12e7d5ec12e7d5ec12e7d"
            "&cd2=Test_Phone_3&cd3=Mali_G76_MP10&cd4=2048&cd5=Android_OS_11_%2F_API-30&cd6=ARM64_FP_ASIMD&cd7=False"
            "&cd8=True&cd9=Vulkan&t=event&ec=A+b&ea=c%26d&el=e%3Df");
}

TEST_F(AnalyticsTest, TheClientIdIsKeptAcrossRuns) {
  MakeClient();
  // A second preferences object reads the file from the test folder, so the id must have reached
  // the disk and not just the client's memory.
  engine::Preferences stored(folder_ / engine::Preferences::kFileName);
  EXPECT_EQ(stored.GetString(SimpleGoogleAnalytics::kClientIdPreference), kDeviceId);
  // A later run on a device that now reports another id keeps the first one.
  engine::DeviceInfo changed = TestDevice();
  changed.deviceUniqueIdentifier = "ffffffffffffffffffffffffffffffff";
  engine::SystemInfo::Set(changed);
  SimpleGoogleAnalytics* later = MakeClient();
  // Two clients were made, so two session pageviews are due.
  ASSERT_TRUE(NextHit() && NextHit());
  EXPECT_EQ(later->clientId, kDeviceId);
  // The custom dimension has to follow the stored id as well, not the id the device reports now.
  EXPECT_EQ(later->GetCustomAnalyticsDimension(CustomGoogleAnalyticsDimension::uniqueID), kDeviceId);
}

TEST_F(AnalyticsTest, WithoutATrackingIdOrHostTheClientIsOffAndSendsNothing) {
  for (const Tolvan::WebSetting* missing : {&Tolvan::WebSettings::kAnalyticsTrackingId, &Tolvan::WebSettings::kAnalyticsHost}) {
    // Restored at the end of the round; otherwise the second round would run with both settings
    // gone and prove nothing about the host alone.
    const auto kept = settings_;
    RemoveSetting(*missing);
    // The count of 1 below is meant for this round only.
    log_.Clear();
    SimpleGoogleAnalytics* client = MakeClient();
    // Calls on a client that is off must be harmless, so three kinds of report are tried and then
    // given frames in which a hit could go out.
    client->TrackEventType(Type::NewGame, "", "");
    client->TrackEvent("a", "b", std::nullopt, 0);
    client->TrackScreen("s");
    engine_.RunFrames(3);
    EXPECT_FALSE(client->AnalyticsStarted());
    EXPECT_EQ(log_.Count("Web analytics are off"), 1) << missing->key;
    EXPECT_TRUE(log_.Contains(std::string("the setting '") + missing->key + "' is missing"));
    settings_ = kept;
    WriteSettings();
  }
  // Covers both rounds, because the server's count is not reset between them.
  EXPECT_EQ(Server().ReceivedCount(), 0u);
  ExpectNotLogged({kTrackingId});
}

TEST_F(AnalyticsTest, ValidationVerdictsAreLoggedWithoutTheEchoedHit) {
  Server().SetResponder([](const ReceivedRequest& request) {
    // Only a body with "ea=Good" is judged valid, so the session's pageview fails and the later
    // event passes.
    const bool valid = request.body.find("ea=Good") != std::string::npos;
    // The answer echoes a hit that contains the tracking id. That gives the log check at the end
    // something to catch if the answer were logged whole.
    return Answer{200, std::string("{\"hitParsingResult\":[{\"valid\":") + (valid ? "true" : "false") +
                           ",\"parserMessage\":[{\"messageType\":\"ERROR\",\"description\":\"bad\"}],"
                           "\"hit\":\"/debug/collect?v=1&tid=UA-123456789-1\"}]}"};
  });
  SimpleGoogleAnalytics* client = MakeClient([](SimpleGoogleAnalytics& c) { c.OnlyValidate = true; });
  const auto start = NextHit();
  ASSERT_TRUE(start);
  EXPECT_EQ(start->path, "/debug/collect");
  // Waits on the log and not on the server, because the verdict is handled only after the answer
  // has come back.
  ASSERT_TRUE(StepUntil([&] { return log_.Contains("SimpleGoogleAnalytics, hit failed"); }));
  client->TrackEvent("Cat", "Good", std::nullopt, 0);
  ASSERT_TRUE(StepUntil([&] { return log_.Contains("SimpleGoogleAnalytics hit ok"); }));
  // The parser's message is still logged; it is the echoed hit that is left out.
  EXPECT_TRUE(log_.Contains("\"description\":\"bad\""));
  ExpectNotLogged({kTrackingId});
}

TEST_F(AnalyticsTest, EverySceneLoadIsAScreenHit) {
  engine::SceneManager::RegisterScene("WebTrackedScene", [](engine::Scene&, std::string&) { return true; });
  SimpleGoogleAnalytics* client = MakeClient();
  // Loading the next scene would otherwise take the client's object away with the old one, and
  // nobody would be left to report the load.
  engine::SceneManager::DontDestroyOnLoad(client->sceneObject());
  // Read before the load, so that the next hit can only be the one for the scene.
  ASSERT_TRUE(NextHit());
  ASSERT_TRUE(engine::SceneManager::LoadScene("WebTrackedScene"));
  const auto hit = NextHit();
  ASSERT_TRUE(hit);
  EXPECT_EQ(DecodeForm(hit->body), With(BaseFields(), {{"t", "screenview"}, {"cd", "WebTrackedScene"}}));
}

// --- the game's client ---

class GameAnalyticsTest : public AnalyticsTest {
 protected:
  SinglePlayerGoogleAnalytics* MakeGameClient(bool sdkInitialised = true) {
    auto* object = engine::SceneObject::Create("Analytics");
    object->SetActive(false);
    // The sender is added before the client and on the same object, and its flag is set before
    // activation, so the client wakes with a sender in its final state.
    sender = object->AddComponent<engine::AnalyticsEventSender>();
    sender->initialized = sdkInitialised;
    auto* client = object->AddComponent<SinglePlayerGoogleAnalytics>();
    object->SetActive(true);
    return client;
  }
  // Null until MakeGameClient has run, so a test has to make its client before it looks at the
  // events.
  engine::AnalyticsEventSender* sender = nullptr;
};

TEST_F(GameAnalyticsTest, TheSdkEventTable) {
  SinglePlayerGoogleAnalytics* client = MakeGameClient();
  using Sent = engine::AnalyticsEventSender::SentEvent;
  struct Case {
    Type type;
    std::string value, extra;
    std::optional<Sent> sent;
  };
  // Here extra goes into the event name, as in "Win_Move_1", and the generic win and lose ignore
  // it. Sending a selfie or an AR picture replaces the value with a fixed word. The set of
  // reported types differs from the web client's: OpenFB is sent here but not there, and
  // PlayWorldHotspot the other way round.
  const std::vector<Case> cases = {
      {Type::FinishLevelTime, "15.5", "Light_4", Sent{"Time_Light_4", "TimeFinish", "15.5"}},
      {Type::FinishLevelSavedBlorins, "7", "Move_1", Sent{"SaveBlorins_Move_1", "SavedBlorins", "7"}},
      {Type::FinishLevelCatchedSeeds, "3", "Move_1", Sent{"Seeds_Move_1", "CollectedSeeds", "3"}},
      {Type::FinishLevelWin, "1", "Move_1", Sent{"Win_Move_1", "Win", "1"}},
      {Type::FinishLevelLose, "0", "Move_1", Sent{"Lose_Move_1", "Lose", "0"}},
      {Type::FinishLevelWinGeneric, "w", "x", Sent{"FinishWin", "Win", "w"}},
      {Type::FinishLevelLoseGeneric, "l", "x", Sent{"FinishLose", "Lose", "l"}},
      {Type::OpenFB, "", "", Sent{"OpenSocialLink", "Facebook", ""}},
      {Type::OpenTW, "", "", Sent{"OpenSocialLink", "Twitter", ""}},
      {Type::OpenIG, "", "", Sent{"OpenSocialLink", "Instagram", ""}},
      {Type::OpenYT, "", "", Sent{"OpenSocialLink", "Youtube", ""}},
      {Type::SignUpFirstProduct, "ok", "", Sent{"SendForm", "FirstProduct", "ok"}},
      {Type::SignUpSecondProduct, "ok", "", Sent{"SendForm", "SecondProduct", "ok"}},
      {Type::CustomBlorinClick, "", "", Sent{"CustomBlorin", "Blorin", ""}},
      {Type::PropsClick, "", "", Sent{"CustomBlorin", "Props", ""}},
      {Type::DanceClick, "d", "", Sent{"CustomBlorin", "Dance", "d"}},
      {Type::SelfieClick, "s", "", Sent{"CustomBlorin", "Selfie", "s"}},
      {Type::SelfieSend, "whatever", "", Sent{"CustomBlorin", "Share", "Selfie"}},
      {Type::ARClick, "a", "", Sent{"CustomBlorin", "AR", "a"}},
      {Type::ARSend, "whatever", "", Sent{"CustomBlorin", "Share", "AR"}},
      {Type::RankingsClick, "", "", Sent{"OpenFeature", "Rankings", ""}},
      {Type::PlayWorldHotspot, "v", "", std::nullopt},
      {Type::PlayWorldPropsSelected, "v", "", std::nullopt},
      {Type::StartHotspot, "v", "", std::nullopt},
      {Type::UnlockTrophy, "5", "", std::nullopt},
      {Type::ConnectedAuto, "v", "", std::nullopt},
  };
  for (const Case& c : cases) {
    // Events and log lines pile up over the whole loop, so a case is judged by the change from
    // these counts.
    const size_t before = sender->events().size();
    const int lines = log_.Count("EVENT: ");
    client->TrackEventType(c.type, c.value, c.extra);
    if (!c.sent) {
      EXPECT_EQ(sender->events().size(), before) << static_cast<int>(c.type);
      // A type without an SDK event must not leave a log line either.
      EXPECT_EQ(log_.Count("EVENT: "), lines) << static_cast<int>(c.type);
      continue;
    }
    ASSERT_EQ(sender->events().size(), before + 1) << static_cast<int>(c.type);
    EXPECT_EQ(sender->events().back(), *c.sent);
    // The three parts are joined by two spaces, and the line is written even for an empty value.
    EXPECT_TRUE(log_.Contains("EVENT: " + c.sent->name + "  " + c.sent->parameter + "  " + c.sent->value));
  }
  // The game's client sends no web hit, whatever the settings hold.
  engine_.RunFrames(3);
  EXPECT_EQ(Server().ReceivedCount(), 0u);
  // Stays empty although the fixture wrote a tracking id and a host into the settings.
  EXPECT_EQ(client->GoogleTrackingID, "");
}

TEST_F(GameAnalyticsTest, AnSdkNotYetInitialisedGetsTheLineButNoEvent) {
  SinglePlayerGoogleAnalytics* client = MakeGameClient(false);
  // The log line does not depend on the SDK being ready, but the event does, and it is not queued
  // in the sender.
  client->TrackEventType(Type::FinishLevelWinGeneric, "1", "");
  EXPECT_TRUE(log_.Contains("EVENT: FinishWin  Win  1"));
  EXPECT_TRUE(sender->events().empty());
}

TEST_F(GameAnalyticsTest, AFailingSdkCallIsLoggedAsTwoErrorLines) {
  SinglePlayerGoogleAnalytics* client = MakeGameClient();
  // Makes the sender refuse the event. The test also relies on the failure staying inside the
  // client, since an escaping exception would fail it.
  sender->failing = true;
  client->TrackEventType(Type::SelfieClick, "", "");
  EXPECT_TRUE(log_.Contains("Error TET"));
  EXPECT_TRUE(log_.Contains("the analytics SDK refused the event CustomBlorin"));
}

TEST_F(GameAnalyticsTest, ADeveloperDeviceReportsNothing) {
  // The list is split at commas and blanks around an entry do not count, so the id still matches
  // with a space on both sides. It has to be written before the client wakes.
  settings_[Tolvan::WebSettings::kDeveloperDevices.key] = std::string("0123, ") + kDeviceId + " ,4567";
  WriteSettings();
  SinglePlayerGoogleAnalytics* client = MakeGameClient();
  EXPECT_TRUE(client->IsDevDevice());
  EXPECT_FALSE(client->AnalyticsStarted());
  // A developer device gets neither the event nor its log line, unlike an SDK that is not ready,
  // where the line still appears.
  client->TrackEventType(Type::FinishLevelWinGeneric, "1", "");
  EXPECT_TRUE(sender->events().empty());
  EXPECT_FALSE(log_.Contains("EVENT: "));
}

TEST_F(GameAnalyticsTest, UserPropertiesWithPlayTimeFailingAlone) {
  SinglePlayerGoogleAnalytics* client = MakeGameClient();
  client->TrackCustomDismensionsNow();
  using Property = engine::AnalyticsEventSender::UserProperty;
  // The device values have the same form as the cd fields of the web hits, with underscores for
  // spaces. The last two show what is reported when no level or seeds are known.
  EXPECT_EQ(sender->userProperties(), (std::vector<Property>{{"uniqueID", kDeviceId},
                                                              {"deviceModel", "Test_Phone_3"},
                                                              {"graphicsDeviceName", "Mali_G76_MP10"},
                                                              {"graphicsMemorySize", "2048"},
                                                              {"operatingSystem", "Android_OS_11_/_API-30"},
                                                              {"processorType", "ARM64_FP_ASIMD"},
                                                              {"supportsGyroscope", "False"},
                                                              {"supportsAccelerometer", "True"},
                                                              {"graphicsDeviceType", "Vulkan"},
                                                              {"lastLevel", "none"},
                                                              {"numSeeds", "0"}}));
  // The play time has no value to give and ends in a single error, while the eleven other
  // properties are still set.
  EXPECT_TRUE(log_.Contains("CustomGoogleAnalyticsDimensionSinglePlayer.playTime not implemented!"));
  EXPECT_EQ(log_.Count("Error TCD"), 1);
}

TEST_F(GameAnalyticsTest, TheBootSceneCarriesTheGamesClient) {
  EnvironmentGuard passPhrase(Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable);
  ::setenv(Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable, "web-test", 1);
  // Scene files and physics layers are put in place first, because the scene is loaded by name
  // right after.
  engine::InstallSceneFiles();
  Tolvan::Layers::RegisterPhysicsLayers();
  ASSERT_TRUE(engine::SceneManager::LoadScene("Boot"));
  engine_.RunFrames(2);
  // The accessor hands out the general client, so the cast is what proves that the scene holds the
  // game's own type.
  auto* client = dynamic_cast<SinglePlayerGoogleAnalytics*>(Tolvan::MainSystem::simpleGoogleAnalytics());
  ASSERT_NE(client, nullptr);
  ASSERT_NE(client->eventSender(), nullptr);
  client->TrackEventType(Type::FinishLevelWin, "1", "Move_2");
  // Exactly one event, so booting the scene has sent none of its own.
  ASSERT_EQ(client->eventSender()->events().size(), 1u);
  EXPECT_EQ(client->eventSender()->events()[0].name, "Win_Move_2");
}

}  // namespace
}  // namespace webtest
