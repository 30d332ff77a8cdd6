/*
 * Checks the engine's web request together with its helpers: form and URL encoding, the address
 * checks, the machine's device id and the language of a locale name. The first tests are plain
 * tables without a server. The request tests send to loopback servers and drive the transfer by
 * stepping frames, either by polling the request or by awaiting it in a routine. They cover
 * answers, error statuses, refused certificates and addresses, time-outs and a transfer dropped
 * halfway.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "tests/framework/web/WebTestSupport.h"
#include "engine/platform/MailAddress.h"
#include "engine/platform/WebRequest.h"

namespace webtest {
namespace {

using engine::WebForm;
using engine::WebRequest;

// A behaviour that counts its frames and runs one request as a routine.
class Requester : public engine::Behaviour {
  ENGINE_TYPE(Requester, engine::Behaviour)

  void Run(std::shared_ptr<WebRequest> request) { StartRoutine(CoRun(std::move(request))); }
  int updates = 0;
  bool finished = false;

 protected:
  void Update() override { ++updates; }

 private:
  // The request is taken by value and so lives in the routine's frame. While the routine waits it
  // keeps the request alive, and destroying the routine releases it.
  engine::Routine CoRun(std::shared_ptr<WebRequest> request) {
    co_await request->Send();
    // Reached only if the wait ends, so a routine stopped during the transfer leaves this false.
    finished = true;
  }
};

using WebRequestTest = WebTest;

// The server's own certificate serves as the client's list of authorities, which works because it
// is self-signed and marked as an authority.
engine::WebRequestOptions Trusting(const TestCertificate& certificate, float timeout = 20.0f) {
  return {certificate.certificateFile.string(), timeout};
}

TEST(WebFormEncoding, EncodesEachByteOnce) {
  struct Case {
    std::string text, encoded;
  };
  // Form rules: a space becomes a plus, so a real plus must become %2B. Letters, digits and * - .
  // _ stay, while the tilde is encoded. Encoding goes byte by byte, so ñ, two bytes in UTF-8,
  // gives %C3%B1.
  for (const Case& c : std::vector<Case>{{"abcXYZ019", "abcXYZ019"},
                                         {"a b", "a+b"},
                                         {"*-._", "*-._"},
                                         {"a+b&c=d", "a%2Bb%26c%3Dd"},
                                         {"100%", "100%25"},
                                         {"~/?#", "%7E%2F%3F%23"},
                                         {"ñ", "%C3%B1"},
                                         {"", ""}})
    EXPECT_EQ(WebForm::EncodeComponent(c.text), c.encoded) << c.text;
  WebForm form;
  // The fields are added out of alphabetical order to show that they are sent in the order of
  // adding. Names are encoded like values.
  form.AddField("z key", "1");
  form.AddField("a", "x y");
  EXPECT_EQ(form.Encode(), "z+key=1&a=x+y");
}

TEST(WebAddresses, EscapeAndSecureSchemes) {
  // Unlike the form encoding, this one writes a space as %20 and leaves the tilde alone.
  EXPECT_EQ(WebRequest::EscapeURL("list id/1?x~y_z.-"), "list%20id%2F1%3Fx~y_z.-");
  struct Case {
    std::string url;
    bool secure;
  };
  for (const Case& c : std::vector<Case>{{"https://example.org/form", true},
                                         {"HTTPS://example.org", true},
                                         {"http://example.org/form", false},
                                         {"https://", false},
                                         {"https:///path", false},
                                         {"ftp://example.org", false},
                                         {"example.org", false},
                                         {"", false}})
    EXPECT_EQ(WebRequest::IsSecureAddress(c.url), c.secure) << c.url;
}

TEST(MailAddresses, ThePlatformParser) {
  struct Case {
    std::string address;
    bool valid;
  };
  // The accepted forms include a quoted local part and an IP address in brackets. Refused are
  // empty parts, leading or doubled dots, a host label that starts with a hyphen, an unquoted
  // space and a second @.
  for (const Case& c : std::vector<Case>{{"player@example.org", true},
                                         {"first.last+news@mail.example.co.uk", true},
                                         {"\"quoted name\"@example.org", true},
                                         {"o'neil@example.org", true},
                                         {"user@[192.168.0.1]", true},
                                         {"", false},
                                         {"plainaddress", false},
                                         {"@example.org", false},
                                         {"user@", false},
                                         {"two..dots@example.org", false},
                                         {".lead@example.org", false},
                                         {"user@-host.org", false},
                                         {"user@host..org", false},
                                         {"with space@example.org", false},
                                         {"a@b@c.org", false}})
    EXPECT_EQ(engine::MailAddress::IsValid(c.address), c.valid) << c.address;
}

TEST_F(WebRequestTest, PostsAFormAndReadsTheAnswer) {
  // Status 201 and not the default 200, so the test also shows that the code is passed on as sent
  // and is no error.
  Server().SetResponder([](const ReceivedRequest&) { return Answer{201, "{\"ok\":true}"}; });
  WebForm form;
  form.AddField("name", "Ana María");
  form.AddField("flag", "a&b");
  auto request = WebRequest::PostForm("https://" + Server().Address() + "/form/response", form, Trusting(certificate_));
  request->Send();
  // Poll is called once per step until it reports the end; the error, code and text are read only
  // after that.
  ASSERT_TRUE(StepUntil([&] { return request->Poll(); }));
  EXPECT_EQ(request->error(), "");
  EXPECT_EQ(request->responseCode(), 201);
  EXPECT_EQ(request->text(), "{\"ok\":true}");
  const auto received = Server().Received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].method, "POST");
  EXPECT_EQ(received[0].path, "/form/response");
  EXPECT_EQ(received[0].Header("Content-Type"), "application/x-www-form-urlencoded");
  // The & inside the value becomes %26, while the one between the fields stays as the separator.
  EXPECT_EQ(received[0].body, "name=Ana+Mar%C3%ADa&flag=a%26b");
}

TEST_F(WebRequestTest, PostsARawBodyWithItsHeaders) {
  // A raw body is sent byte for byte, and its content type comes from the caller's headers, not
  // from the request as with a form.
  auto request = WebRequest::Post("https://" + Server().Address() + "/raw", "{\"a\": 1}",
                                  {{"Authorization", "token 123"}, {"Content-Type", "application/json"}},
                                  Trusting(certificate_));
  request->Send();
  ASSERT_TRUE(StepUntil([&] { return request->Poll(); }));
  const auto received = Server().Received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].Header("Authorization"), "token 123");
  EXPECT_EQ(received[0].Header("Content-Type"), "application/json");
  EXPECT_EQ(received[0].body, "{\"a\": 1}");
}

TEST_F(WebRequestTest, AnswersOf400AndAboveAreErrorsWithTheirStatusLine) {
  struct Case {
    int status;
    std::string error;
  };
  // The error is the status line for 400 and above and empty below. The body stays readable in
  // both cases, which callers need when the reason is in the answer's text.
  for (const Case& c : std::vector<Case>{{200, ""},
                                         {400, "HTTP/1.1 400 Bad Request"},
                                         {401, "HTTP/1.1 401 Unauthorized"},
                                         {404, "HTTP/1.1 404 Not Found"},
                                         {500, "HTTP/1.1 500 Internal Server Error"}}) {
    Server().SetResponder([&](const ReceivedRequest&) { return Answer{c.status, "{\"status\":" + std::to_string(c.status) + "}"}; });
    auto request = WebRequest::Get("https://" + Server().Address() + "/status", Trusting(certificate_));
    request->Send();
    ASSERT_TRUE(StepUntil([&] { return request->Poll(); }));
    EXPECT_EQ(request->responseCode(), c.status);
    EXPECT_EQ(request->error(), c.error);
    EXPECT_EQ(request->text(), "{\"status\":" + std::to_string(c.status) + "}");
  }
}

TEST_F(WebRequestTest, AServerWhoseCertificateIsNotTrustedIsRefused) {
  const TestCertificate stranger = TestCertificate::Make(folder_, "stranger");
  LoopbackServer untrusted(stranger);
  // Trusting only the test's own authority, and then only the system's list.
  for (const engine::WebRequestOptions& options : {Trusting(certificate_), engine::WebRequestOptions{}}) {
    auto request = WebRequest::Get("https://" + untrusted.Address() + "/", options);
    request->Send();
    ASSERT_TRUE(StepUntil([&] { return request->Poll(); }));
    EXPECT_FALSE(request->error().empty());
    // Code 0 means that no HTTP answer arrived, which sets this failure apart from an error
    // status.
    EXPECT_EQ(request->responseCode(), 0);
    // The error text must not reveal the address, since callers write it to the log.
    EXPECT_EQ(request->error().find("127.0.0.1"), std::string::npos) << request->error();
  }
  EXPECT_EQ(untrusted.ReceivedCount(), 0u);
}

TEST_F(WebRequestTest, APlainTextAddressIsRefusedBeforeAnythingIsSent) {
  PlainServer plain;
  auto request = WebRequest::Get("http://127.0.0.1:" + std::to_string(plain.port()) + "/", Trusting(certificate_));
  request->Send();
  // Checked right after Send, without a step or a poll: the scheme is judged before a transfer
  // starts.
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->error(), "Only HTTPS addresses are allowed");
  engine_.RunFrames(3);
  EXPECT_EQ(plain.ReceivedCount(), 0u);
}

TEST_F(WebRequestTest, ASilentServerEndsInTheTimeOutWhileFramesGoOn) {
  SilentServer silent;
  auto* requester = engine::SceneObject::Create("Requester")->AddComponent<Requester>();
  auto request = WebRequest::Get("https://127.0.0.1:" + std::to_string(silent.port()) + "/", Trusting(certificate_, 0.3f));
  requester->Run(request);
  ASSERT_TRUE(StepUntil([&] { return requester->finished; }));
  EXPECT_TRUE(request->timedOut());
  EXPECT_EQ(request->error(), "Timeout was reached");
  EXPECT_GT(requester->updates, 1);
  // One update for each frame counted, so the waiting routine held up none of them.
  EXPECT_EQ(requester->updates, frames_);
}

TEST_F(WebRequestTest, AStoppedRoutineAbandonsItsTransfer) {
  SilentServer silent;
  auto* requester = engine::SceneObject::Create("Requester")->AddComponent<Requester>();
  // Keeps the default limit of 20 s, far longer than the few frames here, so the transfer is still
  // open when the routine is stopped.
  auto request = WebRequest::Get("https://127.0.0.1:" + std::to_string(silent.port()) + "/", Trusting(certificate_));
  // A weak pointer does not keep the request alive. The shared one is moved into the routine
  // below, so it expires only when the routine has let go.
  std::weak_ptr<WebRequest> watched = request;
  requester->Run(std::move(request));
  engine_.RunFrames(2);
  requester->StopAllRoutines();
  // The step after the stop gives the engine a frame in which to drop the routine before the
  // check.
  engine_.Step();
  EXPECT_TRUE(watched.expired());
  EXPECT_FALSE(requester->finished);
}

TEST_F(WebRequestTest, TheMachinesDeviceIdIsMadeOnceAndKept) {
  const engine::DeviceInfo first = engine::SystemInfo::ReadMachine(folder_);
  // The id is 32 lower-case hexadecimal digits, which the next check confirms by finding no other
  // character.
  EXPECT_EQ(first.deviceUniqueIdentifier.size(), 32u);
  EXPECT_EQ(first.deviceUniqueIdentifier.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(folder_ / engine::SystemInfo::kDeviceIdFileName));
  // The second read must take the id from the file, since a newly made one would differ.
  EXPECT_EQ(engine::SystemInfo::ReadMachine(folder_).deviceUniqueIdentifier, first.deviceUniqueIdentifier);
  EXPECT_FALSE(first.operatingSystem.empty());
  EXPECT_FALSE(first.deviceModel.empty());
  // A damaged id file gets a new id.
  std::ofstream(folder_ / engine::SystemInfo::kDeviceIdFileName) << "not an id\n";
  // The unreadable content is replaced, not returned: the new id has the full length and differs
  // from the first.
  const std::string replaced = engine::SystemInfo::ReadMachine(folder_).deviceUniqueIdentifier;
  EXPECT_NE(replaced, first.deviceUniqueIdentifier);
  EXPECT_EQ(replaced.size(), 32u);
}

TEST(MachineLanguage, FromTheLocaleName) {
  using engine::SystemLanguage;
  struct Case {
    const char* locale;
    SystemLanguage language;
  };
  // The language code at the start decides; country, encoding and modifier are ignored, so
  // "pt_BR@euro" is Portuguese. "nb" counts as Norwegian. "C", "POSIX" and an empty name carry no
  // language and give Unknown.
  for (const Case& c : std::vector<Case>{{"de_DE.UTF-8", SystemLanguage::German},
                                         {"en_GB", SystemLanguage::English},
                                         {"es", SystemLanguage::Spanish},
                                         {"nb_NO.UTF-8", SystemLanguage::Norwegian},
                                         {"pt_BR@euro", SystemLanguage::Portuguese},
                                         {"C.UTF-8", SystemLanguage::Unknown},
                                         {"POSIX", SystemLanguage::Unknown},
                                         {"", SystemLanguage::Unknown}})
    EXPECT_EQ(engine::SystemInfo::LanguageOfLocale(c.locale), c.language) << c.locale;
}

}  // namespace
}  // namespace webtest
