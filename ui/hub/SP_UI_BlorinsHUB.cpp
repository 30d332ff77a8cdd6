/*
 * Finds the hub's menu controller on demand, reports whether its creature screen holds back taps,
 * and wires the back button.
 */
#include "ui/hub/SP_UI_BlorinsHUB.h"

#include "engine/data/Reflector.h"
#include "level/GameSession.h"
#include "ui/SceneSearch.h"
#include "ui/hub/SP_UI_ScreenBlorin.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

void SP_UI_BlorinsHUB::Reflect(engine::Reflector& r) {
  Tolvan::UI::UI_MenusBase::Reflect(r);
  r.Field("backButton", &SP_UI_BlorinsHUB::backButton);
}

SP_UI_BlorinsHUB* SP_UI_BlorinsHUB::Get() {
  // The scene is searched while the cached reference is empty; later calls reuse it.
  if (!instance) instance = FindInActiveScene<SP_UI_BlorinsHUB>();
  return instance.get();
}

bool SP_UI_BlorinsHUB::IsBusy() {
  const SP_UI_BlorinsHUB* hub = Get();
  // Without a hub or a creature screen nothing is busy, and the answer is false.
  const SP_UI_ScreenBlorin* screen = hub ? hub->uiScreenBlorin.get() : nullptr;
  return screen && !screen->CanClickOnBlorin();
}

void SP_UI_BlorinsHUB::ClaimInstance() {
  Tolvan::UI::UI_MenusBase::ClaimInstance();
  // Tested after the base call, so that an object being destroyed does not hook the back button.
  if (_beingDestroyed) return;
  uiScreenBlorin = GetComponentInChildren<SP_UI_ScreenBlorin>(true);
  if (backButton) backButton->onClick.Add(this, &SP_UI_BlorinsHUB::BackToMenu);
}

void SP_UI_BlorinsHUB::BackToMenu() { GameSession::Get()->GoToWorldSelect(); }

ENGINE_REGISTER(SP_UI_BlorinsHUB)

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
