#pragma once
#include <cstdint>

#include <glm/vec3.hpp>

namespace engine {

// The engine's shared, seedable random source (xorshift128). Deterministic for a given seed.
// Process-wide on purpose: a run seeds it once before its engine exists, and every engine of the
// process draws from the same sequence; tests that need a known sequence seed it themselves.
class Random {
 public:
  static void InitState(int32_t seed);
  static float value();                   // [0, 1]
  static float Range(float min, float max);  // [min, max]
  static int Range(int min, int max);     // [min, max), min when max <= min
  static glm::vec3 insideUnitSphere();
  static glm::vec3 onUnitSphere();

  struct State {
    uint32_t x, y, z, w;
  };
  static State state();
  static void SetState(State s);
  static uint32_t NextU32();
};

}  // namespace engine
