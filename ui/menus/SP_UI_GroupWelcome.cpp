/*
 * Starts the menu music when the group starts, through a free function that the world-select group
 * calls too, so both use the same play arguments.
 */
#include "ui/menus/SP_UI_GroupWelcome.h"

#include "engine/core/Debug.h"
#include "engine/data/Reflector.h"
#include "framework/services/AudioManager.h"
#include "framework/services/MainSystem.h"
#include "ui/menus/UI_MenuScene.h"

namespace Tolvan::Blorins::BlorinsWorld::UI {

void PlayMenuMusic() {
  // The clip belongs to the menu scene's controller, so a controller of another type, or none,
  // ends in the warning.
  auto* menu = dynamic_cast<UI_MenuScene*>(Tolvan::UI::UI_MenusBase::Get());
  if (!menu) {
    engine::Debug::LogWarning("[PlayMenuMusic] The menu controller is not the menu scene's. No menu music");
    return;
  }
  if (AudioManager* audio = MainSystem::audioManager()) audio->PlayMusic(menu->menuClip.get(), 0.3f, true, 0.0f, false);
}

void SP_UI_GroupWelcome::Reflect(engine::Reflector& r) { Tolvan::UI::UI_GroupBase::Reflect(r); }

void SP_UI_GroupWelcome::Start() {
  Tolvan::UI::UI_GroupBase::Start();
  PlayMenuMusic();
}

ENGINE_REGISTER(SP_UI_GroupWelcome)

}  // namespace Tolvan::Blorins::BlorinsWorld::UI
