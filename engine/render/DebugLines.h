#pragma once
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Math.h"

namespace engine {

struct DebugLine {
  Vector3 from{0.0f}, to{0.0f};
  glm::vec4 color{1.0f};
};

struct DebugCube {
  Vector3 center{0.0f}, size{0.0f};
  glm::vec4 color{1.0f};
  bool solid = true;
};

// The debug-shape pass: lines and cubes that debug aids draw for a frame. Kept per engine, and
// emptied when the next frame's drawing begins (Clear).
class DebugLines : public EngineModule {
 public:
  static void SetColor(const glm::vec4& color);
  static glm::vec4 color();
  static void DrawLine(const Vector3& from, const Vector3& to);
  static void DrawCube(const Vector3& center, const Vector3& size);

  static const std::vector<DebugLine>& lines();
  static const std::vector<DebugCube>& cubes();
  static void Clear();

 private:
  static DebugLines& Current();

  glm::vec4 color_{1.0f};
  std::vector<DebugLine> lines_;
  std::vector<DebugCube> cubes_;
};

}  // namespace engine
