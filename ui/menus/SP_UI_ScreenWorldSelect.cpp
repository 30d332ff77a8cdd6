/*
 * Opens the hub from its button and moves the world carousel to a requested world once the screen
 * has faded in. The request waits in snapTo until the fade-in event, then a routine snaps after
 * snapDelay seconds.
 */
#include "ui/menus/SP_UI_ScreenWorldSelect.h"

#include "engine/data/Reflector.h"
#include "level/GameSession.h"
#include "ui/menus/SP_UI_ScrollWorldSelect.h"

namespace Tolvan::UI {

void SP_UI_ScreenWorldSelect::Reflect(engine::Reflector& r) {
  UI_ScreenBase::Reflect(r);
  r.Field("scrollWorldSelect", &SP_UI_ScreenWorldSelect::scrollWorldSelect);
  r.Field("snapDelay", &SP_UI_ScreenWorldSelect::snapDelay);
  r.Field("hubButton", &SP_UI_ScreenWorldSelect::hubButton);
  r.Field("hubScene", &SP_UI_ScreenWorldSelect::hubScene);
}

void SP_UI_ScreenWorldSelect::Awake() {
  UI_ScreenBase::Awake();
  if (hubButton) hubButton->onClick.Add(this, &SP_UI_ScreenWorldSelect::OpenHub);
}

void SP_UI_ScreenWorldSelect::OpenHub() {
  Blorins::BlorinsWorld::GameSession::FadeToScene(hubScene._path, false);
}

void SP_UI_ScreenWorldSelect::OnEnable() {
  UI_ScreenBase::OnEnable();
  if (!fadeUI) return;
  // Removed before it is added, so enabling the screen again doesn't leave two handlers.
  fadeUI->onFadeIn.Remove(this, &SP_UI_ScreenWorldSelect::OnFadeIn);
  fadeUI->onFadeIn.Add(this, &SP_UI_ScreenWorldSelect::OnFadeIn);
}

void SP_UI_ScreenWorldSelect::OnFadeIn(FadeUI*) {
  // A negative snapTo means that no move is requested.
  if (snapTo < 0 || !scrollWorldSelect || snapTo == scrollWorldSelect->GetSnapIndex()) return;
  StartRoutine(CoSnapLater(snapTo));
  // The routine has its own copy of the index, so the request can be cleared now and isn't
  // repeated at the next fade-in.
  snapTo = -1;
}

engine::Routine SP_UI_ScreenWorldSelect::CoSnapLater(int index) {
  co_await engine::Wait::Seconds{snapDelay};
  if (scrollWorldSelect) scrollWorldSelect->SetSnapIndex(index);
}

ENGINE_REGISTER(SP_UI_ScreenWorldSelect)

}  // namespace Tolvan::UI
