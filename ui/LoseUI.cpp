#include "ui/LoseUI.h"

#include "level/GameSession.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(LoseUI)

void LoseUI::OnEnable() {
  engine::Behaviour::OnEnable();
  SetText();
}

void LoseUI::SetText() { levelNumber = NonPersistentSingleton<GameSession>::Get()->levelIdx + 1; }

}  // namespace Tolvan::Blorins::BlorinsWorld
