#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace engine {

class Reflector;

struct GradientColorKey {
  glm::vec3 color{1.0f};
  float time = 0.0f;
  static void Reflect(Reflector& r);
};

struct GradientAlphaKey {
  float alpha = 1.0f;
  float time = 0.0f;
  static void Reflect(Reflector& r);
};

// Colour over [0, 1]: colour and alpha keys blended linearly, held before the first key and
// after the last. No keys: white.
struct Gradient {
  std::vector<GradientColorKey> colorKeys;
  std::vector<GradientAlphaKey> alphaKeys;

  glm::vec4 Evaluate(float time) const;
  void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
  static void Reflect(Reflector& r);
};

}  // namespace engine
