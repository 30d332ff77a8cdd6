#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"

namespace engine {
class Reflector;
}

// A result screen that counts a score up part by part: the derived screen's routine hands each part
// to the count through scoreToSum, and the count moves it into totalScore over the frames.
class ScoreUIBase : public engine::Behaviour {
  ENGINE_TYPE(ScoreUIBase, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  virtual engine::Routine CoShowScore() = 0;
  virtual void Pause() {}

  // Points counted per second; at least the frame rate, so a negative part moves every frame.
  std::int32_t pointsSumSpeed = 1000;
  float timeBetweenScores = 3.0f;
  float timeBeforeCount = 3.0f;
  float timeBeforeShowHint = 5.0f;
  std::int32_t totalScore = 0;
  std::int32_t scoreToSum = 0;
  bool newBestScoreIsThis = false;

 protected:
  void Start() override;
  void Update() override;
  // Called whenever the count has moved totalScore.
  virtual void OnTotalScoreChanged() {}
};
