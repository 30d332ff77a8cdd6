/*
 * Translates a click on an in-level button into a call on the game buttons above it, or on the UI
 * root for a retry. Without that parent the click does nothing, whichever action is set.
 */
#include "ui/SP_UI_GameButton.h"

#include "engine/data/Reflector.h"
#include "ui/SP_UI_GameButtons.h"
#include "ui/SP_UI_InGame.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

ENGINE_REGISTER(SP_UI_GameButton)

void SP_UI_GameButton::Reflect(engine::Reflector& r) { r.Field("action", &SP_UI_GameButton::action); }

void SP_UI_GameButton::OnClicked(Tolvan::UI::UI_Button& button) {
  SP_UI_GameButtons* buttons = Target<SP_UI_GameButtons>("SP_UI_GameButtons above it");
  if (!buttons) return;
  switch (action) {
    case Action::Pause:
      buttons->TogglePause(true);
      break;
    case Action::Resume:
      buttons->TogglePause(false);
      break;
    case Action::FastForward:
      // The toggle's state is read at the click: Pressed asks for the faster speed, any other
      // state ends it.
      buttons->FastForward(button.GetButtonState() == Tolvan::UI::UI_Button::ButtonState::Pressed);
      break;
    case Action::Retry:
      SP_UI_InGame::Get()->LoadLevel(0);
      break;
    case Action::Menu:
      buttons->GoToMenu();
      break;
  }
}

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
