#include "engine/core/SceneManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
Engine& E() { return Engine::Current(); }
}  // namespace

Scene* SceneManager::GetActiveScene() { return E().activeScene_; }

bool SceneManager::SetActiveScene(Scene* scene) {
  auto& e = E();
  for (auto& s : e.scenes_)
    if (s.get() == scene) {
      Scene* previous = e.activeScene_;
      e.activeScene_ = scene;
      if (previous != scene) e.activeSceneChanged.Raise(previous, scene);
      return true;
    }
  return false;
}

int SceneManager::sceneCount() { return int(E().scenes_.size()); }

Scene* SceneManager::GetSceneAt(int index) {
  auto& s = E().scenes_;
  return index >= 0 && index < int(s.size()) ? s[index].get() : nullptr;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
  for (auto& s : E().scenes_)
    if (s->name() == name) return s.get();
  return nullptr;
}

bool SceneManager::SceneExists(const std::string& name) {
  auto& e = E();
  return e.sceneBuilders.count(name) > 0 || (e.sceneLoaderHas && e.sceneLoaderHas(name));
}

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  auto& e = E();
  if (!SceneExists(name)) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded because it is not a known scene.");
    return false;
  }
  if (e.inFrame()) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    op->mode = mode;
    op->sync = true;
    e.pendingLoads.push_back(op);
    return true;
  }
  auto scene = std::make_unique<Scene>(name);
  std::string error;
  if (!e.BuildScene(name, *scene, error)) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded: " + error);
    return false;
  }
  e.IntegrateScene(std::move(scene), mode);
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  if (!SceneExists(name)) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded because it is not a known scene.");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName = name;
  op->mode = mode;
  E().pendingLoads.push_back(op);
  return op;
}

void SceneManager::UnloadScene(Scene* scene) {
  auto& e = E();
  for (auto it = e.scenes_.begin(); it != e.scenes_.end(); ++it) {
    if (it->get() != scene) continue;
    std::unique_ptr<Scene> owned = std::move(*it);
    e.scenes_.erase(it);
    owned->DestroyAll();
    if (e.activeScene_ == scene) e.activeScene_ = e.scenes_.empty() ? nullptr : e.scenes_.front().get();
    e.sceneUnloaded.Raise(owned.get());
    return;
  }
}

void SceneManager::RegisterScene(const std::string& name, SceneBuilder builder) {
  E().sceneBuilders[name] = std::move(builder);
}

void SceneManager::SetSceneLoader(SceneLoader loader, std::function<bool(const std::string&)> exists) {
  E().sceneLoader = std::move(loader);
  E().sceneLoaderHas = std::move(exists);
}

void SceneManager::DontDestroyOnLoad(SceneObject* object) {
  if (!object) return;
  Transform* root = object->transform()->root();
  SceneObject* top = root->sceneObject();
  Scene* target = E().DontDestroyScene();
  if (top->scene() == target || !top->scene()) return;
  auto owned = top->scene()->TakeRoot(top);
  if (owned) target->AddRoot(std::move(owned));
}

Scene* SceneManager::dontDestroyOnLoadScene() { return E().DontDestroyScene(); }

Event<Scene*, LoadSceneMode>& SceneManager::sceneLoaded() { return E().sceneLoaded; }
Event<Scene*>& SceneManager::sceneUnloaded() { return E().sceneUnloaded; }
Event<Scene*, Scene*>& SceneManager::activeSceneChanged() { return E().activeSceneChanged; }

}  // namespace engine
