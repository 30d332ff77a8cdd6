#pragma once
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

// Runs a test's engine either by frames or by game seconds; the names say which.
namespace testsupport {

// The frames of one game second on the engine's stepped clock (no target frame rate set).
inline constexpr float kFramesPerSecond = 30.0f;

inline void RunFrames(engine::Engine& engine, int frames) { engine.RunFrames(frames); }

// The whole frames nearest to `seconds` of game time.
inline void RunSeconds(engine::Engine& engine, float seconds) {
  engine.RunFrames(int(std::lround(seconds * kFramesPerSecond)));
}

// Steps frames until `pred` holds, checking before each frame, for at most `maxFrames` frames.
template <class Pred>
bool RunFramesUntil(engine::Engine& engine, Pred pred, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (pred()) return true;
    engine.Step();
  }
  return pred();
}

// Steps frames until `pred` holds, checking after each frame, for at most `maxSeconds` of game time.
// A game held at a time scale of 0 (a pause, a tutorial card) stops it after ten times the frames,
// instead of stepping for ever.
template <class Pred>
bool RunSecondsUntil(engine::Engine& engine, Pred pred, float maxSeconds) {
  const float end = engine::Time::time() + maxSeconds;
  const long maxFrames = 10 * std::lround(maxSeconds * kFramesPerSecond) + 10;
  for (long frames = 0; engine::Time::time() < end && frames < maxFrames; ++frames) {
    engine.Step();
    if (pred()) return true;
  }
  return pred();
}

}  // namespace testsupport
