#include "ui/SP_UI_EndButton.h"

#include "engine/core/Debug.h"
#include "engine/data/Reflector.h"
#include "ui/SP_UI_SceneManager.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

ENGINE_REGISTER(SP_UI_EndButton)

void SP_UI_EndButton::Reflect(engine::Reflector& r) { r.Field("action", &SP_UI_EndButton::action); }

void SP_UI_EndButton::OnEnable() {
  engine::Behaviour::OnEnable();
  Tolvan::UI::UI_Button* button = _button.Get(this);
  if (!button) {
    engine::Debug::LogWarning("[SP_UI_EndButton] '" + sceneObject()->name() + "' has no UI_Button to press");
    return;
  }
  button->onClickEvent.Remove(this, &SP_UI_EndButton::OnClicked);
  button->onClickEvent.Add(this, &SP_UI_EndButton::OnClicked);
}

void SP_UI_EndButton::OnDisable() {
  if (Tolvan::UI::UI_Button* button = _button.Get(this)) button->onClickEvent.Remove(this, &SP_UI_EndButton::OnClicked);
  engine::Behaviour::OnDisable();
}

void SP_UI_EndButton::OnClicked(Tolvan::UI::UI_Button*) {
  SP_UI_SceneManager* manager = GetComponentInParent<SP_UI_SceneManager>();
  if (!manager) {
    engine::Debug::LogWarning("[SP_UI_EndButton] '" + sceneObject()->name() + "' stands under no SP_UI_SceneManager");
    return;
  }
  if (action == Action::Menu)
    manager->LoadHUB();
  else
    manager->LoadLevel(static_cast<int>(action));
}

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
