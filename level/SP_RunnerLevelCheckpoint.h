#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

class SP_RunnerLevel;
class Trap;

// A trigger volume on a runner level's way: the first creature that enters it uses it up, its
// sound plays and the runner level reports it. The traps and tube index are the level designer's
// notes for a checkpoint; play does not read them.
class SP_RunnerLevelCheckpoint : public engine::Behaviour {
  ENGINE_TYPE(SP_RunnerLevelCheckpoint, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  SP_RunnerLevelCheckpoint();
  ~SP_RunnerLevelCheckpoint() override;

  // The scene's runner level, shared by its checkpoints; empty once that level is gone.
  static inline engine::Ref<SP_RunnerLevel> runnerLevel;

  std::vector<engine::Ref<Trap>> trapsToEnable;
  int32_t tubeIndex = 0;
  engine::Ref<engine::AudioClip> soundToPlay;
  bool used = false;

 protected:
  void Awake() override;
  void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
