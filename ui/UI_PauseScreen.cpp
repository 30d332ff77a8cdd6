/*
 * Writes the level number into a localized text each time the screen is enabled, so it follows the
 * session's current level.
 */
#include "ui/UI_PauseScreen.h"

#include <string>

#include "engine/data/Reflector.h"
#include "level/GameSession.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

ENGINE_REGISTER(UI_PauseScreen)

void UI_PauseScreen::Reflect(engine::Reflector& r) { r.Field("textLocalize", &UI_PauseScreen::textLocalize); }

void UI_PauseScreen::OnEnable() {
  engine::Behaviour::OnEnable();
  // levelIdx counts from 0, so index 4 shows as level 5.
  SetLevelText(GameSession::Get()->levelIdx + 1);
}

void UI_PauseScreen::SetLevelText(int level) {
  if (textLocalize) textLocalize->SetParameterValue(PARAM_LEVEL, std::to_string(level), true);
}

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
