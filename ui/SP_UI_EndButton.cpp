/*
 * Forwards a click on an end-of-level button to the scene manager above it, either as a return to
 * the hub or as a level offset.
 */
#include "ui/SP_UI_EndButton.h"

#include "engine/data/Reflector.h"
#include "ui/SP_UI_SceneManager.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

ENGINE_REGISTER(SP_UI_EndButton)

void SP_UI_EndButton::Reflect(engine::Reflector& r) { r.Field("action", &SP_UI_EndButton::action); }

void SP_UI_EndButton::OnClicked(Tolvan::UI::UI_Button&) {
  SP_UI_SceneManager* manager = Target<SP_UI_SceneManager>("SP_UI_SceneManager above it");
  if (!manager) return;
  // Menu is 2, which is no level offset, so it is split off first; Previous, for example, goes on
  // as LoadLevel(-1).
  if (action == Action::Menu)
    manager->LoadHUB();
  else
    manager->LoadLevel(static_cast<int>(action));
}

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
