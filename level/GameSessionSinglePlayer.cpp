#include "level/GameSessionSinglePlayer.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(GameSessionSinglePlayer)

void GameSessionSinglePlayer::OnLastLevelCompleted() { GoToMenu(); }

}  // namespace Tolvan::Blorins::BlorinsWorld
