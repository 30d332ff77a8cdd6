/*
 * Passes a checkpoint's report, with the creature that reached it, to the event's listeners.
 */
#include "level/SP_RunnerLevel.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(SP_RunnerLevel)

void SP_RunnerLevel::CheckpointReached(SP_RunnerLevelCheckpoint* checkpoint, BlorinInGame* blorin) {
  onCheckpointReachedEvent.Raise(checkpoint, blorin);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
