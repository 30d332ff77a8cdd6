/*
 * Connects the focused creature to the screens that act on it, and sees to the camera permission
 * on the way to the selfie screen. FocusedBlorin picks the creature by index from a list;
 * Customize and CustomizeDance hand it over and then switch screens. An arrow press reports the
 * creature to analytics and sets the arrows inactive until the hub camera has arrived. AR and
 * OnApplicationFocus share bCheckPermissionsOptions, which marks a trip to the device settings.
 */
#include "ui/hub/SP_UI_ScreenBlorin.h"

#include "engine/data/Reflector.h"
#include "engine/render/Texture.h"
#include "framework/services/AsyncUtils.h"
#include "framework/services/MainSystem.h"
#include "framework/web/SimpleGoogleAnalytics.h"
#include "genome/BlorinEnums.h"
#include "ui/framework/UI_MenusBase.h"
#include "ui/hub/CameraPermissions.h"
#include "ui/hub/SP_HubBlorins.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

void SP_UI_ScreenBlorin::Reflect(engine::Reflector& r) {
  Tolvan::UI::UI_ScreenBase::Reflect(r);
  r.Field("arrowsAnimator", &SP_UI_ScreenBlorin::arrowsAnimator);
  r.Field("blorinsIdxOrderedByHorizontalPos", &SP_UI_ScreenBlorin::blorinsIdxOrderedByHorizontalPos);
  r.Field("currentOrderedBlorinIdx", &SP_UI_ScreenBlorin::currentOrderedBlorinIdx);
  r.Field("customizeButton", &SP_UI_ScreenBlorin::customizeButton);
  r.Field("cameraButton", &SP_UI_ScreenBlorin::cameraButton);
  r.Field("nextArrow", &SP_UI_ScreenBlorin::nextArrow);
  r.Field("prevArrow", &SP_UI_ScreenBlorin::prevArrow);
  r.Field("customizeScreen", &SP_UI_ScreenBlorin::customizeScreen);
  r.Field("cameraScreen", &SP_UI_ScreenBlorin::cameraScreen);
  r.Field("danceButton", &SP_UI_ScreenBlorin::danceButton);
  r.Field("danceScreen", &SP_UI_ScreenBlorin::danceScreen);
}

void SP_UI_ScreenBlorin::Awake() {
  Tolvan::UI::UI_ScreenBase::Awake();
  scroll = GetComponent<Tolvan::Scroll>();
  if (customizeButton) customizeButton->onClick.Add(this, &SP_UI_ScreenBlorin::Customize);
  if (cameraButton) cameraButton->onClick.Add(this, &SP_UI_ScreenBlorin::AR);
  if (danceButton) danceButton->onClick.Add(this, &SP_UI_ScreenBlorin::CustomizeDance);
  if (nextArrow) nextArrow->onClick.Add(this, &SP_UI_ScreenBlorin::OnNextBlorinArrowPressed);
  if (prevArrow) prevArrow->onClick.Add(this, &SP_UI_ScreenBlorin::OnPrevBlorinArrowPressed);
}

// Goes straight to the engine's Update instead of the one of UI_ScreenBase, then drives the scroll
// once a frame.
void SP_UI_ScreenBlorin::Update() {
  engine::Behaviour::Update();
  if (scroll) scroll->UpdateScroll();
}

// Gives null for an index outside the list: with three entries 0 to 2 are valid, and -1 or 3 give
// null, as does any index into an empty list.
BlorinHub* SP_UI_ScreenBlorin::FocusedBlorin() const {
  const int i = currentOrderedBlorinIdx;
  return i >= 0 && i < int(blorinsIdxOrderedByHorizontalPos.size()) ? blorinsIdxOrderedByHorizontalPos[size_t(i)].get()
                                                                    : nullptr;
}

void SP_UI_ScreenBlorin::Customize() {
  if (SimpleGoogleAnalytics* analytics = MainSystem::simpleGoogleAnalytics())
    analytics->TrackEventType(AnalyticsEventType::PropsClick, "", "");
  if (!customizeScreen) return;
  // The creature is handed over before the switch because the props screen fills its list as soon
  // as it is enabled; the other order would fill it for the previous creature.
  customizeScreen->SetBlorin(FocusedBlorin());
  Tolvan::UI::UI_MenusBase::Get()->SwitchToScreen(customizeScreen.get());
}

void SP_UI_ScreenBlorin::CustomizeDance() {
  if (!danceScreen) return;
  danceScreen->SetBlorin(FocusedBlorin());
  Tolvan::UI::UI_MenusBase::Get()->SwitchToScreen(danceScreen.get());
}

void SP_UI_ScreenBlorin::OnNextBlorinArrowPressed() { ChangeBlorin(1); }

void SP_UI_ScreenBlorin::OnPrevBlorinArrowPressed() { ChangeBlorin(-1); }

// Reports the focused creature; what moves the focus is the hub camera's, not this screen's.
void SP_UI_ScreenBlorin::ChangeBlorin(int) {
  if (arrowsAnimator && arrowsAnimator->controller()) arrowsAnimator->SetBool(ANIM_BOOL_ACTIVE, false);
  const ProceduralBase* creature = SP_HubBlorins::Creature(FocusedBlorin());
  if (!creature) return;
  const engine::Texture* face = creature->_skin.faceTexture.get();
  // Joins shape and face texture with an underscore: shape A with texture B gives A_B, and without
  // a texture A_ remains.
  const std::string value = ToString(creature->shape()) + "_" + (face ? face->name() : std::string());
  if (SimpleGoogleAnalytics* analytics = MainSystem::simpleGoogleAnalytics())
    analytics->TrackEventType(AnalyticsEventType::CustomBlorinClick, value, "");
}

void SP_UI_ScreenBlorin::OnHubCameraInterpolationFinished() {
  if (arrowsAnimator && arrowsAnimator->controller()) arrowsAnimator->SetBool(ANIM_BOOL_ACTIVE, true);
}

void SP_UI_ScreenBlorin::AR() {
  // A granted permission needs no later check. One asked for before leads to the device settings,
  // and the flag goes up only if they really opened, since only then is there a return to wait
  // for. Otherwise the system's first request is made.
  if (CameraPermissions::Refresh()) {
    bCheckPermissionsOptions = false;
  } else if (CameraPermissions::AskedBefore()) {
    if (CameraPermissions::OpenSettings()) bCheckPermissionsOptions = true;
  } else {
    CameraPermissions::RequestFirstTime();
    bCheckPermissionsOptions = false;
  }
  if (cameraScreen) Tolvan::UI::UI_MenusBase::Get()->SwitchToScreen(cameraScreen.get());
}

void SP_UI_ScreenBlorin::OnApplicationFocus(bool hasFocus) {
  // The application regains focus for other reasons too; the flag lets only a return from the
  // settings through.
  if (!hasFocus || !bCheckPermissionsOptions) return;
  // This may run a frame later, so it tests the screen through a Ref before touching its flag. The
  // permission is refreshed either way.
  auto refresh = [self = engine::Ref<SP_UI_ScreenBlorin>(this)] {
    CameraPermissions::Refresh();
    if (self) self->bCheckPermissionsOptions = false;
  };
  if (AsyncUtils* async = MainSystem::asyncUtils())
    async->DoNextFrame(refresh);
  else
    refresh();
}

// Granted or refused, an answer ends the wait, so the value is not looked at.
void SP_UI_ScreenBlorin::OnCameraPermissionResultOptions(bool) { bCheckPermissionsOptions = false; }

// Refuses a tap only while this screen is active and its scroll is moving, so that a drag is not
// taken for a tap. An inactive screen or a missing scroll does not block.
bool SP_UI_ScreenBlorin::CanClickOnBlorin() const {
  return !sceneObject()->activeInHierarchy() || !scroll || !scroll->_scrolling;
}

ENGINE_REGISTER(SP_UI_ScreenBlorin)

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
