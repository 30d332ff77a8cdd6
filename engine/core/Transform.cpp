#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
glm::vec3 SafeInverse(const glm::vec3& s) {
  auto inv = [](float v) { return v == 0.0f ? 0.0f : 1.0f / v; };
  return {inv(s.x), inv(s.y), inv(s.z)};
}
}  // namespace

void Transform::Touched() {
  hasChanged = true;
  if (watchers_ > 0) ++watchedStamp_;
  QueueTrackedMove();
}

void Transform::QueueTrackedMove() {
  if (trackedMoveQueued_ || sceneObject()->trackedBelow() == 0 || !Engine::HasCurrent()) return;
  trackedMoveQueued_ = true;
  Engine::Current().QueueTrackedMove(this);
}

Transform* Transform::parent() const {
  auto* p = sceneObject()->parentObject();
  return p ? p->transform() : nullptr;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  glm::vec3 p = localPosition_ + localRotation_ * (localScale_ * local);
  auto* par = parent();
  return par ? par->TransformPoint(p) : p;
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  auto* par = parent();
  glm::vec3 p = par ? par->InverseTransformPoint(world) : world;
  return SafeInverse(localScale_) * (glm::inverse(localRotation_) * (p - localPosition_));
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
  return glm::inverse(rotation()) * world;
}

glm::vec3 Transform::TransformVector(const glm::vec3& local) const {
  glm::vec3 v = localRotation_ * (localScale_ * local);
  auto* par = parent();
  return par ? par->TransformVector(v) : v;
}

glm::vec3 Transform::InverseTransformVector(const glm::vec3& world) const {
  auto* par = parent();
  glm::vec3 v = par ? par->InverseTransformVector(world) : world;
  return SafeInverse(localScale_) * (glm::inverse(localRotation_) * v);
}

glm::vec3 Transform::position() const {
  auto* par = parent();
  return par ? par->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& world) {
  auto* par = parent();
  localPosition_ = par ? par->InverseTransformPoint(world) : world;
  Touched();
}

glm::quat Transform::rotation() const {
  auto* par = parent();
  return par ? par->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& world) {
  auto* par = parent();
  localRotation_ = glm::normalize(par ? glm::inverse(par->rotation()) * world : world);
  Touched();
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& r) {
  SetPosition(p);
  SetRotation(r);
}

glm::vec3 Transform::lossyScale() const {
  auto* par = parent();
  return par ? par->lossyScale() * localScale_ : localScale_;
}

void Transform::SetLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  Touched();
}
void Transform::SetLocalRotation(const glm::quat& r) {
  localRotation_ = glm::normalize(r);
  Touched();
}
void Transform::SetLocalScale(const glm::vec3& s) {
  localScale_ = s;
  Touched();
}

void Transform::Translate(const glm::vec3& delta, bool worldSpace) {
  SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const glm::vec3& axis, float degrees, bool worldSpace) {
  glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  if (worldSpace)
    SetRotation(q * rotation());
  else
    SetLocalRotation(localRotation_ * q);
}

int Transform::childCount() const { return int(sceneObject()->children().size()); }

Transform* Transform::GetChild(int index) const {
  auto& c = sceneObject()->children();
  if (index < 0 || index >= int(c.size())) return nullptr;
  return c[index]->transform();
}

int Transform::GetSiblingIndex() const {
  auto* obj = sceneObject();
  if (auto* p = obj->parentObject()) {
    auto& c = p->children_;
    for (size_t i = 0; i < c.size(); ++i)
      if (c[i].get() == obj) return int(i);
    return 0;
  }
  return obj->scene() ? obj->scene()->RootIndex(obj) : 0;
}

void Transform::SetSiblingIndex(int index) {
  auto* obj = sceneObject();
  auto reorder = [&](std::vector<std::unique_ptr<SceneObject>>& list) {
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == obj; });
    if (it == list.end()) return;
    auto owned = std::move(*it);
    list.erase(it);
    index = std::clamp(index, 0, int(list.size()));
    list.insert(list.begin() + index, std::move(owned));
  };
  if (auto* p = obj->parentObject())
    reorder(p->children_);
  else if (obj->scene())
    reorder(obj->scene()->roots_);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent()) t = t->parent();
  return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == other) return true;
  return false;
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty() && current) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (auto& child : current->sceneObject()->children())
      if (child->name() == part) {
        next = child->transform();
        break;
      }
    current = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current == this ? nullptr : current);
}

void Transform::DetachChildren() {
  while (childCount() > 0) GetChild(0)->SetParent(nullptr, true);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  SceneObject* obj = sceneObject();
  SceneObject* target = newParent ? newParent->sceneObject() : nullptr;
  if (target == obj->parentObject()) return;
  if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
  if (obj->beingDestroyed() || (target && target->beingDestroyed())) return;

  glm::vec3 worldPos = position();
  glm::quat worldRot = rotation();
  glm::vec3 worldScale = lossyScale();

  // The tracked components below move their counts to the new ancestors.
  const int tracked = obj->trackedBelow_;
  for (SceneObject* o = obj->parentObject(); o; o = o->parent_) o->trackedBelow_ -= tracked;
  std::unique_ptr<SceneObject> owned;
  if (auto* old = obj->parentObject()) {
    auto& list = old->children_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == obj; });
    owned = std::move(*it);
    list.erase(it);
  } else {
    owned = obj->scene()->TakeRoot(obj);
  }
  obj->parent_ = target;
  if (target) {
    target->children_.push_back(std::move(owned));
    if (target->scene() != obj->scene()) obj->SetSceneRecursive(target->scene());
  } else {
    obj->scene()->AddRoot(std::move(owned));
  }
  for (SceneObject* o = target; o; o = o->parent_) o->trackedBelow_ += tracked;

  if (worldPositionStays) {
    if (newParent) {
      localPosition_ = newParent->InverseTransformPoint(worldPos);
      localRotation_ = glm::normalize(glm::inverse(newParent->rotation()) * worldRot);
      localScale_ = worldScale * SafeInverse(newParent->lossyScale());
    } else {
      localPosition_ = worldPos;
      localRotation_ = worldRot;
      localScale_ = worldScale;
    }
  }
  Touched();
  SceneObject::RefreshActive(obj);
}

}  // namespace engine
