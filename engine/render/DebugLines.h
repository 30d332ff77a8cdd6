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

// What draws debug shapes when the gizmo pass asks: a behaviour that is one takes part.
class GizmoSource {
 public:
  virtual ~GizmoSource() = default;
  virtual void OnDrawGizmos() = 0;
  // For an object selected in an editor; headless nothing is selected.
  virtual void OnDrawGizmosSelected() {}
};

// The debug-shape pass: lines and cubes that debug aids draw for a frame. Kept per engine; what
// was drawn in an earlier frame is gone once a new frame draws or asks, so a shape drawn every
// frame neither piles up nor lingers after its drawer stops. The rasteriser draws them over a
// camera's picture when the render layer's drawGizmos is on.
class DebugLines : public EngineModule {
 public:
  // The gizmo colour, for the shapes drawn without one.
  static void SetColor(const glm::vec4& color);
  static glm::vec4 color();
  static void DrawLine(const Vector3& from, const Vector3& to);
  static void DrawLine(const Vector3& from, const Vector3& to, const glm::vec4& color);
  // A line from `from` along `direction`, its length that of the direction.
  static void DrawRay(const Vector3& from, const Vector3& direction, const glm::vec4& color);
  static void DrawCube(const Vector3& center, const Vector3& size);

  // The gizmo pass: OnDrawGizmos of every enabled behaviour that is a GizmoSource, on an active
  // object of the loaded scenes.
  static void DrawGizmos();

  // The shapes of the current frame.
  static const std::vector<DebugLine>& lines();
  static const std::vector<DebugCube>& cubes();
  static void Clear();

 private:
  static DebugLines& Current();
  // Empties the lists when they belong to an earlier frame.
  static DebugLines& ForThisFrame();

  glm::vec4 color_{1.0f};
  long frame_ = -1;
  std::vector<DebugLine> lines_;
  std::vector<DebugCube> cubes_;
};

}  // namespace engine
