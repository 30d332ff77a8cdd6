#include "engine/render/DebugLines.h"

namespace engine {

DebugLines& DebugLines::Current() { return Engine::Current().OwnedModule<DebugLines>(); }

void DebugLines::SetColor(const glm::vec4& color) { Current().color_ = color; }
glm::vec4 DebugLines::color() { return Current().color_; }

void DebugLines::DrawLine(const Vector3& from, const Vector3& to) {
  DebugLines& self = Current();
  self.lines_.push_back({from, to, self.color_});
}

void DebugLines::DrawCube(const Vector3& center, const Vector3& size) {
  DebugLines& self = Current();
  self.cubes_.push_back({center, size, self.color_, true});
}

const std::vector<DebugLine>& DebugLines::lines() { return Current().lines_; }
const std::vector<DebugCube>& DebugLines::cubes() { return Current().cubes_; }

void DebugLines::Clear() {
  DebugLines& self = Current();
  self.lines_.clear();
  self.cubes_.clear();
}

}  // namespace engine
