#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "HubTestSupport.h"
#include "engine/animation/Animator.h"
#include "engine/core/Core.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"
#include "ui/hub/CameraPermissions.h"
#include "ui/hub/SP_UI_ScreenBlorin.h"
#include "ui/hub/SP_UI_ScreenPhoto.h"
#include "framework/platform/AndroidiOSPermissions.h"

namespace hubtest {
namespace {

using Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI::CameraPermissions;
using Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI::SP_UI_ScreenBlorin;
using Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI::SP_UI_ScreenPhoto;

constexpr const char* kCamera = "android.permission.CAMERA";

class SelfieTest : public HubTest {
 protected:
  // The hub's creature screen and its camera button.
  void OpenSelfie() {
    OpenHub();
    Press("Hub/Hub/Blorin");
    Press("Hub/Blorin/Camera");
    ASSERT_EQ(ActiveScreenName(), "Photo");
  }
  static SP_UI_ScreenPhoto* Photo() { return Get<SP_UI_ScreenPhoto>("Hub/Photo"); }
  // The camera was asked for before, so the creature screen's camera button sends the player to
  // the device settings. The screen opens no screen after the button, so that it stays on while
  // the player is away.
  SP_UI_ScreenBlorin* CreatureScreenSentToTheSettings() {
    OpenHub();
    auto preferences = Preferences();
    preferences.SetInt(CameraPermissions::kFirstOpenPreference, 1);
    preferences.Save();
    host_->settingsOpen = true;
    auto* screen = engine::SceneObject::Create("Creature screen")->AddComponent<SP_UI_ScreenBlorin>();
    engine_.Step();
    screen->AR();
    return screen;
  }
  // The panel the screen shows: the one whose animator has "Enabled" on.
  static int ShownPanel() {
    const char* panels[] = {"Live", "Photo", "Permission"};
    int shown = -1;
    for (int i = 0; i < 3; ++i)
      if (Get<engine::Animator>(std::string("Hub/Photo/Panels/") + panels[i])->GetBool("Enabled")) shown = shown < 0 ? i : 99;
    return shown;
  }
  std::filesystem::path SharedFile() const { return engine::TemporaryCache::Get() / "shared img.png"; }
  static std::vector<std::uint8_t> Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

TEST_F(SelfieTest, APhotoIsWrittenAsJpegAndHandedToTheShareSheet) {
  host_->granted = true;
  OpenSelfie();
  EXPECT_EQ(ShownPanel(), 0);
  EXPECT_EQ(Count({"CustomBlorin", "Selfie", ""}), 1);
  EXPECT_TRUE(Photo()->started());
  EXPECT_TRUE(Photo()->cameraRunning());

  Press("Hub/Photo/Panels/Live/TakePhoto", 20);
  EXPECT_EQ(ShownPanel(), 1);
  engine::Texture2D* photo = Photo()->photo();
  ASSERT_NE(photo, nullptr);
  EXPECT_EQ(photo->width(), 1280);
  EXPECT_EQ(photo->height(), 720);
  EXPECT_EQ(Get<engine::RawImage>("Hub/Photo/Panels/Photo/Picture")->texture.get(), photo);
  // The camera stops at the end of the capture's frame.
  EXPECT_FALSE(Photo()->cameraRunning());

  Press("Hub/Photo/Panels/Photo/Share", 4);
  const std::vector<std::uint8_t> jpeg = Bytes(SharedFile());
  ASSERT_GT(jpeg.size(), 4u);
  EXPECT_EQ(jpeg[0], 0xFF);
  EXPECT_EQ(jpeg[1], 0xD8);
  EXPECT_EQ(jpeg[jpeg.size() - 2], 0xFF);
  EXPECT_EQ(jpeg[jpeg.size() - 1], 0xD9);
  std::string error;
  auto decoded = engine::Texture2D::Decode(jpeg, error);
  ASSERT_TRUE(decoded) << error;
  EXPECT_EQ(decoded->width(), 1280);
  EXPECT_EQ(decoded->height(), 720);
  const auto& shared = engine::ShareSheet::requests();
  ASSERT_EQ(shared.size(), 1u);
  EXPECT_EQ(shared[0].file, SharedFile());
  EXPECT_EQ(shared[0].subject, "Blorins Selfie");
  EXPECT_EQ(shared[0].text.rfind("Checkout my Blorin selfie! <3\nPlay Zovavir Idero: https://", 0), 0u) << shared[0].text;
  EXPECT_EQ(Preferences().GetInt("NumSelfie"), 1);

  // Two more shares overwrite the same file and count.
  Press("Hub/Photo/Panels/Photo/Share", 4);
  Press("Hub/Photo/Panels/Photo/Share", 4);
  EXPECT_EQ(engine::ShareSheet::requests().size(), 3u);
  EXPECT_EQ(Preferences().GetInt("NumSelfie"), 3);
  EXPECT_EQ(Count({"CustomBlorin", "Share", "Selfie"}), 3);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(engine::TemporaryCache::Get()), {}), 1);

  // Retake: the live picture again, the held photo until the next capture replaces it.
  Press("Hub/Photo/Panels/Photo/Retake", 20);
  EXPECT_EQ(ShownPanel(), 0);
  EXPECT_TRUE(Photo()->cameraRunning());
  EXPECT_EQ(Photo()->photo(), photo);
  Press("Hub/Photo/Panels/Live/TakePhoto", 20);
  ASSERT_NE(Photo()->photo(), nullptr);

  // Leaving the screen destroys the photo and stops the camera.
  Press("Hub/Photo/Back");
  EXPECT_EQ(ActiveScreenName(), "Blorin");
  EXPECT_EQ(Photo()->photo(), nullptr);
  EXPECT_FALSE(Photo()->cameraRunning());
}

TEST_F(SelfieTest, AShareThatDidNotHappenIsNeitherCountedNorClaimed) {
  struct Case {
    const char* name;
    bool sheetFails;
    bool cacheUnwritable;
    const char* line;
  } cases[] = {
      {"share sheet fails", true, false, "the selfie was not shared: the share sheet did not open"},
      {"cache cannot be written", false, true, "the selfie was not written, nothing shared"},
  };
  host_->granted = true;
  OpenSelfie();
  Press("Hub/Photo/Panels/Live/TakePhoto", 20);
  ASSERT_NE(Photo()->photo(), nullptr);
  for (const Case& c : cases) {
    engine::ShareSheet::Reset();
    engine::ShareSheet::SetFailing(c.sheetFails);
    if (c.cacheUnwritable) {
      std::ofstream(folder_ / "not-a-folder") << "x";
      engine::TemporaryCache::Set(folder_ / "not-a-folder" / "cache");
    }
    engine::LogCapture log;
    Press("Hub/Photo/Panels/Photo/Share", 4);
    EXPECT_TRUE(log.Contains(c.line)) << c.name;
    EXPECT_TRUE(engine::ShareSheet::requests().empty()) << c.name;
    EXPECT_EQ(Preferences().GetInt("NumSelfie"), 0) << c.name;
    EXPECT_EQ(Count({"CustomBlorin", "Share", "Selfie"}), 0) << c.name;
    EXPECT_EQ(ActiveScreenName(), "Photo") << c.name;
    engine::TemporaryCache::Clear();
  }
}

TEST_F(SelfieTest, ARefusedPermissionKeepsThePermissionPanel) {
  OpenHub();
  Press("Hub/Hub/Blorin");
  // The first press of the camera button asks once and remembers it, whatever the answer; the
  // system's dialog has the focus until the player refuses.
  Press("Hub/Blorin/Camera");
  EXPECT_EQ(host_->Count(std::string("request ") + kCamera), 1);
  EXPECT_EQ(Preferences().GetInt(CameraPermissions::kFirstOpenPreference), 1);
  EXPECT_FALSE(engine::Application::isFocused());
  host_->AnswerRequests(kCamera, false);
  engine_.RunFrames(2);
  EXPECT_TRUE(engine::Application::isFocused());
  ASSERT_EQ(ActiveScreenName(), "Photo");
  EXPECT_EQ(ShownPanel(), 2);
  EXPECT_FALSE(Photo()->cameraRunning());
  // The other panels' buttons do nothing without the camera.
  {
    engine::LogCapture stale;
    Press("Hub/Photo/Panels/Live/TakePhoto", 10);
    Press("Hub/Photo/Panels/Photo/Retake", 10);
    EXPECT_TRUE(stale.Contains("no camera picture: no photo taken"));
    EXPECT_EQ(Photo()->photo(), nullptr);
    EXPECT_FALSE(Photo()->cameraRunning());
    EXPECT_EQ(ShownPanel(), 2);
  }
  // Asked before: the permission button opens the device settings; without them nothing opens
  // and the app keeps its focus.
  engine::LogCapture log;
  Press("Hub/Photo/Panels/Permission/Allow", 20);
  EXPECT_EQ(host_->Count(std::string("request ") + kCamera), 1);
  EXPECT_EQ(host_->Count("SinglePlayerUtils.OpenDeviceSettings()"), 0);
  EXPECT_TRUE(engine::Application::isFocused());
  EXPECT_EQ(ShownPanel(), 2);
  // Back from the device settings without the permission: the panel stays.
  host_->settingsOpen = true;
  Press("Hub/Photo/Panels/Permission/Allow", 20);
  EXPECT_EQ(host_->Count("SinglePlayerUtils.OpenDeviceSettings()"), 1);
  EXPECT_FALSE(engine::Application::isFocused());
  EXPECT_FALSE(log.Contains("the camera permission is refused"));
  engine::Application::ReportFocus(true);
  engine_.RunFrames(20);
  EXPECT_TRUE(log.Contains("the camera permission is refused"));
  EXPECT_EQ(ShownPanel(), 2);
  // Granted in the device settings: back on the screen, the live picture starts.
  Press("Hub/Photo/Panels/Permission/Allow", 20);
  host_->granted = true;
  EXPECT_EQ(ShownPanel(), 2);
  engine::Application::ReportFocus(true);
  engine_.RunFrames(20);
  EXPECT_EQ(ShownPanel(), 0);
  EXPECT_TRUE(Photo()->cameraRunning());
  // A stale press of the photo panel's share with no photo held shares nothing.
  engine::LogCapture log2;
  Press("Hub/Photo/Panels/Photo/Share", 4);
  EXPECT_TRUE(log2.Contains("no photo held: nothing shared"));
  EXPECT_TRUE(engine::ShareSheet::requests().empty());
}

// Looks at the screens in the after-frame step, before the routines at the end of the frame.
class LateProbe : public engine::Behaviour {
  ENGINE_TYPE(LateProbe, engine::Behaviour)

 public:
  std::function<void()> look;

 protected:
  void LateUpdate() override {
    if (look) look();
  }
};

// Back from the system or the device settings with the permission granted, each screen takes the
// answer at the end of the frame in which the app has its focus again, not before.
TEST_F(SelfieTest, ThePermissionIsTakenAtTheEndOfTheFrameOfTheRegainedFocus) {
  struct Case {
    const char* name;
    bool askedBefore;  // the device settings open, else the system's dialog
    std::vector<std::string> late;  // focus and camera in the after-frame step of three frames
    std::vector<std::string> end;   // the camera after each of them
  };
  const Case cases[] = {
      {"the system's dialog, answered at once", false, {"away off", "focus off", "focus on"}, {"off", "on", "on"}},
      {"the device settings, left for a while", true, {"focus off", "focus on", "focus on"}, {"on", "on", "on"}},
  };
  auto camera = [] { return std::string(Photo()->cameraRunning() ? "on" : "off"); };
  OpenHub();
  Press("Hub/Hub/Blorin");
  // The first ask is refused: the selfie screen shows its permission panel.
  host_->AnswerRequests(kCamera, false);
  Press("Hub/Blorin/Camera");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(ActiveScreenName(), "Photo");
    ASSERT_EQ(ShownPanel(), 2);
    auto preferences = Preferences();
    preferences.SetInt(CameraPermissions::kFirstOpenPreference, c.askedBefore ? 1 : 0);
    preferences.Save();
    host_->settingsOpen = c.askedBefore;
    host_->calls.clear();
    if (c.askedBefore) {
      Photo()->OpenPhotoOptions();
      EXPECT_EQ(host_->Count("SinglePlayerUtils.OpenDeviceSettings()"), 1);
      engine_.RunFrames(5);
      host_->granted = true;
      engine::Application::ReportFocus(true);
    } else {
      host_->AnswerRequests(kCamera, true);
      Photo()->OpenPhotoOptions();
      EXPECT_EQ(host_->Count(std::string("request ") + kCamera), 1);
    }
    std::vector<std::string> late, end;
    auto* probe = engine::SceneObject::Create("Probe")->AddComponent<LateProbe>();
    probe->look = [&] {
      late.push_back(std::string(engine::Application::isFocused() ? "focus " : "away ") + camera());
    };
    for (int i = 0; i < 3; ++i) {
      engine_.Step();
      end.push_back(camera());
    }
    EXPECT_EQ(late, c.late);
    EXPECT_EQ(end, c.end);
    // The live panel shows once the panels have switched.
    engine_.RunFrames(20);
    EXPECT_EQ(ShownPanel(), 0);
    engine::Object::DestroyImmediate(probe->sceneObject());
    // Back on the permission panel for the next case.
    host_->granted = false;
    host_->AnswerRequests(kCamera, false);
    host_->settingsOpen = false;
    Press("Hub/Photo/Back");
    Press("Hub/Blorin/Camera");
  }
}

// The hub's camera button sends the player to the device settings; back in the app, the cached
// permission is refreshed at the end of that frame and the flag cleared.
TEST_F(SelfieTest, TheCreatureScreenRefreshesThePermissionAtTheEndOfTheFrameOfTheRegainedFocus) {
  SP_UI_ScreenBlorin* screen = CreatureScreenSentToTheSettings();
  EXPECT_TRUE(screen->checkingPermissionsOptions());
  EXPECT_EQ(host_->Count("SinglePlayerUtils.OpenDeviceSettings()"), 1);
  engine_.RunFrames(4);
  EXPECT_FALSE(engine::Application::isFocused());
  EXPECT_TRUE(screen->checkingPermissionsOptions());
  const std::string has = std::string("has ") + kCamera;
  const int asked = host_->Count(has);
  host_->granted = true;
  std::vector<std::string> seen;
  auto* probe = engine::SceneObject::Create("Probe")->AddComponent<LateProbe>();
  probe->look = [&] {
    seen.push_back(std::to_string(screen->checkingPermissionsOptions()) + " " + std::to_string(host_->Count(has) - asked));
  };
  engine::Application::ReportFocus(true);
  engine_.Step();
  EXPECT_EQ(seen, std::vector<std::string>{"1 0"});
  EXPECT_FALSE(screen->checkingPermissionsOptions());
  EXPECT_EQ(host_->Count(has), asked + 1);
  EXPECT_TRUE(Tolvan::Platform::AndroidiOS::NativeFeatures::AndroidiOSPermissions::bCameraPermission);
  // Losing and regaining the focus again asks nothing more.
  engine::Application::ReportFocus(false);
  engine::Application::ReportFocus(true);
  engine_.RunFrames(3);
  EXPECT_EQ(host_->Count(has), asked + 1);
}

TEST_F(SelfieTest, ThePermissionAnswerFromTheSettingsEndsTheWaitForTheRegainedFocus) {
  SP_UI_ScreenBlorin* screen = CreatureScreenSentToTheSettings();
  ASSERT_TRUE(screen->checkingPermissionsOptions());
  screen->OnCameraPermissionResultOptions(true);
  EXPECT_FALSE(screen->checkingPermissionsOptions());
  // The focus that comes back later refreshes nothing more.
  const int asked = host_->Count(std::string("has ") + kCamera);
  engine::Application::ReportFocus(true);
  engine_.RunFrames(3);
  EXPECT_EQ(host_->Count(std::string("has ") + kCamera), asked);
}

TEST_F(SelfieTest, TheFirstPressOfTheCameraButtonAsksTheSystemAndAGrantStartsTheLivePicture) {
  host_->grantOnRequest = true;
  OpenHub();
  Press("Hub/Hub/Blorin");
  // The hub's camera button asks first; granted, the selfie starts live.
  Press("Hub/Blorin/Camera");
  EXPECT_EQ(host_->Count(std::string("request ") + kCamera), 1);
  EXPECT_EQ(ShownPanel(), 0);
  EXPECT_TRUE(Photo()->cameraRunning());
  EXPECT_EQ(Photo()->rotationCorrection(), 360);
}

// The correction taken from the front camera's and the device's orientations when the live
// picture first starts; a failing query is reported and corrects nothing.
struct RotationCase {
  int camera;
  int natural;
  const char* failing;
  int expected;
  const char* line;
};

class SelfieRotationTest : public SelfieTest, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(SelfieRotationTest, TheCorrectionComesFromTheCameraAndDeviceOrientations) {
  const RotationCase& c = GetParam();
  host_->granted = true;
  host_->cameraOrientation = c.camera;
  host_->naturalOrientation = c.natural;
  host_->failingQuery = c.failing;
  engine::LogCapture log;
  OpenSelfie();
  EXPECT_EQ(Photo()->rotationCorrection(), c.expected);
  EXPECT_TRUE(log.Contains(c.line));
  EXPECT_EQ(ShownPanel(), 0);
  EXPECT_TRUE(Photo()->cameraRunning());
}

INSTANTIATE_TEST_SUITE_P(
    Orientations, SelfieRotationTest,
    ::testing::Values(
        RotationCase{0, 0, "", 360, "Camera orientation = 0"},
        RotationCase{270, 0, "", 90, "Device's natural orientation = 0"},
        RotationCase{90, 0, "", 270, "Camera orientation = 90"},
        RotationCase{300, 90, "", 330, "Device's natural orientation = 90"},
        RotationCase{-1, 90, "", 90, "Camera orientation = -1"},
        RotationCase{270, -1, "", 90, "Device's natural orientation = -1"},
        RotationCase{90, 0, "GetFrontFacingCameraOrientation", 90,
                     "ERROR GETTING THE ORIENTATION OF THE FRONT FACING CAMERA: camera service gone"},
        RotationCase{90, 0, "GetDeviceDefaultOrientation", 90,
                     "ERROR GETTING THE NATURAL ORIENTATION OF THE FRONT FACING CAMERA: camera service gone"}));

}  // namespace
}  // namespace hubtest
