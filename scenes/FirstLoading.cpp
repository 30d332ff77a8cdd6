#include "scenes/FirstLoading.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Reflector.h"

void FirstLoading::Reflect(engine::Reflector& r) { r.Field("_sceneToLoad", &FirstLoading::_sceneToLoad); }

void FirstLoading::Start() {
  engine::Behaviour::Start();
  StartRoutine(CoLoad().Named("FirstLoading"));
}

engine::Routine FirstLoading::CoLoad() {
  co_await engine::Wait::EndOfFrame{};
  // An unknown scene would leave the start screen up for good without a word.
  if (!engine::SceneManager::LoadScene(_sceneToLoad._path))
    engine::Debug::LogError("[FirstLoading] The scene '" + _sceneToLoad._path + "' cannot be loaded");
}

ENGINE_REGISTER(FirstLoading)
