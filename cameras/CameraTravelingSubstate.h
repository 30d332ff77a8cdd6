#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "level/GameSubstate.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

class LevelCamera;
class Virus;

// The intro: current from the game state's set-up until play starts. It plays the world's intro
// song, waits for the level camera's fly-over, runs the optional countdown, then sets the viruses
// walking, starts the world's song and hands over to the playing substate.
class CameraTravelingSubstate : public GameSubstate {
  ENGINE_TYPE(CameraTravelingSubstate, GameSubstate)

  using OnCountdownDelegate = engine::Event<>;

  // They outlive the level scene; listeners remove their handlers when disabled.
  static inline OnCountdownDelegate onCountdownStartEvent;
  // Raised once the playing substate is already current.
  static inline OnCountdownDelegate onCountdownFinishedEvent;

  static void Reflect(engine::Reflector& r);

  // Fast-forward works during the intro too.
  void TimeFasterEvent(bool how) override;

  void OnCameraTravelingFinished();
  engine::Routine CoDelayedCountdownStart();
  // Ends the intro.
  void OnCountdownFinished();

  float startCountdownDelay = 1.0f;
  // The countdown display numbers its digits from it.
  int32_t countdownDuration = 3;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // The level's viruses, from its virus roster; none without one.
  virtual std::vector<Virus*> GetAllViruses();

 private:
  // Null when the level has no camera configuration or no level camera.
  LevelCamera* levelCamera();

  // The fly-over's end is taken once per activation.
  bool _travelingFinished = false;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
