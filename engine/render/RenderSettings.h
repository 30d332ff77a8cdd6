#pragma once
#include <glm/vec4.hpp>

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

// Scene-wide drawing settings of the current engine: fog and ambient light.
class RenderSettings {
 public:
  static bool fog();
  static void SetFog(bool on);
  static glm::vec4 fogColor();
  static void SetFogColor(glm::vec4 color);
  static float fogDensity();
  static void SetFogDensity(float density);
  static FogMode fogMode();
  static void SetFogMode(FogMode mode);
  static float fogStartDistance();
  static void SetFogStartDistance(float distance);
  static float fogEndDistance();
  static void SetFogEndDistance(float distance);
  static glm::vec4 ambientLight();
  static void SetAmbientLight(glm::vec4 color);

  // How much of a surface's own colour is left at `distance` (1: no fog).
  static float FogFactor(float distance);
};

}  // namespace engine
