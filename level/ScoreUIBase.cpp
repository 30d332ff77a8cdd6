/*
 * Runs the derived screen's routine from Start and, each frame, moves a step of scoreToSum into
 * totalScore until nothing is left. The routine and Update share only these fields.
 */
#include "level/ScoreUIBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/data/Reflector.h"

void ScoreUIBase::Reflect(engine::Reflector& r) {
  r.Field("pointsSumSpeed", &ScoreUIBase::pointsSumSpeed);
  r.Field("timeBetweenScores", &ScoreUIBase::timeBetweenScores);
  r.Field("timeBeforeCount", &ScoreUIBase::timeBeforeCount);
  r.Field("timeBeforeShowHint", &ScoreUIBase::timeBeforeShowHint);
  r.Field("totalScore", &ScoreUIBase::totalScore);
  r.Field("scoreToSum", &ScoreUIBase::scoreToSum);
  r.Field("newBestScoreIsThis", &ScoreUIBase::newBestScoreIsThis);
}

void ScoreUIBase::Start() {
  engine::Behaviour::Start();
  StartRoutine(CoShowScore());
}

void ScoreUIBase::Update() {
  if (scoreToSum == 0) return;
  const float sign = scoreToSum > 0 ? 1.0f : -1.0f;
  // Rounding up favours positive parts: at 1000 points per second a frame worth 12.5 points adds
  // 13 but takes away only 12.
  auto step = static_cast<std::int32_t>(std::ceil(engine::Time::deltaTime() * static_cast<float>(pointsSumSpeed) * sign));
  // A speed below the frame rate would leave a negative part stuck at a step of 0.
  if (step == 0 && engine::Time::deltaTime() > 0.0f) step = scoreToSum > 0 ? 1 : -1;
  // Stops the last step at the remainder: 10 points left and a step of 16 give 10.
  step = scoreToSum > 0 ? std::min(step, scoreToSum) : std::max(step, scoreToSum);
  totalScore += step;
  scoreToSum -= step;
  OnTotalScoreChanged();
}
