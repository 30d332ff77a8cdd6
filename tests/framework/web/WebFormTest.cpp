/*
 * Checks the form that is posted after a game service sign-in, and the log form beside it. The
 * fixture scripts the sign-in and the device, and points the form's address and five field ids at
 * a loopback HTTPS server. Creating the login component starts the sign-in and the post, and a
 * successful post leaves a flag in the preferences that stops later ones. Tests therefore watch
 * the flag, the server's record and the log, and check that personal data stays out of the log.
 */
#include <gtest/gtest.h>

#include "tests/framework/web/WebTestSupport.h"
#include "engine/platform/Preferences.h"
#include "framework/web/SendLogToGoogleForms.h"
#include "framework/web/UserLoginSendInfo.h"

namespace webtest {
namespace {

using Tolvan::WebSettings;

constexpr const char* kDeviceId = "d3v1ced3v1ced3v1ced3v1ced3v1ce00";
constexpr const char* kPlayerName = "Ana Pérez";
constexpr const char* kPlayerId = "G:1234567";
constexpr const char* kFormPath = "/forms/d/e/1FAIpQLSe-form/formResponse";

class WebFormTest : public WebTest {
 protected:
  WebFormTest() {
    engine::DeviceInfo device;
    device.deviceUniqueIdentifier = kDeviceId;
    device.deviceModel = "Test Phone 3";
    engine::SystemInfo::Set(device);
    // The first value decides whether the sign-in succeeds. The last one is the under-age flag,
    // which the form sends as the text "True".
    engine::GameServices::SetScript({true, {kPlayerName, kPlayerId, true}});
    settings_[WebSettings::kFormActionUrl.key] = "https://" + Server().Address() + kFormPath;
    settings_[WebSettings::kFormEntryName.key] = "entry.1001";
    settings_[WebSettings::kFormEntryDeviceModel.key] = "entry.1002";
    settings_[WebSettings::kFormEntryGameCenterId.key] = "entry.1003";
    settings_[WebSettings::kFormEntryIsUnderAge.key] = "entry.1004";
    settings_[WebSettings::kFormEntryDeviceId.key] = "entry.1005";
    WriteSettings();
  }

  // Opens the preferences anew from their file on each call, so it sees what has been saved and
  // not what a component holds in memory. With nothing saved it gives 0.
  int Posted() const {
    return engine::Preferences(folder_ / engine::Preferences::kFileName).GetInt(UserLoginSendInfo::kPostedPreference);
  }

  void ExpectNoPersonalDataLogged() const {
    // "entry.100" is the common start of the five field ids, so one text covers them all.
    ExpectNotLogged({kPlayerName, kPlayerId, kDeviceId, "Test Phone 3", kFormPath, "entry.100"});
  }
};

TEST_F(WebFormTest, ASuccessfulPostSendsTheFieldsInOrderAndIsNotRepeated) {
  engine::SceneObject::Create("Login")->AddComponent<UserLoginSendInfo>();
  ASSERT_TRUE(StepUntil([&] { return Posted() == 1; }));
  const auto received = Server().Received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].path, kFormPath);
  EXPECT_EQ(received[0].Header("Content-Type"), "application/x-www-form-urlencoded");
  // Decoded pairs in a vector, so the order and the number of fields count as well as their
  // values.
  EXPECT_EQ(DecodeForm(received[0].body), (std::vector<std::pair<std::string, std::string>>{{"entry.1001", kPlayerName},
                                                                                              {"entry.1002", "Test Phone 3"},
                                                                                              {"entry.1003", kPlayerId},
                                                                                              {"entry.1004", "True"},
                                                                                              {"entry.1005", kDeviceId}}));
  EXPECT_TRUE(log_.Contains("NO SE DEBERÍA USAR ESTO!!!"));
  EXPECT_TRUE(log_.Contains("Authentication GameCenter successful"));
  // An exact list: a repeated or reordered call to the service fails here.
  EXPECT_EQ(engine::GameServices::calls(),
            (std::vector<std::string>{"initialize", "debug log on", "activate", "authenticate"}));

  // A later start signs in and posts nothing.
  log_.Clear();
  // A second component plays the part of the next start, with the flag of the first post still in
  // the preferences.
  engine::SceneObject::Create("Login again")->AddComponent<UserLoginSendInfo>();
  engine_.RunFrames(5);
  // The skipped sign-in logs the same line as a failed one, so this text alone does not tell them
  // apart; the request count does.
  EXPECT_TRUE(log_.Contains("Authentication failed"));
  EXPECT_FALSE(log_.Contains("Authentication GameCenter successful"));
  EXPECT_EQ(Server().ReceivedCount(), 1u);
  ExpectNoPersonalDataLogged();
}

TEST_F(WebFormTest, AFailedPostKeepsTheFlagAndIsRetriedOnTheNextStart) {
  Server().SetResponder([](const ReceivedRequest&) { return Answer{500, "oops", "text/plain"}; });
  engine::SceneObject::Create("Login")->AddComponent<UserLoginSendInfo>();
  // A failed post sets no flag to wait for, so its log line marks the end.
  ASSERT_TRUE(StepUntil([&] { return log_.Contains("There was an error posting Form"); }));
  EXPECT_TRUE(log_.Contains("There was an error posting Form: Server returned 'HTTP/1.1 500 Internal Server Error'"));
  EXPECT_EQ(Posted(), 0);
  // An HTML page with status 200 is enough for success.
  Server().SetResponder([](const ReceivedRequest&) { return Answer{200, "<html></html>", "text/html"}; });
  engine::SceneObject::Create("Login again")->AddComponent<UserLoginSendInfo>();
  ASSERT_TRUE(StepUntil([&] { return Posted() == 1; }));
  // One request from the failed start and one from the retry.
  EXPECT_EQ(Server().ReceivedCount(), 2u);
  ExpectNoPersonalDataLogged();
}

TEST_F(WebFormTest, AFailedSignInPostsNothing) {
  // The name and id are still in the script, so they would be there to send if the result of the
  // sign-in were ignored.
  engine::GameServices::SetScript({false, {kPlayerName, kPlayerId, false}});
  engine::SceneObject::Create("Login")->AddComponent<UserLoginSendInfo>();
  engine_.RunFrames(5);
  EXPECT_TRUE(log_.Contains("Authentication failed"));
  EXPECT_EQ(Server().ReceivedCount(), 0u);
  EXPECT_EQ(Posted(), 0);
}

TEST_F(WebFormTest, PersonalDataGoesOnlyToAVerifiedHttpsAddress) {
  PlainServer plain;
  const TestCertificate stranger = TestCertificate::Make(folder_, "stranger");
  LoopbackServer untrusted(stranger);
  struct Case {
    std::string address;
    std::string line;
  };
  // The two addresses fail at different points. The http one is turned down when the settings are
  // checked; the https one gets as far as the handshake, where the unknown signer ends it. The
  // second line stops at the opening quote because the text after it comes from the transfer.
  const std::vector<Case> cases = {
      {"http://127.0.0.1:" + std::to_string(plain.port()) + kFormPath,
       "The sign-in form is off: the setting 'formActionUrl' is no HTTPS address"},
      {"https://" + untrusted.Address() + kFormPath, "There was an error posting Form: Server returned '"},
  };
  for (const Case& c : cases) {
    settings_[WebSettings::kFormActionUrl.key] = c.address;
    WriteSettings();
    log_.Clear();
    engine::SceneObject::Create("Login")->AddComponent<UserLoginSendInfo>();
    ASSERT_TRUE(StepUntil([&] { return log_.Contains(c.line); })) << c.line;
    // A few more frames give a late post the chance to show up before the checks.
    engine_.RunFrames(3);
    EXPECT_EQ(Posted(), 0);
    ExpectNoPersonalDataLogged();
  }
  EXPECT_EQ(plain.ReceivedCount(), 0u);
  EXPECT_EQ(untrusted.ReceivedCount(), 0u);
}

TEST_F(WebFormTest, AMissingFieldIdTurnsTheFormOff) {
  RemoveSetting(WebSettings::kFormEntryIsUnderAge);
  engine::SceneObject::Create("Login")->AddComponent<UserLoginSendInfo>();
  engine_.RunFrames(5);
  // One missing field id turns the whole form off, with a single notice, and the form is not sent
  // with a gap.
  EXPECT_EQ(log_.Count("The sign-in form is off"), 1);
  EXPECT_TRUE(log_.Contains("the setting 'formEntryIsUnderAge' is missing"));
  EXPECT_EQ(Server().ReceivedCount(), 0u);
  EXPECT_EQ(Posted(), 0);
}

// The log form reads its address and field id from the settings, and posting sends nothing.
TEST_F(WebFormTest, TheLogFormPostsNothing) {
  settings_[WebSettings::kLogFormActionUrl.key] = "https://" + Server().Address() + "/forms/log/formResponse";
  settings_[WebSettings::kLogFormEntryLog.key] = "entry.2001";
  WriteSettings();
  auto* form = Tolvan::SendLogToGoogleForms::Get();
  EXPECT_EQ(form->k_formActionURL, "https://" + Server().Address() + "/forms/log/formResponse");
  EXPECT_EQ(form->k_formEntryLog, "entry.2001");
  form->PostForm("a log line");
  // These frames would carry out a transfer if PostForm had started one.
  engine_.RunFrames(5);
  EXPECT_EQ(Server().ReceivedCount(), 0u);
}

}  // namespace
}  // namespace webtest
