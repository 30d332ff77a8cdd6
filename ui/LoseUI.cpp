/*
 * Prepares the lose screen on every enable: first the level number, then the player's input, then
 * the fade-in. The number is handed to the text's localisation parameters instead of being written
 * over the text.
 */
#include "ui/LoseUI.h"

#include <string>

#include "engine/data/Reflector.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Localize.h"
#include "input/InputManager.h"
#include "level/GameSession.h"
#include "ui/framework/FadeUI.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(LoseUI)

LoseUI::LoseUI() = default;
LoseUI::~LoseUI() = default;

void LoseUI::Reflect(engine::Reflector& r) { r.Field("levelTxt", &LoseUI::levelTxt); }

void LoseUI::OnEnable() {
  engine::Behaviour::OnEnable();
  SetText();
  FadeIn();
}

void LoseUI::SetLevelNumber(engine::Text* text) {
  const GameSession* session = NonPersistentSingleton<GameSession>::Get();
  auto* params = text ? text->GetComponent<engine::LocalizationParams>() : nullptr;
  // The index counts from zero, so index 4 is shown as 5. Without a session or parameters the text
  // stays as it is.
  if (session && params) params->SetParameterValue(LOCPARAM_NUMLEVEL, std::to_string(session->levelIdx + 1));
}

void LoseUI::SetText() {
  SetLevelNumber(levelTxt.get());
  // Input comes back even when the level number could not be set.
  if (InputMapping::InputManager* input = InputMapping::InputManager::instance.get()) input->EnableInput(true);
}

void LoseUI::FadeIn() {
  if (FadeUI* fader = _fadeUI.Get(this)) fader->FadeIn(0.0f);
}

void LoseUI::FadeOut() {
  if (FadeUI* fader = _fadeUI.Get(this)) fader->FadeOut(0.0f);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
