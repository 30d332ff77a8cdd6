#pragma once
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "genome/BlorinMenu.h"
#include "input/Scroll.h"
#include "ui/framework/UI_ScreenBase.h"
#include "ui/hub/SP_UI_ScreenCustomizeBase.h"

namespace engine {
class Reflector;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// The hub's creature screen: the focused creature with the buttons to customise it and to open
// the selfie camera, whose permission it asks for first.
class SP_UI_ScreenBlorin : public Tolvan::UI::UI_ScreenBase {
  ENGINE_TYPE(SP_UI_ScreenBlorin, Tolvan::UI::UI_ScreenBase)

 public:
  static constexpr const char* ANIM_BOOL_ACTIVE = "Active";

  static void Reflect(engine::Reflector& r);

  // The back button's own transition is the menu's; the screen has nothing to undo.
  void Back() {}
  void Customize();
  void CustomizeDance();
  void OnNextBlorinArrowPressed();
  void OnPrevBlorinArrowPressed();
  void ChangeBlorin(int idxInc);
  void OnHubCameraInterpolationFinished();
  void AR();
  void OnCameraPermissionResultOptions(bool granted);
  bool CanClickOnBlorin() const;
  BlorinHub* FocusedBlorin() const;
  bool checkingPermissionsOptions() const { return bCheckPermissionsOptions; }

 protected:
  void Awake() override;
  void Update() override;
  // Back from the device settings, the permission is looked at again at the end of the frame.
  void OnApplicationFocus(bool hasFocus) override;

 private:
  engine::Ref<engine::Animator> arrowsAnimator;
  std::vector<engine::Ref<BlorinHub>> blorinsIdxOrderedByHorizontalPos;
  int currentOrderedBlorinIdx = 0;
  engine::Ref<Tolvan::Scroll> scroll;
  bool bCheckPermissionsOptions = false;
  // Scene data: the buttons and the screens they lead to.
  engine::Ref<engine::Button> customizeButton;
  engine::Ref<engine::Button> cameraButton;
  engine::Ref<engine::Button> nextArrow;
  engine::Ref<engine::Button> prevArrow;
  engine::Ref<SP_UI_ScreenCustomizeBase> customizeScreen;
  engine::Ref<engine::Button> danceButton;
  engine::Ref<SP_UI_ScreenCustomizeBase> danceScreen;
  engine::Ref<Tolvan::UI::UI_ScreenBase> cameraScreen;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
