#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace Tolvan::Blorins::BlorinsWorld {

class ItemSpawnerBase;
class Trap;
class TubeExit;
class TubeStart;
class VirusSpawner;

// The level's content root: the traps, tubes and item and virus spawners placed under it, and the parent of the
// effects spawned in the level.
class LevelSpace : public engine::Behaviour {
  ENGINE_TYPE(LevelSpace, engine::Behaviour)

  // Out of line: the list needs the complete trap type.
  LevelSpace();
  ~LevelSpace() override;

  // The active traps under the root when it woke, in hierarchy order.
  const std::vector<engine::Ref<Trap>>& GetTraps() const { return traps; }
  const std::vector<engine::Ref<TubeStart>>& GetStartTubes() const { return startTubes; }
  const std::vector<engine::Ref<TubeExit>>& GetExitTubes() const { return exitTubes; }
  const std::vector<engine::Ref<VirusSpawner>>& GetVirusSpawners() const { return virusSpawners; }
  const std::vector<engine::Ref<ItemSpawnerBase>>& GetItemSpawners() const { return itemSpawners; }
  engine::Transform* GetEffectInstancesParent() const { return effectInstances.get(); }

  // Every item spawner's item explodes, in list order.
  void OnLevelFinishing();
  void OnGamePaused();
  void OnGameResumed();

  std::vector<engine::Ref<Trap>> traps;
  std::vector<engine::Ref<ItemSpawnerBase>> itemSpawners;
  std::vector<engine::Ref<TubeStart>> startTubes;
  std::vector<engine::Ref<TubeExit>> exitTubes;
  std::vector<engine::Ref<VirusSpawner>> virusSpawners;
  engine::Ref<engine::Transform> effectInstances;

 protected:
  void Awake() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
