#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "level/Score.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// The win score screen. Switched on by the UI root when the level is won, it takes the session's
// score and marks a new best against the best stored before this result.
class SP_UI_Score : public engine::Behaviour {
  ENGINE_TYPE(SP_UI_Score, engine::Behaviour)

  // Compares with the session's best from before this result.
  void HandleBestScore();

  Score score;
  std::int32_t totalScore = 0;
  std::int32_t prevLevelBestScore = 0;
  bool newBestScoreIsThis = false;
  // The level index + 1.
  std::int32_t levelNumber = 0;

 protected:
  void OnEnable() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
