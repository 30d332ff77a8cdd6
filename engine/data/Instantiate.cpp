#include "engine/data/Instantiate.h"

#include <optional>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/data/HierarchyCopy.h"

namespace engine {

namespace {
struct Pose {
  glm::vec3 position;
  glm::quat rotation;
};


// Copies `original`'s hierarchy and places it; returns the copy of `wanted` (the root, or a
// component of the hierarchy) if it survived its creation steps.
Object* Place(SceneObject* original, const Object* wanted, Transform* parent, bool worldSpace,
              const std::optional<Pose>& pose) {
  if (!original) {
    Debug::LogError("The Object you want to instantiate is null.");
    return nullptr;
  }
  HierarchyCopy copy(original);
  Scene staging("Instantiate");
  SceneObject* root = copy.Build(staging);
  root->SetName(original->name() + "(Clone)");
  Transform* t = root->transform();
  Transform* from = original->transform();
  if (pose) {
    t->SetLocalPosition(parent ? parent->InverseTransformPoint(pose->position) : pose->position);
    t->SetLocalRotation(parent ? glm::inverse(parent->rotation()) * pose->rotation : pose->rotation);
  } else if (!parent) {
    t->SetLocalPosition(from->position());
    t->SetLocalRotation(from->rotation());
  } else if (worldSpace) {
    // As a root of the staging scene its local placement is its world placement.
    t->SetLocalPosition(from->position());
    t->SetLocalRotation(from->rotation());
    t->SetLocalScale(from->lossyScale());
  }
  Ref<Object> result(copy.CopyOf(wanted));
  if (parent) {
    t->SetParent(parent, worldSpace && !pose);
    // A parent that is being destroyed takes no children; the copy dies with the staging scene.
    if (root->scene() == &staging) return nullptr;
  } else {
    Scene* scene = Engine::Current().SceneForNewRoot();
    scene->AddRoot(staging.TakeRoot(root));
    SceneObject::RefreshActive(root);
  }
  return result.get();
}
}  // namespace

SceneObject* Instantiate(SceneObject* original, Transform* parent) {
  return static_cast<SceneObject*>(Place(original, original, parent, false, std::nullopt));
}

SceneObject* Instantiate(SceneObject* original, Transform* parent, bool instantiateInWorldSpace) {
  return static_cast<SceneObject*>(Place(original, original, parent, instantiateInWorldSpace, std::nullopt));
}

SceneObject* Instantiate(SceneObject* original, const glm::vec3& position, const glm::quat& rotation,
                         Transform* parent) {
  return static_cast<SceneObject*>(Place(original, original, parent, false, Pose{position, rotation}));
}

Component* InstantiateComponent(Component* original, Transform* parent, bool instantiateInWorldSpace) {
  return static_cast<Component*>(
      Place(original ? original->sceneObject() : nullptr, original, parent, instantiateInWorldSpace, std::nullopt));
}

Component* InstantiateComponent(Component* original, const glm::vec3& position, const glm::quat& rotation,
                                Transform* parent) {
  return static_cast<Component*>(
      Place(original ? original->sceneObject() : nullptr, original, parent, false, Pose{position, rotation}));
}

}  // namespace engine
