#pragma once
#include <cstdint>

namespace Tolvan::Blorins::BlorinsWorld {

// The parameters of one death, built by the killer and passed to die(config) on the creature's
// current state. Known as Dying::DyingConfig.
struct DyingConfig {
  // Name hash of the animator trigger of the death animation.
  int32_t animTriggerHash = 0;
  // Seconds between the death animation's start and the shade-out.
  float timeToShadeOut = 1.0f;
  bool makeItKinematic = true;
  // The body's velocity is set to zero.
  bool stopIt = false;
  // Whether the creature's own colliders stay on while it dies.
  bool enableCollisions = false;
  // With collisions kept, the creature moves to the layer "CharacterGhost".
  bool bChangeLayer = true;
  // No animation and no shade-out: the creature bursts at once.
  bool explode = false;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
