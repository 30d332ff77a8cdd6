#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "genome/BlorinEnums.h"
#include "genome/CharacterFX.h"

namespace Tolvan::Blorins {

// The player creature's presentation: its voice sounds and the end of its exit animation.
class BlorinFX : public CharacterFX {
  ENGINE_TYPE(BlorinFX, CharacterFX)

  using OnExitAnimationFinishedDelegate = engine::Event<>;

  // Plays that voice of the creature, silent while it is muted. There is no mixer yet: a voice
  // that sounds is kept in launchedSfx, in order.
  void PlayBlorinSfx(BlorinSfxType sfx, bool loop);
  // The clip event "ExitAnimationFinished" at the end of the exit animation calls this.
  void ExitAnimationFinished() { onExitAnimationFinishedEvent.Raise(); }

  const std::vector<BlorinSfxType>& launchedSfx() const { return _launchedSfx; }

  OnExitAnimationFinishedDelegate onExitAnimationFinishedEvent;

 protected:
  // Also answers the clip event "ExitAnimationFinished".
  void Awake() override;

 private:
  std::vector<BlorinSfxType> _launchedSfx;
};

}  // namespace Tolvan::Blorins
