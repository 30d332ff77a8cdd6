#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "level/LevelConfig.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

class SeedSpawner;

// The level's seeds: the templates of each seed kind, and the swap of the level's kind into every
// seed spawner once the level has loaded.
class SeedsInGameManager : public engine::Behaviour {
  ENGINE_TYPE(SeedsInGameManager, engine::Behaviour)

  using SeedType = LevelConfig::SeedType;

  SeedsInGameManager();
  ~SeedsInGameManager() override;

  static void Reflect(engine::Reflector& r);

  // Each gives the Movement template for Movement, the Temperature one for Temperature and the
  // Light one for any other value.
  engine::SceneObject* GetSeedTemplateToInstantiate(SeedType seedType) const;
  engine::SceneObject* GetCatchedSeedToUse(SeedType seedType) const;
  engine::SceneObject* GetUISeedToUse(SeedType seedType) const;
  engine::SceneObject* GetWinSeedToUse(SeedType seedType) const;

  engine::Ref<engine::SceneObject> lightSeedTemplate;
  engine::Ref<engine::SceneObject> temperatureSeedTemplate;
  engine::Ref<engine::SceneObject> movementSeedTemplate;
  engine::Ref<engine::SceneObject> lightCatchedTemplate;
  engine::Ref<engine::SceneObject> temperatureCatchedTemplate;
  engine::Ref<engine::SceneObject> movementCatchedTemplate;
  engine::Ref<engine::SceneObject> lightUITemplate;
  engine::Ref<engine::SceneObject> temperatureUITemplate;
  engine::Ref<engine::SceneObject> movementUITemplate;
  engine::Ref<engine::SceneObject> lightWinTemplate;
  engine::Ref<engine::SceneObject> temperatureWinTemplate;
  engine::Ref<engine::SceneObject> movementWinTemplate;
  std::vector<engine::Ref<SeedSpawner>> seedSpawners;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLevelLoaded();
};

}  // namespace Tolvan::Blorins::BlorinsWorld
