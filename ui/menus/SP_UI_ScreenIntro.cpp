/*
 * Plays the sound logo each time the intro screen is enabled, if its object has an AudioPlayer.
 */
#include "ui/menus/SP_UI_ScreenIntro.h"

#include "engine/data/Reflector.h"
#include "framework/services/AudioManager.h"

namespace Tolvan::Blorins::BlorinsWorld::UI {

void SP_UI_ScreenIntro::Reflect(engine::Reflector& r) {
  Tolvan::UI::UI_ScreenBaseTimed::Reflect(r);
  r.Field("tolvanSound", &SP_UI_ScreenIntro::tolvanSound);
}

void SP_UI_ScreenIntro::OnEnable() {
  // Goes straight to engine::Behaviour, so no OnEnable of the screen classes between runs.
  engine::Behaviour::OnEnable();
  if (auto* player = GetComponent<AudioPlayer>()) player->PlayAudioClip(tolvanSound.get());
}

ENGINE_REGISTER(SP_UI_ScreenIntro)

}  // namespace Tolvan::Blorins::BlorinsWorld::UI
