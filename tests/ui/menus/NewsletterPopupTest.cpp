/*
 * Drives the newsletter pop-up through its own buttons and checks the web request, the bounces,
 * the error line and the input lock that follow. The fixture writes its web settings and then
 * attaches the menu driver, and each test opens the hub and the pop-up before it touches a
 * control. Subscribing starts a request that ends only as frames are stepped, so the tests look at
 * the running state first and step afterwards. Subscriptions reported by the pop-up's static event
 * are collected in the fixture for the tests to compare.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "tests/framework/web/WebTestSupport.h"
#include "MenuDriver.h"
#include "progress/SavePassPhrase.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Network.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Localize.h"
#include "framework/core/TimeScaler.h"
#include "input/InputManager.h"
#include "ui/hub/SP_UI_PopupWindow_Newsletter.h"

namespace menutest {
namespace {

using Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI::SP_UI_PopupWindow_Newsletter;
using Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI::SubscriptionMailType;
using Tolvan::WebSettings;
using webtest::Answer;
using webtest::ReceivedRequest;

constexpr const char* kPopup = "Hub/Hub/Popups/Newsletter";

// The hub's newsletter pop-up against the loopback server the web tests use.
class NewsletterPopupTest : public webtest::WebTest, public menutest::MenuDriver {
 protected:
  NewsletterPopupTest() {
    ::setenv(Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable, "newsletter-test", 1);
    settings_[WebSettings::kNewsletterApiKey.key] = "0123456789abcdef0123456789abcdef-us7";
    // The list id comes back in the path of the request: with this value the first test expects
    // /3.0/lists/a1b2c3d4e5/members.
    settings_[WebSettings::kNewsletterListId.key] = "a1b2c3d4e5";
    settings_[WebSettings::kNewsletterHostPattern.key] = Server().Address("{dc}.localhost");
    WriteSettings();
    Attach(engine_, folder_);
    // The event is static and outlives the fixture, while the handler captures this. The fixture's
    // address serves as the key under which the destructor takes the handler off again.
    SP_UI_PopupWindow_Newsletter::onMailSubscribedEvent.Add(static_cast<const void*>(this), [this](SubscriptionMailType type) { subscribed.push_back(type); });
  }
  ~NewsletterPopupTest() override {
    SP_UI_PopupWindow_Newsletter::onMailSubscribedEvent.RemoveKey(this);
  }

  // A failed ASSERT in here returns from this helper only; the calling test runs on with the
  // failure recorded.
  void OpenPopup() {
    OpenHub();
    // The pop-up's button sits in the hub's side drawer, which its flap opens.
    Press("Hub/Hub/Drawer/Flap", 30);
    Press("Hub/Hub/Drawer/Newsletter", 20);
    ASSERT_TRUE(Object(kPopup)->activeInHierarchy());
  }
  static SP_UI_PopupWindow_Newsletter* Popup() { return Get<SP_UI_PopupWindow_Newsletter>(kPopup); }
  static engine::InputField* Address() { return Get<engine::InputField>(std::string(kPopup) + "/Address"); }
  static engine::Animator* Animator(const std::string& child) {
    return Get<engine::Animator>(std::string(kPopup) + "/" + child);
  }
  // Reads the trigger's flag, not a finished animation, so a bounce from an earlier press can
  // still show until ResetBounces clears it.
  static bool Bounced(const std::string& child) { return Animator(child)->GetBool("Bounce"); }
  static void ResetBounces() {
    for (const char* child : {"Address/Text", "Terms", "Age"}) Animator(child)->ResetTrigger("Bounce");
  }
  static std::string AddressTerm() { return Get<engine::Localize>(std::string(kPopup) + "/Address/Text")->term(); }
  static engine::SceneObject* ErrorLine() { return Object(std::string(kPopup) + "/Error"); }
  static bool InputOn() { return Tolvan::InputMapping::InputManager::instance->IsInputEnabled(); }
  void Subscribe(const std::string& address) {
    Address()->SetText(address);
    Press(std::string(kPopup) + "/Subscribe", 3);
  }
  // Each press flips a toggle, so a second call takes both ticks away again.
  void TickBoth() {
    Press(std::string(kPopup) + "/Terms", 3);
    Press(std::string(kPopup) + "/Age", 3);
  }

  std::vector<SubscriptionMailType> subscribed;
};

TEST_F(NewsletterPopupTest, OnlyAValidAddressWithBothTicksSendsTheRequest) {
  OpenPopup();
  // Empty: the text field bounces, its term stays.
  Subscribe("");
  EXPECT_TRUE(Bounced("Address/Text"));
  EXPECT_FALSE(Bounced("Terms"));
  EXPECT_EQ(AddressTerm(), "");
  // Malformed, toggles off: only the address bounces, with the invalid-address term, emptied.
  ResetBounces();
  Subscribe("not an address");
  EXPECT_TRUE(Bounced("Address/Text"));
  EXPECT_FALSE(Bounced("Terms"));
  EXPECT_FALSE(Bounced("Age"));
  EXPECT_EQ(AddressTerm(), "SinglePlayer/Newsletter/IDS_SP_NEWSLETTER_INVALIDMAIL");
  EXPECT_EQ(Address()->text(), "");
  // Valid, toggles off: both toggles bounce.
  ResetBounces();
  Subscribe("player@example.org");
  EXPECT_FALSE(Bounced("Address/Text"));
  EXPECT_TRUE(Bounced("Terms"));
  EXPECT_TRUE(Bounced("Age"));
  // None of the three refused presses above, empty, malformed or unticked, has reached the server.
  EXPECT_EQ(Server().ReceivedCount(), 0u);

  // Both ticked: the request goes out with input off until the answer.
  TickBoth();
  Subscribe("player@example.org");
  EXPECT_TRUE(Popup()->requestRunning());
  EXPECT_FALSE(InputOn());
  EXPECT_TRUE(Object(std::string(kPopup) + "/Attempting")->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return !Popup()->requestRunning(); }));
  const auto received = Server().Received();
  // Has to stop the test on a wrong count, because the lines below index the first request.
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].path, "/3.0/lists/a1b2c3d4e5/members");
  EXPECT_NE(received[0].body.find("player@example.org"), std::string::npos);
  EXPECT_TRUE(InputOn());
  ASSERT_EQ(subscribed.size(), 1u);
  EXPECT_EQ(subscribed[0], SubscriptionMailType::Club);
  // Without a thanks pop-up the panel closes.
  engine_.RunFrames(20);
  EXPECT_FALSE(Object(kPopup)->activeSelf());
}

TEST_F(NewsletterPopupTest, AFailedRequestTellsWhetherTheInternetIsThere) {
  struct Case {
    std::optional<engine::NetworkReachability> reachability;
    // The server's answer is the same 500 in both cases; the reachability alone decides which term
    // the error line shows.
    const char* term;
  } cases[] = {{std::nullopt, SP_UI_PopupWindow_Newsletter::IDS_SP_NEWSLETTER_ERRORFAILEDSUB},
               {engine::NetworkReachability::NotReachable, SP_UI_PopupWindow_Newsletter::IDS_SP_NEWSLETTER_ERRORNOINTERNET}};
  Server().SetResponder([](const ReceivedRequest&) { return Answer{500, R"({"title":"Internal"})"}; });
  OpenPopup();
  for (const Case& c : cases) {
    engine::Network::SetReachability(c.reachability);
    TickBoth();
    Subscribe("player@example.org");
    ASSERT_TRUE(StepUntil([&] { return !Popup()->requestRunning(); })) << c.term;
    EXPECT_TRUE(ErrorLine()->activeSelf()) << c.term;
    EXPECT_EQ(ErrorLine()->GetComponent<engine::Localize>()->term(), c.term);
    EXPECT_TRUE(InputOn());
    EXPECT_TRUE(subscribed.empty());
    // The pop-up stays for another try; every opening starts afresh, so untick for the next case.
    EXPECT_TRUE(Object(kPopup)->activeSelf());
    // Without this the second case's TickBoth would clear the toggles, and its subscribe press
    // would be refused instead of sending a request.
    TickBoth();
  }
}

TEST_F(NewsletterPopupTest, ThePausedGameDoesNotStopTheTimeOut) {
  // With the key removed before the pop-up opens, the request gets no answer and runs until its
  // time-out.
  RemoveSetting(WebSettings::kNewsletterApiKey);
  OpenPopup();
  TickBoth();
  Subscribe("player@example.org");
  ASSERT_TRUE(Popup()->requestRunning());
  // Paused only once the request is running, and never resumed here, so the wait must end while
  // the game stands still.
  Tolvan::TimeScaler::Get()->Pause();
  // The time-out is bracketed: after 14 * 30 = 420 paused frames the request still runs with input
  // off, and 60 frames later, at 480, it has ended, shown the error and given the input back.
  engine_.RunFrames(14 * 30);
  EXPECT_TRUE(Popup()->requestRunning());
  EXPECT_FALSE(InputOn());
  engine_.RunFrames(2 * 30);
  EXPECT_FALSE(Popup()->requestRunning());
  EXPECT_TRUE(ErrorLine()->activeSelf());
  EXPECT_TRUE(InputOn());
}

}  // namespace
}  // namespace menutest
