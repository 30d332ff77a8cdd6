#include "progress/GameProgression.h"

#include <vector>

#include "framework/platform/PlatformManager.h"
#include "framework/services/MainSystem.h"
#include "progress/SaveData.h"
#include "progress/SaveHandler.h"

namespace Tolvan {

GameProgression* GameProgression::Get() {
  if (!_current) {
    if (engine::Scene* scene = engine::SceneManager::GetActiveScene()) {
      auto found = scene->FindComponents<GameProgression>(true);
      if (!found.empty()) _current = found.front();
    }
  }
  return _current.get();
}

void GameProgression::ClaimInstance() {
  NonPersistentSingleton<GameProgression>::ClaimInstance();
  if (_beingDestroyed) return;
  // The base looks for the instance in the active scene only, so it misses one that is already
  // kept across scene loads.
  if (_current && _current.get() != this) {
    _beingDestroyed = true;
    engine::Object::Destroy(sceneObject());
    return;
  }
  _current = this;
  Init();
}

void GameProgression::NewGame() { InitTutorialsState(); }

void GameProgression::InitTutorialsState() {
  if (::Tolvan::SaveData::SaveData* record = saveData())
    record->_tutorialsCompleted = std::vector<bool>(NumTutorials(), false);
}

std::size_t GameProgression::NumTutorials() {
  const Tutorials* registry = MainSystem::tutorials();
  return registry ? static_cast<std::size_t>(registry->numTutorials()) : 0;
}

::Tolvan::SaveData::SaveData* GameProgression::saveData() {
  return ::Tolvan::SaveData::SaveHandler::GetSaveData<::Tolvan::SaveData::SaveData>();
}

void GameProgression::AutoSave() {
  Platform::PlatformManager* front = Platform::PlatformManager::instance.get();
  Platform::ISaveManager* saveManager = front ? front->SaveManager() : nullptr;
  if (saveManager) saveManager->AutoSave(false);
}

ENGINE_REGISTER(GameProgression)

}  // namespace Tolvan
