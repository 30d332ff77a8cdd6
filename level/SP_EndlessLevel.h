#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

class BlorinInGame;
class VirusSpawner;

// What the endless level asks of the item spawners its settings name (seed, power-up and hammer
// spawners). The items plug their implementation in with SP_EndlessLevel::SetItemSpawners; until
// then the item settings are skipped with a warning.
class EndlessItemSpawners {
 public:
  virtual ~EndlessItemSpawners() = default;
  // Spawns whatever the spawner's state, unless its item is already shown.
  virtual void ItemSpawn(engine::Behaviour& spawner) = 0;
  virtual void EnableSpawn(engine::Behaviour& spawner) = 0;
  virtual void DisableSpawn(engine::Behaviour& spawner) = 0;
  virtual void SetMaxTimeToSpawn(engine::Behaviour& spawner, float seconds) = 0;
  virtual void SetRespawnTime(engine::Behaviour& spawner, float seconds) = 0;
  // The `value` of the spawner's power-up item.
  virtual void SetItemValue(engine::Behaviour& spawner, float value) = 0;
};

// An endless supply of creatures: every rescue is a level-up, and each level-up switches the
// seed, power-up, hammer and virus spawners and the game speed by the scene's tables.
class SP_EndlessLevel : public engine::Behaviour {
  ENGINE_TYPE(SP_EndlessLevel, engine::Behaviour)

  struct SeedSettings {
    static void Reflect(engine::Reflector& r);
    engine::Ref<engine::Behaviour> seedActivation;
    int32_t levelIncrementToSpawn = 1;
    int32_t levelOffset = 0;
  };
  struct PowerupSettings {
    static void Reflect(engine::Reflector& r);
    engine::Ref<engine::Behaviour> powerupActivation;
    float duration = 0.0f;
    int32_t enableAtLevel = 0;
    // 0 or less: never.
    int32_t disableAtLevel = 0;
    float maxTimeToSpawn = 0.0f;
    float respawnTime = 0.0f;
  };
  struct HammerSettings {
    static void Reflect(engine::Reflector& r);
    engine::Ref<engine::Behaviour> hammerActivation;
    int32_t levelIncrementToSpawn = 1;
    int32_t levelOffset = 0;
  };
  struct VirusSettings {
    static void Reflect(engine::Reflector& r);
    engine::Ref<VirusSpawner> virusSpawner;
    int32_t enableAtLevel = 0;
    float respawnTime = 0.0f;
  };
  struct GameSpeedSettings {
    static void Reflect(engine::Reflector& r);
    float timeScaleValue = 1.0f;
    int32_t enableAtLevel = 0;
  };

  using OnLevelUpDelegate = engine::Event<int32_t>;
  // Raised after each level-up with the new level.
  static inline OnLevelUpDelegate onLevelUpEvent;

  static void Reflect(engine::Reflector& r);
  static void SetItemSpawners(std::shared_ptr<EndlessItemSpawners> spawners);

  void OnBlorinRescued(int32_t numRescuedBlorins, BlorinInGame* blorin);
  void OnLevelEnded(bool playerWon);

  std::vector<SeedSettings> seedSettings;
  std::vector<PowerupSettings> powerupSettings;
  std::vector<HammerSettings> hammerSettings;
  std::vector<VirusSettings> virusSettings;
  std::vector<GameSpeedSettings> gameSpeedSettings;
  int32_t currentLevel = 0;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ApplySettings();
  void LevelUp();
  // Whether a level-up spawns on this entry; an entry with no positive increment never does.
  bool IsSpawnLevel(const void* entry, int32_t levelIncrementToSpawn, int32_t levelOffset);
  // The item spawner hook with a spawner to act on; warns once per entry when either is missing.
  EndlessItemSpawners* Items(const void* entry, const engine::Ref<engine::Behaviour>& spawner);
  void WarnOnce(const void* entry, const std::string& message);

  static inline std::shared_ptr<EndlessItemSpawners> itemSpawners;
  std::set<const void*> warned;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
