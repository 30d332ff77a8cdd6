/*
 * Reads and writes the fog and ambient values held in the render module's settings, and works out
 * from them how much fog lies over a surface. Nothing is stored here, so a change shows in the
 * next FogFactor call.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderModule.h"

namespace engine {

namespace {
// Looked up on every call rather than cached, so the settings are those of whichever engine is
// current.
RenderModule::Settings& S() { return RenderModule::Get().settings; }
}  // namespace

bool RenderSettings::fog() { return S().fog; }
void RenderSettings::SetFog(bool on) { S().fog = on; }
glm::vec4 RenderSettings::fogColor() { return S().fogColor; }
void RenderSettings::SetFogColor(glm::vec4 color) { S().fogColor = color; }
float RenderSettings::fogDensity() { return S().fogDensity; }
void RenderSettings::SetFogDensity(float density) { S().fogDensity = density; }
FogMode RenderSettings::fogMode() { return S().fogMode; }
void RenderSettings::SetFogMode(FogMode mode) { S().fogMode = mode; }
float RenderSettings::fogStartDistance() { return S().fogStart; }
void RenderSettings::SetFogStartDistance(float distance) { S().fogStart = distance; }
float RenderSettings::fogEndDistance() { return S().fogEnd; }
void RenderSettings::SetFogEndDistance(float distance) { S().fogEnd = distance; }
glm::vec4 RenderSettings::ambientLight() { return S().ambient; }
void RenderSettings::SetAmbientLight(glm::vec4 color) { S().ambient = color; }

float RenderSettings::FogFactor(float distance) {
  const RenderModule::Settings& s = S();
  if (!s.fog) return 1.0f;
  // A negative distance counts as zero, which the squared mode would otherwise treat like a
  // positive one.
  distance = std::max(0.0f, distance);
  float f = 1.0f;
  switch (s.fogMode) {
    case FogMode::Linear:
      // With start 0 and end 300, distance 75 gives (300 - 75) / 300 = 0.75. An end at or before
      // the start becomes a hard edge at the end distance, avoiding a division by zero.
      f = s.fogEnd > s.fogStart ? (s.fogEnd - distance) / (s.fogEnd - s.fogStart) : (distance < s.fogEnd ? 1.0f : 0.0f);
      break;
    case FogMode::Exponential:
      f = std::exp(-s.fogDensity * distance);
      break;
    case FogMode::ExponentialSquared:
      // At density 0.01, distance 100 gives exp(-1), about 0.37, and distance 200 gives exp(-4),
      // about 0.02.
      f = std::exp(-(s.fogDensity * distance) * (s.fogDensity * distance));
      break;
  }
  // The linear form exceeds 1 before the start and falls below 0 past the end.
  return std::clamp(f, 0.0f, 1.0f);
}

}  // namespace engine
