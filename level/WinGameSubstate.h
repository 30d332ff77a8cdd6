#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "level/FinishingGameSubstate.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

class BlorinInGame;

// The player won: the viruses lose, the last creature walking into an exit gets a short win
// cinematic, and the world's win scene is shown.
class WinGameSubstate : public FinishingGameSubstate {
  ENGINE_TYPE(WinGameSubstate, FinishingGameSubstate)

  static void Reflect(engine::Reflector& r);

  float timeToWaitIfNoBlorinOnScene = 3.0f;
  float blorinWinCinematicTimeoutSecs = 5.0f;

  void WinGameTraveling(BlorinInGame* lastBlorinInGame);
  void InstantiateWinScene();

 protected:
  void OnEnable() override;

 private:
  // Every virus of the level plays its lose animation.
  void VirusesLose();
  engine::Routine CoWinGameWithLastBlorinOnExit();
  engine::Routine CoBlorinWinAnimation(engine::Ref<BlorinInGame> lastBlorinInGame);
};

}  // namespace Tolvan::Blorins::BlorinsWorld
