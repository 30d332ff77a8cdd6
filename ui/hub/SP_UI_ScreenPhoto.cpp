/*
 * Runs the selfie screen from camera permission to shared picture. Enabling it checks the
 * permission, opens a front-facing camera and waits in a coroutine until real frames arrive, then
 * copies one into the background material. TakeSelfie freezes the camera and triggers a render;
 * the post-render callback leads to Capture, which reads the combined view into virtualPhoto and
 * stops the camera afterwards. Sharing encodes that photo, writes it to the temporary folder and
 * opens the share sheet. webcamTexture, virtualPhoto and the flags bStarted, bPostPhoto and
 * bCheckPermissionsOptions carry the state between these steps.
 */
#include "ui/hub/SP_UI_ScreenPhoto.h"

#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/data/Reflector.h"
#include "engine/platform/FileIO.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/ShareSheet.h"
#include "framework/core/HDebug.h"
#include "framework/platform/AndroidSinglePlayerNativeUtils.h"
#include "framework/platform/PersistentData.h"
#include "framework/services/AsyncUtils.h"
#include "framework/services/MainSystem.h"
#include "framework/web/SimpleGoogleAnalytics.h"
#include "ui/hub/CameraPermissions.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

namespace {
// A camera narrower than this counts as not yet delivering frames: CoStartCamera keeps waiting and
// Update leaves the orientation alone.
constexpr int kMinCameraWidth = 100;
constexpr int kPanelLive = 0;
constexpr int kPanelPhoto = 1;
constexpr int kPanelPermission = 2;

void Track(AnalyticsEventType type) {
  if (SimpleGoogleAnalytics* analytics = MainSystem::simpleGoogleAnalytics()) analytics->TrackEventType(type, "", "");
}

// Without an AsyncUtils service the action runs at once, inside the caller, so callers must be
// finished with whatever the action changes before they pass it in.
void RunAtEndOfFrame(std::function<void()> action) {
  if (AsyncUtils* async = MainSystem::asyncUtils())
    async->DoNextFrame(std::move(action));
  else
    action();
}

// A failed orientation query is logged with its error line and answers -1, which corrects nothing.
int QueryOrientation(int (*query)(), const char* valueLine, const char* errorLine) {
  try {
    const int value = query();
    engine::Debug::Log(valueLine + std::to_string(value));
    return value;
  } catch (const std::exception& e) {
    engine::Debug::LogError(errorLine + std::string(e.what()));
    return -1;
  }
}
}  // namespace

void SP_UI_ScreenPhoto::Reflect(engine::Reflector& r) {
  Tolvan::UI::UI_ScreenBase::Reflect(r);
  r.Field("panelGroup", &SP_UI_ScreenPhoto::panelGroup);
  r.Field("selfieLive", &SP_UI_ScreenPhoto::selfieLive);
  r.Field("materialSelfieBackground", &SP_UI_ScreenPhoto::materialSelfieBackground);
  r.Field("selfieRenderTexture", &SP_UI_ScreenPhoto::selfieRenderTexture);
  r.Field("backgroundSelfieCam", &SP_UI_ScreenPhoto::backgroundSelfieCam);
  r.Field("combinedSelfieCam", &SP_UI_ScreenPhoto::combinedSelfieCam);
  r.Field("hubCam", &SP_UI_ScreenPhoto::hubCam);
  r.Field("storeLink", &SP_UI_ScreenPhoto::storeLink);
  r.Field("takePhotoButton", &SP_UI_ScreenPhoto::takePhotoButton);
  r.Field("shareButton", &SP_UI_ScreenPhoto::shareButton);
  r.Field("retakeButton", &SP_UI_ScreenPhoto::retakeButton);
  r.Field("backButton", &SP_UI_ScreenPhoto::backButton);
  r.Field("permissionButton", &SP_UI_ScreenPhoto::permissionButton);
}

void SP_UI_ScreenPhoto::Awake() {
  Tolvan::UI::UI_ScreenBase::Awake();
  if (takePhotoButton) takePhotoButton->onClick.Add(this, &SP_UI_ScreenPhoto::TakeSelfie);
  if (shareButton) shareButton->onClick.Add(this, &SP_UI_ScreenPhoto::ShareSelfie);
  if (retakeButton) retakeButton->onClick.Add(this, &SP_UI_ScreenPhoto::ReturnToTakeSelfie);
  if (backButton) backButton->onClick.Add(this, &SP_UI_ScreenPhoto::Back);
  if (permissionButton) permissionButton->onClick.Add(this, &SP_UI_ScreenPhoto::OpenPhotoOptions);
}

void SP_UI_ScreenPhoto::OnEnable() {
  Tolvan::UI::UI_ScreenBase::OnEnable();
  // Zero means no orientation was seen yet, so the first enable has nothing to compare with.
  if (previousScreenOrientation != 0) CheckOrientation();
  previousScreenOrientation = int(engine::Screen::orientation());
  // Removing before adding keeps a single registration even if the screen is enabled twice in a
  // row.
  engine::Camera::onPostRender().Remove(this, &SP_UI_ScreenPhoto::OnCameraRendered);
  engine::Camera::onPostRender().Add(this, &SP_UI_ScreenPhoto::OnCameraRendered);
  // Must come before RefreshCameraPermission, which may set it to true again.
  bStarted = false;
  RefreshCameraPermission();
  Track(AnalyticsEventType::SelfieClick);
}

void SP_UI_ScreenPhoto::OnDisable() {
  Tolvan::UI::UI_ScreenBase::OnDisable();
  engine::Camera::onPostRender().Remove(this, &SP_UI_ScreenPhoto::OnCameraRendered);
  // The image lets go of the photo before the photo is destroyed; a texture that is not this photo
  // is left in place.
  if (selfieLive && selfieLive->texture.get() == virtualPhoto.get()) selfieLive->texture = nullptr;
  virtualPhoto.reset();
}

// The material is a referenced asset that can outlive the screen, while cameraPicture dies with
// it. The material is cleared only if it still shows this screen's picture.
void SP_UI_ScreenPhoto::OnDestroy() {
  Tolvan::UI::UI_ScreenBase::OnDestroy();
  if (materialSelfieBackground && materialSelfieBackground->GetTexture("_MainTex") == cameraPicture.get())
    materialSelfieBackground->SetTexture("_MainTex", nullptr);
}

// Records and logs a change of orientation; it does not touch rotationFix.
void SP_UI_ScreenPhoto::CheckOrientation() {
  const int now = int(engine::Screen::orientation());
  if (now == previousScreenOrientation) return;
  previousScreenOrientation = now;
  engine::Debug::Log("------- HandleRotationFixSwitchScreenOrientation -------");
}

// Leads to the permission panel, or to a running camera and the live panel. Without a front-facing
// camera it returns with the panel unchanged.
void SP_UI_ScreenPhoto::RefreshCameraPermission() {
  if (!CameraPermissions::Refresh()) {
    if (panelGroup) panelGroup->SetActivePanel(kPanelPermission);
    return;
  }
  SetSelfieCamerasActive(true);
  // The correction is computed once per screen object, the first time the permission is found
  // granted, and kept for later visits.
  if (firstStart) {
    rotationFix = ComputeRotationFix();
    firstStart = false;
  }
  StartCamera();
  if (!webcamTexture) return;
  // With a photo still held, bStarted stays as it was and Update does not begin watching the
  // orientation.
  if (!virtualPhoto) bStarted = true;
  if (panelGroup) panelGroup->SetActivePanel(kPanelLive);
}

// The hub camera is the inverse of the two selfie cameras, so the hub view returns whenever they
// are switched off.
void SP_UI_ScreenPhoto::SetSelfieCamerasActive(bool active) {
  if (backgroundSelfieCam) backgroundSelfieCam->SetEnabled(active);
  if (combinedSelfieCam) combinedSelfieCam->SetEnabled(active);
  if (hubCam) hubCam->SetEnabled(!active);
}

void SP_UI_ScreenPhoto::StartCamera() {
  // Releases any earlier camera first. This also switches the selfie cameras off, which is why
  // they are switched on again at the end.
  StopCamera();
  for (const engine::WebCamDevice& device : engine::WebCamTexture::devices()) {
    // Each match replaces the one before, so with two front-facing devices the second listed is
    // used.
    if (!device.isFrontFacing) continue;
    activeCameraDevice = device;
    webcamTexture = std::make_unique<engine::WebCamTexture>(device.name, engine::Screen::width(), engine::Screen::height());
  }
  // StopCamera has already given the view back to the hub camera at this point.
  if (!webcamTexture) {
    HDebug::LogWithClassFuncionHeader("no front-facing camera: the selfie camera does not start");
    return;
  }
  StartRoutine(CoStartCamera());
  SetSelfieCamerasActive(true);
}

// Waits frame by frame until the camera reports a usable width, then shows its first picture.
engine::Routine SP_UI_ScreenPhoto::CoStartCamera() {
  // This pointer only identifies the camera the routine was started for. If StopCamera or a
  // restart replaces webcamTexture during the wait, the comparison fails first and the old object
  // is not read again.
  engine::WebCamTexture* camera = webcamTexture.get();
  camera->Play();
  while (webcamTexture.get() == camera && camera->width() < kMinCameraWidth) co_await engine::Wait::NextFrame{};
  if (webcamTexture.get() == camera) ShowCameraPicture();
}

// Can be called with no camera running; the view goes back to the hub camera either way.
void SP_UI_ScreenPhoto::StopCamera() {
  if (webcamTexture) {
    webcamTexture->Stop();
    webcamTexture.reset();
  }
  SetSelfieCamerasActive(false);
}

void SP_UI_ScreenPhoto::ShowCameraPicture() {
  if (!webcamTexture || !materialSelfieBackground) return;
  const int w = webcamTexture->width(), h = webcamTexture->height();
  // The texture is made anew only when the camera's size changes, and the material is pointed at
  // it further down.
  if (!cameraPicture || cameraPicture->width() != w || cameraPicture->height() != h)
    cameraPicture = std::make_unique<engine::Texture2D>(w, h);
  const std::vector<uint8_t>& bytes = webcamTexture->GetPixels32();
  // Four bytes, one per channel, make one pixel: a 640 by 480 picture gives 307200 pixels from
  // 1228800 bytes. Dividing by 255 maps 0 to 0.0, 51 to 0.2 and 255 to 1.0.
  std::vector<glm::vec4> pixels(size_t(w) * size_t(h));
  for (size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = glm::vec4(bytes[i * 4], bytes[i * 4 + 1], bytes[i * 4 + 2], bytes[i * 4 + 3]) / 255.0f;
  cameraPicture->SetPixels(pixels);
  cameraPicture->Apply();
  materialSelfieBackground->SetTexture("_MainTex", cameraPicture.get());
}

void SP_UI_ScreenPhoto::Update() {
  engine::Behaviour::Update();
  // After a photo the camera is released, so this returns early until the camera is started again.
  if (!bStarted || !webcamTexture) return;
  if (webcamTexture->width() >= kMinCameraWidth) {
    CheckOrientation();
  } else {
    engine::Debug::Log("Still waiting another frame for correct info...");
  }
}

void SP_UI_ScreenPhoto::TakeSelfie() {
  if (!webcamTexture) {
    HDebug::LogWithClassFuncionHeader("no camera picture: no photo taken");
    return;
  }
  // Pausing first holds the camera still, so the copy made next is the picture that ends up in the
  // photo.
  webcamTexture->Pause();
  ShowCameraPicture();
  // Headless, nothing renders on its own: the capture follows the first of these renders.
  bPostPhoto = true;
  if (backgroundSelfieCam) backgroundSelfieCam->Render();
  if (combinedSelfieCam) combinedSelfieCam->Render();
  if (panelGroup) panelGroup->SetActivePanel(kPanelPhoto);
}

// Runs after a render of whichever camera finished, and does nothing unless TakeSelfie asked for a
// photo. Capture renders cameras itself, which can raise this callback again; capturing stops that
// from nesting.
void SP_UI_ScreenPhoto::OnCameraRendered(engine::Camera*) {
  if (!bPostPhoto || capturing) return;
  capturing = true;
  Capture();
  capturing = false;
}

void SP_UI_ScreenPhoto::Capture() {
  // Cleared before anything can fail, so an early return drops the request instead of repeating it
  // on the next render.
  bPostPhoto = false;
  // The previous photo is detached from the image and released before a new one is made; if the
  // capture then fails, no photo is held.
  if (selfieLive && selfieLive->texture.get() == virtualPhoto.get()) selfieLive->texture = nullptr;
  virtualPhoto.reset();
  engine::RenderTexture* target = selfieRenderTexture.get();
  if (!target || !combinedSelfieCam) {
    HDebug::LogWithClassFuncionHeader("no render texture or combined camera: no photo taken");
    return;
  }
  const int w = engine::Screen::width(), h = engine::Screen::height();
  // The target must match the screen size, because the photo is created at that size and
  // ReadPixels copies a rectangle of it.
  if (target->width() != w || target->height() != h) target->SetSize(w, h);
  combinedSelfieCam->SetTargetTexture(target);
  virtualPhoto = std::make_unique<engine::Texture2D>(w, h, engine::TextureFormat::RGBA32);
  if (backgroundSelfieCam) backgroundSelfieCam->Render();
  combinedSelfieCam->Render();
  // ReadPixels names no source, so the target is made active for the read. Both the active texture
  // and the camera's target are reset afterwards, so later renders do not go into the photo's
  // texture.
  engine::RenderTexture::SetActive(target);
  virtualPhoto->ReadPixels(engine::RectInt{0, 0, w, h}, 0, 0);
  virtualPhoto->Apply();
  combinedSelfieCam->SetTargetTexture(nullptr);
  engine::RenderTexture::SetActive(nullptr);
  if (selfieLive) selfieLive->texture = virtualPhoto.get();
  // This runs inside a render callback, so stopping the camera is put off. The lambda holds a Ref
  // and tests it, because the screen may be gone by then.
  RunAtEndOfFrame([self = engine::Ref<SP_UI_ScreenPhoto>(this)] {
    if (self) self->StopCamera();
  });
}

std::string SP_UI_ScreenPhoto::ShareText() const {
  return "Checkout my Blorin selfie! <3\nPlay Zovavir Idero: " + storeLink;
}

void SP_UI_ScreenPhoto::ShareSelfie() { StartRoutine(CoShare(ShareText())); }

// The text is taken by value because the routine goes on after ShareSelfie has returned and its
// temporary string is gone.
engine::Routine SP_UI_ScreenPhoto::CoShare(std::string text) {
  co_await engine::Wait::EndOfFrame{};
  // Checked after the wait, since OnDisable may have dropped the photo in the meantime.
  if (!virtualPhoto) {
    HDebug::LogWithClassFuncionHeader("no photo held: nothing shared");
    co_return;
  }
  const std::vector<uint8_t> jpeg = virtualPhoto->EncodeToJPG(kJpegQuality);
  const std::filesystem::path folder = engine::TemporaryCache::Get();
  const std::filesystem::path file = folder / kSharedFileName;
  std::string error;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // The first failure wins: an empty encoding is reported before a folder error, and the file is
  // written only when neither occurred. A folder that already exists is no error.
  if (jpeg.empty()) error = "the photo could not be encoded";
  if (error.empty() && ec) error = "the folder " + folder.string() + " cannot be made: " + ec.message();
  if (error.empty()) engine::WriteFileAtomically(file, jpeg, error);
  if (!error.empty()) {
    HDebug::LogErrorWithClassFuncionHeader("the selfie was not written, nothing shared: " + error);
    co_return;
  }
  co_await engine::Wait::EndOfFrame{};
  if (!engine::ShareSheet::Share(file, kShareSubject, text, error)) {
    HDebug::LogErrorWithClassFuncionHeader("the selfie was not shared: " + error);
    co_return;
  }
  // Reached only after the share sheet accepted the file, so failed attempts are not counted. A
  // missing entry reads as 0, and the first share stores 1.
  engine::Preferences preferences(Tolvan::Platform::PersistentData::PathOf(engine::Preferences::kFileName));
  preferences.SetInt(kNumSelfiePreference, preferences.GetInt(kNumSelfiePreference, 0) + 1);
  preferences.Save();
  Track(AnalyticsEventType::SelfieSend);
}

// Checks the permission anew, as it may have been withdrawn since the photo. The old photo stays
// held until the next Capture or OnDisable drops it.
void SP_UI_ScreenPhoto::ReturnToTakeSelfie() {
  if (!CameraPermissions::Refresh()) {
    if (panelGroup) panelGroup->SetActivePanel(kPanelPermission);
    return;
  }
  StartCamera();
  if (panelGroup) panelGroup->SetActivePanel(kPanelLive);
}

// Releases the camera and ends the orientation watch; the photo is left for OnDisable to drop.
void SP_UI_ScreenPhoto::Back() {
  StopCamera();
  SetSelfieCamerasActive(false);
  bStarted = false;
}

void SP_UI_ScreenPhoto::OpenPhotoOptions() {
  // Set before the request, so that OnApplicationFocus knows the next return of focus brings an
  // answer.
  bCheckPermissionsOptions = true;
  // The system's request is used the first time; after that the player is sent to the settings.
  if (!CameraPermissions::AskedBefore())
    CameraPermissions::RequestFirstTime();
  else
    CameraPermissions::OpenSettings();
}

void SP_UI_ScreenPhoto::OnApplicationFocus(bool hasFocus) {
  // Focus changes that do not follow a press of the permission button are ignored.
  if (!hasFocus || !bCheckPermissionsOptions) return;
  RunAtEndOfFrame([self = engine::Ref<SP_UI_ScreenPhoto>(this)] {
    if (self) self->TakePermissionResult();
  });
}

void SP_UI_ScreenPhoto::TakePermissionResult() {
  // One request is answered once: after a refusal, regaining focus does nothing until the button
  // is pressed again.
  bCheckPermissionsOptions = false;
  if (!CameraPermissions::Refresh()) {
    HDebug::LogWithClassFuncionHeader("the camera permission is refused: the selfie stays on the permission panel");
    return;
  }
  // Everything is brought back to the stopped state before the usual start path runs.
  StopCamera();
  SetSelfieCamerasActive(false);
  bStarted = false;
  RefreshCameraPermission();
}

// Combines the camera's and the device's orientation into the angle that rotationCorrection
// returns.
int SP_UI_ScreenPhoto::ComputeRotationFix() {
  using Utils = Tolvan::Platform::Android::NativeFeatures::AndroidSinglePlayerNativeUtils;
  const int a = QueryOrientation(&Utils::GetFrontFacingCameraOrientation, "Camera orientation = ",
                                 "ERROR GETTING THE ORIENTATION OF THE FRONT FACING CAMERA: ");
  const int b = QueryOrientation(&Utils::GetDeviceDefaultOrientation, "Device's natural orientation = ",
                                 "ERROR GETTING THE NATURAL ORIENTATION OF THE FRONT FACING CAMERA: ");
  // Orientations 90 and 0 give 270 - 90 = 180, and 270 is returned; 270 and 0 give 0, and 90 is
  // returned. The remainder keeps its sign, so a sum of 300 gives -30 and a result of 60. If
  // either query failed, the correction is 0 and the result 90.
  const int correction = (a == -1 || b == -1) ? 0 : (270 - ((a + b) % 360)) % 360;
  return correction + 90;
}

ENGINE_REGISTER(SP_UI_ScreenPhoto)

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
