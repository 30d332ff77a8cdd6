#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "level/VirusType.h"

namespace engine {
class Reflector;
class Transform;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

class Virus;
class VirusSpawnPoint;

// Keeps at most one virus of its kind in the level: it spawns it at a random free spawn point and
// spawns the next one respawnTime seconds after it died (0: only once).
class VirusSpawner : public engine::Behaviour {
  ENGINE_TYPE(VirusSpawner, engine::Behaviour)

  enum class VirusSpawnerState : int32_t { Disabled = 0, Enabled = 1, Spawned = 2, Respawning = 3 };

  static void Reflect(engine::Reflector& r);

  VirusType GetVirusType() const { return virusType; }
  Virus* GetSpawnedVirus() const;
  VirusSpawnerState GetSpawnerState() const { return spawnerState; }
  void SetRespawnTime(float time) { respawnTime = time; }
  // Both act on the next frame's step; a virus that is out stays.
  void EnableSpawner() { spawnerState = VirusSpawnerState::Enabled; }
  void DisableSpawner() { spawnerState = VirusSpawnerState::Disabled; }
  void ExplodeSpawnedVirus() {}
  void SpawnVirus(engine::Transform* spawnPoint, bool walking, bool showFX);
  // A uniformly random free point; null when none is free.
  engine::Transform* GetRandomSpawnPoint();

  VirusType virusType = VirusType::Licker;
  VirusSpawnerState spawnerState = VirusSpawnerState::Disabled;
  float respawnTime = 0.0f;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnVirusDead(Virus* deadVirus);

  float respawnAccumulator = 0.0f;
  std::vector<engine::Ref<VirusSpawnPoint>> virusSpawnPoints;
  std::vector<engine::Transform*> validSpawnPoints;
  engine::Ref<Virus> spawnedVirus;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
