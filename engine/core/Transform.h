#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

// Placement of a scene object and its place in the hierarchy. Every scene object has exactly one,
// as its first component. World values are derived from the parent chain on each read.
class Transform final : public Component {
 public:
  ENGINE_TYPE(Transform, Component)

  glm::vec3 position() const;
  void SetPosition(const glm::vec3& world);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& world);
  glm::vec3 lossyScale() const;
  void SetPositionAndRotation(const glm::vec3& p, const glm::quat& r);

  const glm::vec3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& p);
  const glm::quat& localRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& r);
  const glm::vec3& localScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& s);

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }
  glm::vec3 InverseTransformDirection(const glm::vec3& world) const;
  glm::vec3 TransformVector(const glm::vec3& local) const;
  glm::vec3 InverseTransformVector(const glm::vec3& world) const;
  void Translate(const glm::vec3& delta, bool worldSpace = false);
  // Turns by `degrees` about `axis` (local axis unless worldSpace).
  void Rotate(const glm::vec3& axis, float degrees, bool worldSpace = false);

  // Hierarchy.
  Transform* parent() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  Transform* root() const;
  bool IsChildOf(const Transform* other) const;  // true for itself too
  // A direct child by name, or a descendant by "a/b/c" path; inactive objects included.
  Transform* Find(std::string_view path) const;
  void DetachChildren();

  bool hasChanged = true;

  // A watched transform bumps watchedStamp() on every write to it (local values or parent), so
  // that a cache derived from a few transforms can tell in one comparison that none of them moved.
  void Watch() { ++watchers_; }
  void Unwatch() { --watchers_; }
  static uint64_t watchedStamp() { return watchedStamp_; }

  // Engine-internal: a written transform with tracked components at or below it waits, once, in
  // the engine's list until the physics world takes it.
  void QueueTrackedMove();
  void ClearTrackedMove() { trackedMoveQueued_ = false; }

 private:
  friend class SceneObject;
  void Touched();
  bool trackedMoveQueued_ = false;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  int watchers_ = 0;
  static inline uint64_t watchedStamp_ = 0;
};

}  // namespace engine
