/*
 * Listens to a UI_Button's clicks while enabled and forwards each to the subclass's OnClicked.
 */
#include "ui/SP_UI_ButtonAction.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

ENGINE_REGISTER(SP_UI_ButtonAction)

void SP_UI_ButtonAction::OnEnable() {
  engine::Behaviour::OnEnable();
  Tolvan::UI::UI_Button* button = _button.Get(this);
  if (!button) {
    WarnMissing("UI_Button to press");
    // Without a button the component stays idle; the next enable looks again.
    return;
  }
  // Removing first keeps one subscription, so a click is not forwarded twice.
  button->onClickEvent.Remove(this, &SP_UI_ButtonAction::Clicked);
  button->onClickEvent.Add(this, &SP_UI_ButtonAction::Clicked);
}

void SP_UI_ButtonAction::OnDisable() {
  if (Tolvan::UI::UI_Button* button = _button.Get(this)) button->onClickEvent.Remove(this, &SP_UI_ButtonAction::Clicked);
  engine::Behaviour::OnDisable();
}

// The pointer is dereferenced unchecked, so the event must pass a real button.
void SP_UI_ButtonAction::Clicked(Tolvan::UI::UI_Button* button) { OnClicked(*button); }

void SP_UI_ButtonAction::WarnMissing(const char* what) const {
  engine::Debug::LogWarning("[" + GetType().shortName + "] '" + sceneObject()->name() + "' has no " + what);
}

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
