#pragma once
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/input/WebCamTexture.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/framework/UI_PanelGroup.h"
#include "ui/framework/UI_ScreenBase.h"

namespace engine {
class Reflector;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// The selfie: the front camera's picture behind the hub's creature, photographed through the
// render layer and handed to the share sheet. Panels: 0 live picture, 1 the photo, 2 the camera
// permission.
class SP_UI_ScreenPhoto : public Tolvan::UI::UI_ScreenBase {
  ENGINE_TYPE(SP_UI_ScreenPhoto, Tolvan::UI::UI_ScreenBase)

 public:
  static constexpr const char* kNumSelfiePreference = "NumSelfie";
  static constexpr const char* kSharedFileName = "shared img.png";
  static constexpr const char* kShareSubject = "Blorins Selfie";
  static constexpr int kJpegQuality = 100;

  static void Reflect(engine::Reflector& r);

  void TakeSelfie();
  void ShareSelfie();
  void ReturnToTakeSelfie();
  void Back();
  void OpenPhotoOptions();

  engine::Texture2D* photo() const { return virtualPhoto.get(); }
  bool started() const { return bStarted; }
  bool cameraRunning() const { return webcamTexture != nullptr; }
  int rotationCorrection() const { return rotationFix; }

  engine::Ref<Tolvan::UI::UI_PanelGroup> panelGroup;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  // Back from the system's permission request or the device settings, the screen takes the
  // answer at the end of the frame.
  void OnApplicationFocus(bool hasFocus) override;

 private:
  void CheckOrientation();
  void RefreshCameraPermission();
  void SetSelfieCamerasActive(bool active);
  void StartCamera();
  void StopCamera();
  engine::Routine CoStartCamera();
  // Copies the camera's picture into the background texture. Off the phone the camera is a
  // generated picture that nothing uploads by itself, so it is copied when it is drawn: at the
  // start and for the photo.
  void ShowCameraPicture();
  void OnCameraRendered(engine::Camera* camera);
  void Capture();
  engine::Routine CoShare(std::string text);
  std::string ShareText() const;
  static int ComputeRotationFix();
  void TakePermissionResult();

  engine::Ref<engine::RawImage> selfieLive;
  engine::Ref<engine::Material> materialSelfieBackground;
  std::unique_ptr<engine::Texture2D> virtualPhoto;
  engine::Ref<engine::RenderTexture> selfieRenderTexture;
  std::unique_ptr<engine::WebCamTexture> webcamTexture;
  // What the background material shows of the camera: its picture, frozen by a photo.
  std::unique_ptr<engine::Texture2D> cameraPicture;
  engine::WebCamDevice activeCameraDevice;
  bool bStarted = false;
  bool firstStart = true;
  bool bCheckPermissionsOptions = false;
  int rotationFix = 0;
  bool bPostPhoto = false;
  bool capturing = false;
  engine::Ref<engine::Camera> backgroundSelfieCam;
  engine::Ref<engine::Camera> combinedSelfieCam;
  engine::Ref<engine::Camera> hubCam;
  // 0 until an orientation was seen.
  int previousScreenOrientation = 0;
  std::string storeLink;
  // Scene data: the buttons of the panels.
  engine::Ref<engine::Button> takePhotoButton;
  engine::Ref<engine::Button> shareButton;
  engine::Ref<engine::Button> retakeButton;
  engine::Ref<engine::Button> backButton;
  engine::Ref<engine::Button> permissionButton;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
