/*
 * Puts the level's kind of seed into its seed spawners. Awake collects the scene's spawners,
 * OnEnable subscribes to the level's loaded event, and the handler picks a template by the
 * configured kind and hands it to each spawner still alive. The other getters use the same choice
 * by kind for the caught, UI and win templates.
 */
#include "level/SeedsInGameManager.h"

#include "engine/core/Scene.h"
#include "engine/data/Reflector.h"
#include "framework/core/NonPersistentSingleton.h"
#include "level/BlorinsLevel.h"
#include "level/SeedSpawner.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(SeedsInGameManager)

namespace {

// Shared by the four getters, so a new seed kind needs a case here and a template in each of the
// four sets. The three references have the same type, so the compiler will not notice a wrong
// order: light, temperature, movement.
engine::SceneObject* ByType(LevelConfig::SeedType seedType, const engine::Ref<engine::SceneObject>& light,
                            const engine::Ref<engine::SceneObject>& temperature,
                            const engine::Ref<engine::SceneObject>& movement) {
  switch (seedType) {
    case LevelConfig::SeedType::Movement:
      return movement.get();
    case LevelConfig::SeedType::Temperature:
      return temperature.get();
    // Light has no case of its own, so an unknown value also ends here instead of giving null.
    default:
      return light.get();
  }
}

}  // namespace

SeedsInGameManager::SeedsInGameManager() = default;
SeedsInGameManager::~SeedsInGameManager() = default;

void SeedsInGameManager::Reflect(engine::Reflector& r) {
  r.Field("lightSeedTemplate", &SeedsInGameManager::lightSeedTemplate);
  r.Field("temperatureSeedTemplate", &SeedsInGameManager::temperatureSeedTemplate);
  r.Field("movementSeedTemplate", &SeedsInGameManager::movementSeedTemplate);
  r.Field("lightCatchedTemplate", &SeedsInGameManager::lightCatchedTemplate);
  r.Field("temperatureCatchedTemplate", &SeedsInGameManager::temperatureCatchedTemplate);
  r.Field("movementCatchedTemplate", &SeedsInGameManager::movementCatchedTemplate);
  r.Field("lightUITemplate", &SeedsInGameManager::lightUITemplate);
  r.Field("temperatureUITemplate", &SeedsInGameManager::temperatureUITemplate);
  r.Field("movementUITemplate", &SeedsInGameManager::movementUITemplate);
  r.Field("lightWinTemplate", &SeedsInGameManager::lightWinTemplate);
  r.Field("temperatureWinTemplate", &SeedsInGameManager::temperatureWinTemplate);
  r.Field("movementWinTemplate", &SeedsInGameManager::movementWinTemplate);
}

engine::SceneObject* SeedsInGameManager::GetSeedTemplateToInstantiate(SeedType seedType) const {
  return ByType(seedType, lightSeedTemplate, temperatureSeedTemplate, movementSeedTemplate);
}

engine::SceneObject* SeedsInGameManager::GetCatchedSeedToUse(SeedType seedType) const {
  return ByType(seedType, lightCatchedTemplate, temperatureCatchedTemplate, movementCatchedTemplate);
}

engine::SceneObject* SeedsInGameManager::GetUISeedToUse(SeedType seedType) const {
  return ByType(seedType, lightUITemplate, temperatureUITemplate, movementUITemplate);
}

engine::SceneObject* SeedsInGameManager::GetWinSeedToUse(SeedType seedType) const {
  return ByType(seedType, lightWinTemplate, temperatureWinTemplate, movementWinTemplate);
}

void SeedsInGameManager::Awake() {
  engine::Behaviour::Awake();
  // Starts from an empty list, so entries already in it are not kept beside the ones found now.
  // Spawners created after this point are not in the list and keep their own seed.
  seedSpawners.clear();
  if (engine::Scene* scene = sceneObject()->scene())
    for (SeedSpawner* spawner : scene->FindComponents<SeedSpawner>(true)) seedSpawners.emplace_back(spawner);
}

void SeedsInGameManager::OnEnable() {
  engine::Behaviour::OnEnable();
  // Removing first keeps a single subscription even if the handler was already added, so one load
  // does not swap the seeds twice.
  BlorinsLevel::onLevelLoadedEvent.Remove(this, &SeedsInGameManager::OnLevelLoaded);
  BlorinsLevel::onLevelLoadedEvent.Add(this, &SeedsInGameManager::OnLevelLoaded);
}

void SeedsInGameManager::OnDisable() {
  // The event belongs to the class and not to this object, so a handler left behind could be
  // called on a manager that is gone.
  BlorinsLevel::onLevelLoadedEvent.Remove(this, &SeedsInGameManager::OnLevelLoaded);
  engine::Behaviour::OnDisable();
}

void SeedsInGameManager::OnLevelLoaded() {
  LevelConfig* config = NonPersistentSingleton<BlorinsLevel>::Get()->levelConfig();
  // A level without a config gets light seeds. If the chosen template is empty, each spawner logs
  // a warning and keeps the seed placed in it.
  engine::SceneObject* seedTemplate = GetSeedTemplateToInstantiate(config ? config->seedType : SeedType::Light);
  for (const auto& spawner : seedSpawners)
    if (SeedSpawner* s = spawner.get()) s->InstantiateSeedTemplate(seedTemplate);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
