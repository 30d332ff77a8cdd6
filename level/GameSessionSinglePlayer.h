#pragma once
#include "level/GameSession.h"

namespace Tolvan::Blorins::BlorinsWorld {

// The session the single-player game runs on: after a world's last level it returns to the menu.
class GameSessionSinglePlayer : public GameSession {
  ENGINE_TYPE(GameSessionSinglePlayer, GameSession)

  void OnLastLevelCompleted() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
