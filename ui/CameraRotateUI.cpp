/*
 * Shows the icon and the hint together whenever the object is enabled. Afterwards each can be
 * switched on its own, the icon by fading and the hint through an animator bool.
 */
#include "ui/CameraRotateUI.h"

#include "engine/animation/Animator.h"
#include "engine/data/Reflector.h"
#include "ui/framework/FadeUI.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(CameraRotateUI)

CameraRotateUI::CameraRotateUI() = default;
CameraRotateUI::~CameraRotateUI() = default;

void CameraRotateUI::Reflect(engine::Reflector& r) {
  r.Field("cameraRotateUI", &CameraRotateUI::cameraRotateUI);
  r.Field("cameraRotateTutorial", &CameraRotateUI::cameraRotateTutorial);
}

void CameraRotateUI::OnEnable() {
  engine::Behaviour::OnEnable();
  // This runs on every enable, so switching the object off and on brings back a hint that was
  // dismissed earlier.
  SetIconActive(true);
  SetTutorialActive(true);
}

void CameraRotateUI::SetIconActive(bool active) {
  FadeUI* icon = cameraRotateUI.get();
  if (!icon) return;
  if (active)
    icon->FadeIn(0.0f);
  else
    icon->FadeOut(0.0f);
}

void CameraRotateUI::SetTutorialActive(bool active) {
  if (engine::Animator* tutorial = cameraRotateTutorial.get()) tutorial->SetBool(ANIM_BOOL_ENABLED, active);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
