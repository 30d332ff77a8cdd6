/*
 * Shows the progression's total of seeds over the world select and starts the menu music. The
 * total is written at each enable, the music is started in Start through the function shared with
 * the welcome group.
 */
#include "ui/menus/SP_UI_GroupWorldSelect.h"

#include <string>

#include "engine/data/Reflector.h"
#include "progress/GameProgressionBlorinsWorld.h"
#include "ui/menus/SP_UI_GroupWelcome.h"
#include "ui/menus/SP_UI_ScreenWorldSelect.h"

namespace Tolvan::Blorins::BlorinsWorld::UI {

void SP_UI_WorldSelect_SeedCounter::Reflect(engine::Reflector& r) {
  r.Field("seedCounter", &SP_UI_WorldSelect_SeedCounter::seedCounter);
}

void SP_UI_WorldSelect_SeedCounter::SetNumberOfSeeds(int count) {
  if (seedCounter) seedCounter->SetText(std::to_string(count));
}

void SP_UI_GroupWorldSelect::Reflect(engine::Reflector& r) {
  Tolvan::UI::UI_GroupBase::Reflect(r);
  r.Field("screenWorldSelect", &SP_UI_GroupWorldSelect::screenWorldSelect);
  r.Field("screens", &SP_UI_GroupWorldSelect::screens);
}

void SP_UI_GroupWorldSelect::OnEnable() {
  Tolvan::UI::UI_GroupBase::OnEnable();
  SP_UI_WorldSelect_SeedCounter* counter = _seedCounter.Get(this);
  GameProgressionBlorinsWorld* progression = GameProgressionBlorinsWorld::Get();
  // Reading the total at each enable picks up seeds earned since the group was last shown; without
  // a counter or a progression the text stays as it was.
  if (counter && progression) counter->SetNumberOfSeeds(progression->GetNumTotalSeeds());
}

void SP_UI_GroupWorldSelect::Start() {
  Tolvan::UI::UI_GroupBase::Start();
  PlayMenuMusic();
}

ENGINE_REGISTER(SP_UI_WorldSelect_SeedCounter)
ENGINE_REGISTER(SP_UI_GroupWorldSelect)

}  // namespace Tolvan::Blorins::BlorinsWorld::UI
