#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

// A loaded scene, or a store of templates that no loaded scene holds.
class Scene {
 public:
  Scene(std::string name, bool templateStore = false);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int handle() const { return handle_; }
  bool isLoaded() const { return live_; }
  bool isTemplateStore() const { return templateStore_; }
  // True while a newly loaded scene's objects are waking, before the scene-loaded event: a
  // component that needs the whole scene awake defers its set-up to that event.
  bool isAwakening() const { return awakening_; }
  // A template store reports no roots, like a template that no loaded scene holds.
  int rootCount() const { return templateStore_ ? 0 : int(roots_.size()); }
  std::vector<SceneObject*> GetRootGameObjects() const;
  const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }

  // Every component of T on the roots in their order, each searched depth first.
  template <class T>
  std::vector<T*> FindComponents(bool includeInactive) const {
    std::vector<T*> out;
    for (auto& root : roots_) {
      auto found = root->GetComponentsInChildren<T>(includeInactive);
      out.insert(out.end(), found.begin(), found.end());
    }
    return out;
  }
  std::vector<Component*> FindComponents(const TypeInfo& type, bool includeInactive) const;
  // An active object by name, or by "a/b/c" path from a root.
  SceneObject* Find(std::string_view nameOrPath) const;

  // Engine-internal.
  void AddRoot(std::unique_ptr<SceneObject> object, int index = -1);
  std::unique_ptr<SceneObject> TakeRoot(SceneObject* object);
  int RootIndex(const SceneObject* object) const;
  void SetLive(bool live) { live_ = live; }
  void SetAwakening(bool awakening) { awakening_ = awakening; }
  void DestroyAll();

 private:
  friend class Transform;
  std::string name_;
  int handle_;
  bool templateStore_;
  bool live_ = false;
  bool awakening_ = false;
  std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
