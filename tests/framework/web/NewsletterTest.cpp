/*
 * Checks the newsletter subscriber against a loopback HTTPS server, from the bytes of its request
 * to the way it sorts answers, time-outs and bad settings. The fixture points the host pattern at
 * that server and sets up a main system whose analytics end in an event sender. A test can then
 * compare the recorded requests, the success and failure events, the log and the analytics
 * reports. Tests that change a setting do so before they make the subscriber.
 */
#include <gtest/gtest.h>

#include "tests/framework/web/WebTestSupport.h"
#include "engine/platform/AnalyticsEventSender.h"
#include "framework/services/MainSystem.h"
#include "framework/web/MailChimpSubscriber.h"
#include "progress/SinglePlayerGoogleAnalytics.h"

namespace webtest {
namespace {

using Tolvan::MailChimpSubscriber;
using Tolvan::WebSettings;

constexpr const char* kApiKey = "0123456789abcdef0123456789abcdef-us7";
constexpr const char* kListId = "a1b2c3d4e5";
const std::string kMemberExists =
    R"({"type":"https://example.org/problem","title":"Member Exists","status":400,"detail":"is already a list member."})";

// A root service object whose analytics module is the game's client, and a subscriber beside it.
class NewsletterTest : public WebTest {
 protected:
  NewsletterTest() {
    settings_[WebSettings::kNewsletterApiKey.key] = kApiKey;
    settings_[WebSettings::kNewsletterListId.key] = kListId;
    // The part of the key after the dash replaces {dc}, so the key ending in -us7 leads to the
    // host us7.localhost with the server's port.
    settings_[WebSettings::kNewsletterHostPattern.key] = Server().Address("{dc}.localhost");
    WriteSettings();
    auto* root = engine::SceneObject::Create("MainSystem");
    auto* analyticsObject = engine::SceneObject::Create("Analytics", root->transform());
    analyticsObject->SetActive(false);
    sender = analyticsObject->AddComponent<engine::AnalyticsEventSender>();
    auto* analytics = analyticsObject->AddComponent<Tolvan::Blorins::BlorinsWorld::SinglePlayerGoogleAnalytics>();
    // The analytics field is filled before the main system is first asked for, so that a report
    // after a success can reach the sender above.
    root->AddComponent<Tolvan::MainSystem>()->_simpleGoogleAnalytics = analytics;
    Tolvan::MainSystem::GetMainSystem();
  }

  // The events of each subscriber made here feed the same two fixture members, so a test that
  // makes several sees the sum of their outcomes.
  MailChimpSubscriber* MakeSubscriber() {
    auto* subscriber = engine::SceneObject::Create("Newsletter")->AddComponent<MailChimpSubscriber>();
    subscriber->analyticsEventType = AnalyticsEventType::SignUpFirstProduct;
    subscriber->onSuscribeSuccessEvent.Add(this, [this] { ++successes; });
    subscriber->onSuscribeFailedEvent.Add(this, [this](std::string error) { failures.push_back(error); });
    return subscriber;
  }

  // True from the first outcome of either kind. The counters must be cleared before a second
  // request, or a wait on this ends at once with the old outcome.
  bool Answered() { return successes + int(failures.size()) > 0; }

  engine::AnalyticsEventSender* sender = nullptr;
  int successes = 0;
  std::vector<std::string> failures;
};

TEST_F(NewsletterTest, TheExactSubscriptionRequest) {
  MailChimpSubscriber* subscriber = MakeSubscriber();
  subscriber->Subscribe("x\"y\\z@ex\xC3\xA4mple.org");
  ASSERT_TRUE(StepUntil([&] { return Answered(); }));
  const auto received = Server().Received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].method, "POST");
  EXPECT_EQ(received[0].path, "/3.0/lists/a1b2c3d4e5/members");
  EXPECT_EQ(received[0].Header("Host"), Server().Address("us7.localhost"));
  EXPECT_EQ(received[0].Header("Authorization"), std::string("apikey ") + kApiKey);
  // Compared as text and not as parsed JSON, so the space after the comma counts too.
  EXPECT_EQ(received[0].body, R"({"email_address":"x\"y\\z@ex\u00e4mple.org", "status":"subscribed"})");
  EXPECT_EQ(successes, 1);
  EXPECT_TRUE(failures.empty());
  EXPECT_TRUE(log_.Contains("MailChimp — Subscribe success"));
  // The analytics report after the success.
  ASSERT_EQ(sender->events().size(), 1u);
  EXPECT_EQ(sender->events()[0], (engine::AnalyticsEventSender::SentEvent{"SendForm", "FirstProduct", ""}));
  // The key without its ending and the first characters of the address are listed as well, so a
  // shortened form in the log is also caught.
  ExpectNotLogged({kApiKey, "0123456789abcdef", "x\"y"});
}

TEST_F(NewsletterTest, OnlyTheMemberExistsAnswerCountsAsAlreadyOnTheList) {
  struct Case {
    int status;
    std::string body;
    bool success;
    std::string line;   // the log line of the outcome
    std::string error;  // the failure event's text
  };
  // The member-exists body comes twice: with status 400 it is a success, with 500 a failure.
  // Another body with status 400 fails too, so the status and the body decide together.
  const std::vector<Case> cases = {
      {200, R"({"id":"1"})", true, "MailChimp — Subscribe success", ""},
      {400, kMemberExists, true, "MailChimp — Subscribe error, already in list", ""},
      {400, R"({"title":"Invalid Resource","status":400})", false,
       "MailChimp — Subscribe error: HTTP/1.1 400 Bad Request", "HTTP/1.1 400 Bad Request"},
      {401, R"({"title":"API Key Invalid","status":401})", false,
       "MailChimp — Subscribe error: HTTP/1.1 401 Unauthorized", "HTTP/1.1 401 Unauthorized"},
      {500, R"({"title":"Internal Server Error"})", false,
       "MailChimp — Subscribe error: HTTP/1.1 500 Internal Server Error", "HTTP/1.1 500 Internal Server Error"},
      {500, kMemberExists, false, "MailChimp — Subscribe error: HTTP/1.1 500 Internal Server Error",
       "HTTP/1.1 500 Internal Server Error"},
  };
  MailChimpSubscriber* subscriber = MakeSubscriber();
  for (const Case& c : cases) {
    // The responder refers to the current case, so it is replaced on each turn before the request
    // goes out.
    Server().SetResponder([&](const ReceivedRequest&) { return Answer{c.status, c.body}; });
    successes = 0;
    failures.clear();
    log_.Clear();
    // The sender's events are not cleared between cases, so the check compares with the count from
    // before. Being on the list already adds one report, like a new subscription.
    const size_t reports = sender->events().size();
    subscriber->Subscribe("player@example.org");
    ASSERT_TRUE(StepUntil([&] { return Answered(); }));
    EXPECT_EQ(successes, c.success ? 1 : 0) << c.status << " " << c.body;
    EXPECT_EQ(failures, c.success ? std::vector<std::string>{} : std::vector<std::string>{c.error});
    EXPECT_TRUE(log_.Contains(c.line)) << c.line;
    EXPECT_EQ(sender->events().size(), reports + (c.success ? 1 : 0));
  }
  ExpectNotLogged({kApiKey, "0123456789abcdef", "player@example.org"});
}

TEST_F(NewsletterTest, AServerThatNeverAnswersEndsInTheTimeOutsFailure) {
  SilentServer silent;
  // This pattern has no {dc} part, so the key's ending plays no role in the address.
  settings_[WebSettings::kNewsletterHostPattern.key] = "127.0.0.1:" + std::to_string(silent.port());
  settings_[WebSettings::kTimeoutSeconds.key] = "0.3";
  WriteSettings();
  MailChimpSubscriber* subscriber = MakeSubscriber();
  const long before = engine::Time::frameCount();
  subscriber->Subscribe("player@example.org");
  ASSERT_TRUE(StepUntil([&] { return Answered(); }));
  EXPECT_EQ(failures, std::vector<std::string>{"Timeout was reached"});
  EXPECT_EQ(successes, 0);
  // A send that blocked until the time-out would finish within a single frame; more than one shows
  // that the game kept running.
  EXPECT_GT(engine::Time::frameCount() - before, 1);
  EXPECT_TRUE(sender->events().empty());
}

TEST_F(NewsletterTest, AServerWithAnUntrustedCertificateIsAFailure) {
  // This certificate covers localhost as well, so the name matches and only the unknown signer can
  // make the client refuse it.
  const TestCertificate stranger = TestCertificate::Make(folder_, "stranger");
  LoopbackServer untrusted(stranger);
  settings_[WebSettings::kNewsletterHostPattern.key] = untrusted.Address("localhost");
  WriteSettings();
  MailChimpSubscriber* subscriber = MakeSubscriber();
  subscriber->Subscribe("player@example.org");
  ASSERT_TRUE(StepUntil([&] { return Answered(); }));
  EXPECT_EQ(successes, 0);
  ASSERT_EQ(failures.size(), 1u);
  // The refusal comes during the handshake, before an HTTP request is written, so the player's
  // address never reaches this server.
  EXPECT_EQ(untrusted.ReceivedCount(), 0u);
}

TEST_F(NewsletterTest, AMalformedKeyBuildsNoRequest) {
  // The keys have no dash, two dashes, nothing after the dash, or characters that do not belong in
  // a host label. Put in place of {dc}, the last two would change the host: a slash ends the host
  // name, and an @ turns the text before it into user information.
  for (const std::string key : {"0123456789abcdef", "0123-us7-extra", "0123-", "0123-us7.evil.example/x",
                                "0123-us7@evil.example"}) {
    settings_[WebSettings::kNewsletterApiKey.key] = key;
    WriteSettings();
    log_.Clear();
    MailChimpSubscriber* subscriber = MakeSubscriber();
    subscriber->Subscribe("player@example.org");
    // A malformed key raises neither event, so there is no outcome to wait for and a fixed number
    // of frames runs instead.
    engine_.RunFrames(3);
    EXPECT_TRUE(log_.Contains("MailChimp — Invalid API Key format")) << key;
    ExpectNotLogged({key});
  }
  EXPECT_EQ(Server().ReceivedCount(), 0u);
  EXPECT_EQ(successes, 0);
  EXPECT_TRUE(failures.empty());
}

TEST_F(NewsletterTest, AMissingSettingTurnsTheClientOff) {
  for (const auto* missing :
       {&WebSettings::kNewsletterApiKey, &WebSettings::kNewsletterListId, &WebSettings::kNewsletterHostPattern}) {
    // Kept so that each turn lacks exactly one setting; it is written back at the end of the turn.
    const auto kept = settings_;
    RemoveSetting(*missing);
    log_.Clear();
    MailChimpSubscriber* subscriber = MakeSubscriber();
    subscriber->Subscribe("player@example.org");
    subscriber->Subscribe("other@example.org");
    engine_.RunFrames(3);
    // Two calls on one subscriber give a single notice. The log is cleared and a new subscriber
    // made on each turn, so the count starts afresh.
    EXPECT_EQ(log_.Count("The newsletter is off"), 1) << missing->key;
    EXPECT_TRUE(log_.Contains(std::string("the setting '") + missing->key + "' is missing"));
    settings_ = kept;
    WriteSettings();
  }
  EXPECT_EQ(Server().ReceivedCount(), 0u);
  EXPECT_EQ(successes + failures.size(), 0u);
  ExpectNotLogged({kApiKey, kListId});
}

TEST_F(NewsletterTest, TheKeyMayComeFromTheEnvironment) {
  // With the setting removed, the environment variable is the only source left for the key, and
  // the request's Authorization header proves that it was used.
  RemoveSetting(WebSettings::kNewsletterApiKey);
  ::setenv(WebSettings::kNewsletterApiKey.environmentVariable, kApiKey, 1);
  MailChimpSubscriber* subscriber = MakeSubscriber();
  subscriber->Subscribe("player@example.org");
  ASSERT_TRUE(StepUntil([&] { return Answered(); }));
  ASSERT_EQ(Server().ReceivedCount(), 1u);
  EXPECT_EQ(Server().Received()[0].Header("Authorization"), std::string("apikey ") + kApiKey);
}

}  // namespace
}  // namespace webtest
