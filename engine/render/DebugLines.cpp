/*
 * Collects debug lines and cubes for one frame in a store owned by the current engine. Drawing and
 * reading both go through ForThisFrame, which drops an earlier frame's shapes first, so neither
 * side has to clear them. The colour is kept outside that reset and lasts until it is set again.
 */
#include "engine/render/DebugLines.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// An inactive object hides its whole subtree. Components that are no GizmoSource fail the cast and
// are passed over.
void GizmosOf(SceneObject* object) {
  if (!object->activeInHierarchy()) return;
  for (Behaviour* b : object->GetComponents<Behaviour>())
    if (auto* source = dynamic_cast<GizmoSource*>(b); source && b->isActiveAndEnabled()) source->OnDrawGizmos();
  for (auto& child : object->children()) GizmosOf(child.get());
}
}  // namespace

DebugLines& DebugLines::Current() { return Engine::Current().OwnedModule<DebugLines>(); }

DebugLines& DebugLines::ForThisFrame() {
  DebugLines& self = Current();
  const long frame = Time::frameCount();
  // `frame_` starts at -1, so the first use in frame 0 also takes this branch.
  if (self.frame_ != frame) {
    self.lines_.clear();
    self.cubes_.clear();
    self.frame_ = frame;
  }
  return self;
}

void DebugLines::SetColor(const glm::vec4& color) { Current().color_ = color; }
glm::vec4 DebugLines::color() { return Current().color_; }

void DebugLines::DrawLine(const Vector3& from, const Vector3& to) { DrawLine(from, to, Current().color_); }

void DebugLines::DrawLine(const Vector3& from, const Vector3& to, const glm::vec4& color) {
  ForThisFrame().lines_.push_back({from, to, color});
}

void DebugLines::DrawRay(const Vector3& from, const Vector3& direction, const glm::vec4& color) {
  DrawLine(from, from + direction, color);
}

void DebugLines::DrawCube(const Vector3& center, const Vector3& size) {
  DebugLines& self = ForThisFrame();
  // The cube stores the colour of this moment; a later SetColor does not repaint it.
  self.cubes_.push_back({center, size, self.color_, true});
}

void DebugLines::DrawGizmos() {
  std::vector<Scene*> scenes;
  for (int i = 0; i < SceneManager::sceneCount(); ++i) scenes.push_back(SceneManager::GetSceneAt(i));
  // The kept scene is added unless the list already holds it, so its gizmos are not drawn twice.
  if (Scene* kept = SceneManager::dontDestroyOnLoadScene(); std::find(scenes.begin(), scenes.end(), kept) == scenes.end())
    scenes.push_back(kept);
  for (Scene* scene : scenes)
    if (scene)
      for (SceneObject* root : scene->GetRootGameObjects()) GizmosOf(root);
}

// The reference is to the live list, which the first draw or query of a later frame empties.
const std::vector<DebugLine>& DebugLines::lines() { return ForThisFrame().lines_; }
const std::vector<DebugCube>& DebugLines::cubes() { return ForThisFrame().cubes_; }

void DebugLines::Clear() {
  DebugLines& self = Current();
  self.lines_.clear();
  self.cubes_.clear();
}

}  // namespace engine
