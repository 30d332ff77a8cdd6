#include "scenes/LoadScene.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/Reflector.h"

void LoadScene::Reflect(engine::Reflector& r) {
  r.Field("_sceneName", &LoadScene::_sceneName);
  r.Field("_waitTime", &LoadScene::_waitTime);
  r.Field("_waiting", &LoadScene::_waiting);
}

void LoadScene::Start() {
  engine::Behaviour::Start();
  StartRoutine(CoLoad().Named("LoadScene"));
}

engine::Routine LoadScene::CoLoad() {
  co_await engine::Wait::Seconds{_waitTime};
  while (_waiting) co_await engine::Wait::NextFrame{};
  engine::GarbageCollector::Collect();
  engine::AssetDatabase::Get().UnloadUnusedAssets();
  if (!engine::SceneManager::LoadSceneAsync(_sceneName))
    engine::Debug::LogError("[LoadScene] The scene '" + _sceneName + "' cannot be loaded");
  co_await engine::Wait::NextFrame{};
}

ENGINE_REGISTER(LoadScene)
