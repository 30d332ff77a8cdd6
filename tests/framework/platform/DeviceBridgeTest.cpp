#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "framework/platform/AndroidSinglePlayerNativeUtils.h"
#include "framework/platform/AndroidiOSPermissions.h"
#include "framework/platform/DownloadObbExample.h"
#include "framework/platform/ExpansionFileDownloader.h"
#include "framework/platform/MobileUtilities.h"
#include "framework/platform/NativePluginHost.h"
#include "framework/platform/SpotifyWrapper.h"

using namespace engine;
namespace android = Tolvan::Platform::Android::NativeFeatures;

namespace {
constexpr const char* kStorage = "android.permission.WRITE_EXTERNAL_STORAGE";
constexpr const char* kCamera = "android.permission.CAMERA";
}  // namespace
using Tolvan::Platform::AndroidiOS::NativeFeatures::AndroidiOSPermissions;

namespace {

// A phone whose plug-in opens and answers; its permission answer is the test's.
class PhoneHost : public android::DesktopPluginHost {
 public:
  // Returning normally is what counts as the class having opened. The base is not called, so the
  // entry in the list has to be added here.
  void OpenClass(const std::string& className) override { calls.push_back("open " + className); }
  int CallStaticInt(const std::string& className, const std::string& method) override {
    // Called for its record in the call list alone; its answer is dropped and 270 given instead.
    DesktopPluginHost::CallStaticInt(className, method);
    return 270;
  }
  bool CallStaticBool(const std::string& className, const std::string& method) override {
    DesktopPluginHost::CallStaticBool(className, method);
    return true;
  }
  bool HasUserAuthorizedPermission(const std::string& permission) override {
    DesktopPluginHost::HasUserAuthorizedPermission(permission);
    // The answer comes from the flag and not from what AnswerRequests was told. A test that lets
    // the player say yes has to set both: the flag for this query, AnswerRequests for the dialog.
    return granted;
  }
  bool granted = false;
};

// A phone with external storage but, unless a test fills them in, neither expansion file. The
// fetch itself is not overridden, so the base records it in its call list.
class PhoneDownloader : public DesktopExpansionFileDownloader {
 public:
  bool RunningOnAndroid() override { return true; }
  std::optional<std::string> GetExpansionFilePath() override { return folder; }
  std::optional<std::string> GetMainOBBPath(const std::string&) override { return main; }
  std::optional<std::string> GetPatchOBBPath(const std::string&) override { return patch; }
  std::optional<std::string> folder = "/obb", main, patch;
};

class DeviceBridgeTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The installed host and downloader are global and would otherwise still be there for the next
    // test.
    android::NativePluginHost::Install(nullptr);
    ExpansionFileDownloader::Install(nullptr);
  }
  LogCapture log;
};

TEST_F(DeviceBridgeTest, OffThePhoneEveryCallAnswersItsDefaultAndRetriesTheStart) {
  auto host = std::make_shared<android::DesktopPluginHost>();
  android::NativePluginHost::Install(host);
  using Utils = android::AndroidSinglePlayerNativeUtils;
  EXPECT_EQ(Utils::GetFrontFacingCameraOrientation(), 0);
  EXPECT_EQ(Utils::GetDeviceDefaultOrientation(), 0);
  EXPECT_FALSE(Utils::HasOpenDeviceSettings());
  Utils::OpenDeviceSettings();
  Utils::Vibrate(100, 3);
  EXPECT_FALSE(Utils::IsStarted());
  // One open for each of the five calls above, and nothing after it: a start that failed is tried
  // again by the next call, but the call itself never reaches the plug-in. IsStarted only reports
  // and adds no entry.
  EXPECT_EQ(host->calls, std::vector<std::string>(5, "open SinglePlayerUtils"));

  EXPECT_FALSE(AndroidiOSPermissions::HasCameraPermission());
  EXPECT_FALSE(AndroidiOSPermissions::PermissionsSetted());
}

TEST_F(DeviceBridgeTest, OnThePhoneTheCallsReachThePluginByTheirMethodNames) {
  auto host = std::make_shared<PhoneHost>();
  android::NativePluginHost::Install(host);
  using Utils = android::AndroidSinglePlayerNativeUtils;
  EXPECT_EQ(Utils::GetFrontFacingCameraOrientation(), 270);
  EXPECT_TRUE(Utils::IsStarted());
  EXPECT_EQ(Utils::GetDeviceDefaultOrientation(), 270);
  EXPECT_TRUE(AndroidiOSPermissions::HasOpenDeviceSettings());
  AndroidiOSPermissions::OpenDeviceSettings();
  MobileUtilities::Vibrate(40);
  MobileUtilities::Vibrate({0, 100, 50}, -1);
  // The class is opened and initialised once, by the first call, and later calls go straight to
  // their methods. A single duration of 40 is passed on with a 2 beside it, while a pattern goes
  // to the system's Vibrator with its repeat index last.
  EXPECT_EQ(host->calls, (std::vector<std::string>{
                             "open SinglePlayerUtils", "SinglePlayerUtils.Init()",
                             "SinglePlayerUtils.GetFrontFacingCameraOrientation()",
                             "SinglePlayerUtils.GetDeviceDefaultOrientation()",
                             "SinglePlayerUtils.HasOpenDeviceSettingsCapability()",
                             "SinglePlayerUtils.OpenDeviceSettings()", "SinglePlayerUtils.Vibrate(40, 2)",
                             "Vibrator.vibrate(0, 100, 50, -1)"}));

  // The system is asked every time.
  host->calls.clear();
  EXPECT_FALSE(AndroidiOSPermissions::HasCameraPermission());
  host->granted = true;
  EXPECT_TRUE(AndroidiOSPermissions::HasCameraPermission());
  // The static flag holds the latest answer, but it does not replace the question: the two queries
  // leave two entries in the list.
  EXPECT_TRUE(AndroidiOSPermissions::bCameraPermission);
  EXPECT_EQ(host->calls, std::vector<std::string>(2, "has android.permission.CAMERA"));
  // The started state is static and can outlast the host that set it, so the last start here is
  // made on a host whose class does not open.
  android::NativePluginHost::Install(std::make_shared<android::DesktopPluginHost>());
  Utils::Initialise();
}

class StartSceneTest : public DeviceBridgeTest {
 protected:
  // The engine member is built before this body runs, so scenes can be registered and loaded here.
  // The scenes are empty; returning true is enough for a load to succeed.
  StartSceneTest() {
    SceneManager::RegisterScene("Start", [](Scene&, std::string&) { return true; });
    SceneManager::RegisterScene("Hub", [](Scene&, std::string&) { return true; });
    EXPECT_TRUE(SceneManager::LoadScene("Start"));
  }
  DownloadObbExample* AddLoader(bool checkPatch) {
    auto* object = SceneObject::Create("Loader");
    // Kept inactive until both fields are set, so that the loader does not start with its default
    // scene and patch setting.
    object->SetActive(false);
    auto* loader = object->AddComponent<DownloadObbExample>();
    loader->_sceneToLoad = "Hub";
    loader->_checkPatchOBB = checkPatch;
    object->SetActive(true);
    return loader;
  }
  static std::string Active() { return SceneManager::GetActiveScene()->name(); }
  Engine engine;
};

TEST_F(StartSceneTest, OffThePhoneTheNextSceneLoadsAfterTheFirstFrameWithoutTheDownloader) {
  auto downloader = std::make_shared<DesktopExpansionFileDownloader>();
  ExpansionFileDownloader::Install(downloader);
  AddLoader(true);
  EXPECT_EQ(Active(), "Start");
  engine.Step();
  EXPECT_EQ(Active(), "Hub");
  EXPECT_TRUE(log.Contains("[DownloadOBB] Checking OBB..."));
  // The only question asked is whether this is a phone. No file path is looked up and nothing is
  // fetched.
  EXPECT_EQ(downloader->calls, std::vector<std::string>{"RunningOnAndroid"});
}

TEST_F(StartSceneTest, OnThePhoneMissingFilesAreFetchedOnceStoragePermissionIsGranted) {
  struct Case {
    bool checkPatch;
    std::optional<std::string> main, patch;
    bool fetches;
  };
  // A missing patch matters only when patches are checked: the first case has none and goes
  // straight on, the third has none and must fetch. A missing main file means a fetch even with
  // the patch check off, as in the last case.
  for (const Case& c : {Case{false, "/obb/main", std::nullopt, false}, Case{true, "/obb/main", "/obb/patch", false},
                        Case{true, "/obb/main", std::nullopt, true}, Case{false, std::nullopt, std::nullopt, true}}) {
    SCOPED_TRACE(std::to_string(c.checkPatch) + " " + c.main.value_or("-") + " " + c.patch.value_or("-"));
    // The pass before ended in Hub, so each case has to go back to the start scene first.
    ASSERT_TRUE(SceneManager::LoadScene("Start"));
    auto host = std::make_shared<PhoneHost>();
    android::NativePluginHost::Install(host);
    auto downloader = std::make_shared<PhoneDownloader>();
    downloader->main = c.main;
    downloader->patch = c.patch;
    ExpansionFileDownloader::Install(downloader);
    DownloadObbExample* loader = AddLoader(c.checkPatch);
    engine.RunFrames(2);
    if (!c.fetches) {
      EXPECT_EQ(Active(), "Hub");
      continue;
    }
    EXPECT_EQ(Active(), "Start");
    EXPECT_TRUE(loader->bPermissionRequested);
    // The system's dialog waits for the player, and the loader with it.
    engine.RunFrames(2);
    EXPECT_EQ(Active(), "Start");
    EXPECT_FALSE(Application::isFocused());
    EXPECT_EQ(host->openDialogs(), std::set<std::string>{kStorage});
    // Still a single request after two more frames; while the dialog is open the loader does not
    // ask again.
    EXPECT_EQ(std::count(host->calls.begin(), host->calls.end(), std::string("request ") + kStorage), 1);
    // Granted: back in the app, the permission is looked at again and the fetch begins.
    host->granted = true;
    // Closes the dialog. The flag set just before is what the loader finds when it asks for the
    // permission again.
    host->AnswerRequests(kStorage, true);
    engine.Step();
    EXPECT_TRUE(Application::isFocused());
    EXPECT_TRUE(loader->bMustDownloadOBB);
    EXPECT_TRUE(loader->callFetch);
    engine.RunFrames(3);
    EXPECT_EQ(Active(), "Hub");
    // Exactly one fetch, although the loader went on running for several frames after the
    // permission came.
    EXPECT_EQ(std::count(downloader->calls.begin(), downloader->calls.end(), "FetchOBB"), 1);
  }
}

TEST_F(StartSceneTest, ARefusedStoragePermissionIsAskedForAgainEachTimeTheAppRegainsFocus) {
  auto host = std::make_shared<PhoneHost>();
  android::NativePluginHost::Install(host);
  // Answered in advance, so each request is refused as soon as it is made and no dialog stays
  // open.
  host->AnswerRequests(kStorage, false);
  auto downloader = std::make_shared<PhoneDownloader>();
  ExpansionFileDownloader::Install(downloader);
  DownloadObbExample* loader = AddLoader(false);
  auto requests = [&] { return std::count(host->calls.begin(), host->calls.end(), std::string("request ") + kStorage); };
  engine.RunFrames(2);
  ASSERT_EQ(requests(), 1);
  // Each refusal closes the dialog: the focus is lost for a frame, and back in the app it asks again.
  std::vector<bool> focus;
  std::vector<long> asked;
  for (int i = 0; i < 6; ++i) {
    engine.Step();
    focus.push_back(Application::isFocused());
    asked.push_back(long(requests()));
  }
  EXPECT_EQ(focus, (std::vector<bool>{false, true, false, true, false, true}));
  // The pattern repeats every two frames: one without focus and no new request, then one with
  // focus and a request. Starting from 1, that gives 1, 2, 2, 3, 3, 4. Asking only on the return
  // of focus keeps the loader from asking on every frame.
  EXPECT_EQ(asked, (std::vector<long>{1, 2, 2, 3, 3, 4}));
  EXPECT_EQ(Active(), "Start");
  EXPECT_FALSE(loader->callFetch);
  // The player says yes at last.
  host->granted = true;
  host->AnswerRequests(kStorage, true);
  // Enough frames for the last dialog to close, the permission to be seen and the fetch to lead on
  // to Hub.
  engine.RunFrames(6);
  EXPECT_EQ(Active(), "Hub");
  EXPECT_EQ(std::count(downloader->calls.begin(), downloader->calls.end(), "FetchOBB"), 1);
}

TEST_F(StartSceneTest, TheDesktopsPermissionDialogTakesTheFocusUntilThePlayerAnswers) {
  struct Case {
    const char* name;
    std::optional<bool> answerBefore;  // the answer given before the request, if any
    bool grantedBefore;
    std::vector<bool> focus;  // after each of the four frames that follow the request
    bool granted;
  };
  const Case cases[] = {
      {"yes said before: answered at once", true, false, {false, true, true, true}, true},
      {"no said before: refused at once", false, false, {false, true, true, true}, false},
      {"no answer yet: the dialog waits", std::nullopt, false, {false, false, false, false}, false},
      {"granted already: no dialog", true, true, {true, true, true, true}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto host = std::make_shared<android::DesktopPluginHost>();
    android::NativePluginHost::Install(host);
    if (c.answerBefore) host->AnswerRequests(kCamera, *c.answerBefore);
    // A yes given in advance grants nothing by itself; it takes a request to use it. This one
    // makes the permission granted before the request under test.
    if (c.grantedBefore) host->RequestUserPermission(kCamera);
    // Lets the focus change caused by that earlier request pass, so that the four frames recorded
    // below belong to the second request alone.
    engine.RunFrames(3);
    host->RequestUserPermission(kCamera);
    std::vector<bool> focus;
    for (int i = 0; i < 4; ++i) {
      engine.Step();
      focus.push_back(Application::isFocused());
    }
    // A dialog answered in advance still costs one frame of focus, whether the answer was yes or
    // no. One without an answer keeps the focus away in all four frames, and a permission already
    // granted opens no dialog.
    EXPECT_EQ(focus, c.focus);
    EXPECT_EQ(host->HasUserAuthorizedPermission(kCamera), c.granted);
    // The answer that comes later closes an open dialog and gives the focus back.
    host->AnswerRequests(kCamera, true);
    engine.RunFrames(2);
    EXPECT_TRUE(Application::isFocused());
    EXPECT_TRUE(host->openDialogs().empty());
    // The late yes reaches only a request that is still open. The negation tests whether an answer
    // was given at all, not what it was: the case without one becomes granted, while the one
    // refused before stays refused until it is requested again.
    EXPECT_EQ(host->HasUserAuthorizedPermission(kCamera), c.granted || !c.answerBefore);
  }
}

TEST_F(StartSceneTest, WithoutExternalStorageTheStartSceneStays) {
  auto downloader = std::make_shared<PhoneDownloader>();
  // No folder stands for missing external storage, which keeps the loader from going on to the
  // files or the next scene.
  downloader->folder = std::nullopt;
  ExpansionFileDownloader::Install(downloader);
  AddLoader(false);
  engine.RunFrames(4);
  EXPECT_EQ(Active(), "Start");
  // At least two messages in four frames show that the check is repeated and not given up after
  // the first failure.
  EXPECT_GE(log.Count("[DownloadOBB] External storage is not available!"), 2);
}

// On start the wrapper opens the makers' API plug-in class and calls its test method; off the phone
// the class does not open, which is told and changes nothing else.
TEST_F(StartSceneTest, TheApiWrapperCallsItsPluginsTestMethodOnStart) {
  struct Case {
    std::shared_ptr<android::DesktopPluginHost> host;
    std::vector<std::string> calls;
    bool warned;
  };
  const Case cases[] = {
      {std::make_shared<PhoneHost>(), {"open APIPluginClass", "APIPluginClass.DebugTest()"}, false},
      {std::make_shared<android::DesktopPluginHost>(), {"open APIPluginClass"}, true},
  };
  for (const Case& c : cases) {
    android::NativePluginHost::Install(c.host);
    // Drops the messages of the case before, so that a warning found below comes from this host.
    log.Clear();
    SceneObject::Create("Api")->AddComponent<SpotifyWrapper>();
    // Adding the component makes no call yet. The plug-in is opened by the component's start,
    // which comes with the frames stepped next.
    EXPECT_TRUE(c.host->calls.empty()) << "nothing before its start";
    engine.RunFrames(2);
    EXPECT_EQ(c.host->calls, c.calls);
    EXPECT_EQ(log.Contains("[SpotifyWrapper] no Android plug-in class APIPluginClass off the phone"), c.warned);
  }
}

}  // namespace
