#include "level/LevelSpace.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "level/ItemSpawnerBase.h"
#include "level/TubeExit.h"
#include "level/TubeStart.h"
#include "level/VirusSpawner.h"
#include "traps/base/Trap.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(LevelSpace)

LevelSpace::LevelSpace() = default;
LevelSpace::~LevelSpace() = default;

void LevelSpace::Awake() {
  engine::Behaviour::Awake();
  traps.clear();
  for (Trap* trap : GetComponentsInChildren<Trap>(false)) traps.emplace_back(trap);
  itemSpawners.clear();
  for (ItemSpawnerBase* spawner : GetComponentsInChildren<ItemSpawnerBase>(false)) itemSpawners.emplace_back(spawner);
  startTubes.clear();
  for (TubeStart* tube : GetComponentsInChildren<TubeStart>(false)) startTubes.emplace_back(tube);
  exitTubes.clear();
  for (TubeExit* tube : GetComponentsInChildren<TubeExit>(false)) exitTubes.emplace_back(tube);
  virusSpawners.clear();
  for (VirusSpawner* spawner : GetComponentsInChildren<VirusSpawner>(false)) virusSpawners.emplace_back(spawner);
  auto* effects = engine::SceneObject::Create("EffectInstances", transform());
  engine::Transform* t = effects->transform();
  t->SetLocalPosition(glm::vec3(0.0f));
  t->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  t->SetLocalScale(glm::vec3(1.0f));
  effectInstances = t;
}

void LevelSpace::OnLevelFinishing() {
  for (auto& spawner : itemSpawners)
    if (ItemSpawnerBase* s = spawner.get()) s->ItemExplode();
}

void LevelSpace::OnGamePaused() {
  for (auto& trap : traps)
    if (Trap* t = trap.get()) t->OnGamePaused();
}

void LevelSpace::OnGameResumed() {
  for (auto& trap : traps)
    if (Trap* t = trap.get()) t->OnGameResumed();
}

}  // namespace Tolvan::Blorins::BlorinsWorld
