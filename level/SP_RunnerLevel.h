#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Tolvan::Blorins::BlorinsWorld {

class BlorinInGame;
class SP_RunnerLevelCheckpoint;

// Marks a runner level: creatures run through its checkpoints on their way to the exit, and the
// level tells each checkpoint the first time a creature reaches it.
class SP_RunnerLevel : public engine::Behaviour {
  ENGINE_TYPE(SP_RunnerLevel, engine::Behaviour)

  using OnCheckpointDelegate = engine::Event<SP_RunnerLevelCheckpoint*, BlorinInGame*>;
  // It outlives the level scene: listeners remove their handlers when disabled.
  static inline OnCheckpointDelegate onCheckpointReachedEvent;

  void CheckpointReached(SP_RunnerLevelCheckpoint* checkpoint, BlorinInGame* blorin);
};

}  // namespace Tolvan::Blorins::BlorinsWorld
