#include "level/GameSession.h"

#include <mutex>

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflector.h"
#include "framework/platform/PlatformManager.h"
#include "level/GameSessionSinglePlayer.h"
#include "progress/GameProgressionBlorinsWorld.h"
#include "scenes/SceneFader.h"
#include "traps/controls/LevelControls.h"

namespace Tolvan {

template <>
Blorins::BlorinsWorld::GameSession* NonPersistentSingleton<Blorins::BlorinsWorld::GameSession>::Get() {
  using Blorins::BlorinsWorld::GameSession;
  std::lock_guard lock(_lock);
  if (!_instance) FindInstanceInScene();
  if (!_instance) {
    auto found = engine::SceneManager::dontDestroyOnLoadScene()->FindComponents<GameSession>(true);
    if (!found.empty()) _instance = found.front();
  }
  if (!_instance) {
    engine::SceneObject* object = engine::SceneObject::Create("New Game Object", engine::SceneManager::GetActiveScene());
    GameSession* added = object->AddComponent<Blorins::BlorinsWorld::GameSessionSinglePlayer>();
    if (!_instance) _instance = added;
    object->SetName("(singleton) " + GameSession::StaticType().shortName);
  }
  return _instance.get();
}

}  // namespace Tolvan

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(GameSession)

void GameSession::Reflect(engine::Reflector& r) { r.Field("_menuScenePath", &GameSession::_menuScenePath); }

void GameSession::ClaimInstance() {
  NonPersistentSingleton<GameSession>::ClaimInstance();
  if (_beingDestroyed) return;
  GameProgressionBlorins::SetSessionWorldSource([self = engine::Ref<GameSession>(this)]() {
    const GameSession* session = self.get();
    const World* chosen = session && session->world ? session->world->worldBase.get() : nullptr;
    return chosen ? std::optional<BlorinFamilySubType>(chosen->type) : std::nullopt;
  });
}

void GameSession::BlorinsSelected(WorldServer* chosen, std::int32_t chosenLevelIdx) {
  const World* base = chosen ? chosen->worldBase.get() : nullptr;
  const std::int32_t levels = base ? static_cast<std::int32_t>(base->levels.size()) : 0;
  if (chosenLevelIdx < 0 || chosenLevelIdx >= levels) {
    engine::Debug::LogWarning("[GameSession] Tried to StartGame with level idx out of bounds. Ignoring the call");
    return;
  }
  world = chosen;
  levelIdx = chosenLevelIdx;
  numLevelsWon = 0;
  StartGame(false, true);
}

void GameSession::ResetLevelState() {
  score = Score{};
  numRescuedSeeds = 0;
  numKilledViruses = 0;
  prevLevelBestScore = 0;
  blorinsRescuedShapes.clear();
  levelStatus = LevelResult::Unresolved;
}

void GameSession::StartGame(bool reload, bool waitForButton) {
  preventTraveling = reload;
  ResetLevelState();
  const std::string sceneName = LevelName(levelIdx);
  if (sceneName.empty()) {
    engine::Debug::LogWarning("[GameSession::StartGame] No level scene at index " + std::to_string(levelIdx) +
                              ". Ignoring the call");
    return;
  }
  FadeToScene(sceneName, waitForButton);
}

void GameSession::StartNext() {
  do {
    ResetLevelState();
    if (IslastLevel()) {
      OnLastLevelCompleted();
      return;
    }
    ++levelIdx;
  } while (LevelName(levelIdx).empty());
  StartGame(false, false);
}

void GameSession::StartPrevious() {
  do {
    ResetLevelState();
    --levelIdx;
    if (levelIdx < 0) {
      GoToMenu();
      return;
    }
  } while (LevelName(levelIdx).empty());
  StartGame(false, false);
}

bool GameSession::IslastLevel() const { return levelIdx >= NumLevels() - 1; }

void GameSession::GoToMenu() { FadeToScene(_menuScenePath._path, false); }

void GameSession::GoToWorldSelect() {
  returnToWorldSelect = true;
  GoToMenu();
}

void GameSession::LevelFinished() {
  if (levelStatus == LevelResult::Completed) UpdateSaveGame();
  // The registry's object is already off once the level prepared its end.
  if (engine::Scene* scene = engine::SceneManager::GetActiveScene())
    for (LevelControls* controls : scene->FindComponents<LevelControls>(true)) controls->EndLevel();
}

void GameSession::UpdateSaveGame() {
  GameProgressionBlorinsWorld* progression = GameProgressionBlorinsWorld::Get();
  const World* base = world ? world->worldBase.get() : nullptr;
  if (!progression || !base) {
    engine::Debug::LogWarning(std::string("[GameSession::UpdateSaveGame] No ") + (progression ? "world" : "progression") +
                              " to record the level in. Nothing is saved");
    return;
  }
  // Read before the record changes: the result screen compares with the best from before.
  const GameProgressionBlorinsWorld::LevelStatus* stored = progression->GetLevelStatus(*base, levelIdx);
  prevLevelBestScore = stored ? stored->score : 0;
  const std::int32_t capped =
      progression->RecordWonLevel(*base, levelIdx, score.GetTotal(), static_cast<std::int32_t>(blorinsRescuedShapes.size()),
                                  numRescuedSeeds, blorinsRescuedShapes);
  ++numLevelsWon;
  worldScore += capped;
  const ::Tolvan::Platform::PlatformManager* front = ::Tolvan::Platform::PlatformManager::instance.get();
  if (::Tolvan::Platform::ISaveManager* saveManager = front ? front->SaveManager() : nullptr) saveManager->AutoSave(false);
}

std::string GameSession::LevelName(std::int32_t index) const {
  const World* base = world ? world->worldBase.get() : nullptr;
  if (!base || index < 0 || index >= static_cast<std::int32_t>(base->levels.size())) return {};
  return base->levels[static_cast<std::size_t>(index)];
}

std::int32_t GameSession::NumLevels() const {
  const World* base = world ? world->worldBase.get() : nullptr;
  return base ? static_cast<std::int32_t>(base->levels.size()) : 0;
}

void GameSession::FadeToScene(const std::string& sceneName, bool waitForUserInput) {
  SceneFader* fader = SceneFader::instance.get();
  if (!fader) {
    engine::Debug::LogWarning("[GameSession] No scene fader to load '" + sceneName + "'. Ignoring the call");
    return;
  }
  fader->FadeToScene(sceneName, waitForUserInput);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
