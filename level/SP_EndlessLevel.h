#pragma once
#include <cstdint>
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
class ItemPowerup;
class ItemSpawnerBase;
class PowerUpHammerSpawner;
class SeedSpawner;
class VirusSpawner;

// An endless supply of creatures: every rescue is a level-up, and each level-up switches the
// seed, power-up, hammer and virus spawners and the game speed by the scene's tables.
class SP_EndlessLevel : public engine::Behaviour {
  ENGINE_TYPE(SP_EndlessLevel, engine::Behaviour)

  struct SeedSettings {
    static void Reflect(engine::Reflector& r);
    engine::Ref<SeedSpawner> seedActivation;
    int32_t levelIncrementToSpawn = 1;
    int32_t levelOffset = 0;
  };
  struct PowerupSettings {
    static void Reflect(engine::Reflector& r);
    engine::Ref<ItemSpawnerBase> powerupActivation;
    float duration = 0.0f;
    int32_t enableAtLevel = 0;
    // 0 or less: never.
    int32_t disableAtLevel = 0;
    float maxTimeToSpawn = 0.0f;
    float respawnTime = 0.0f;
  };
  struct HammerSettings {
    static void Reflect(engine::Reflector& r);
    engine::Ref<PowerUpHammerSpawner> hammerActivation;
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
  // The entry's spawner; warns once per entry when it names none.
  template <class Spawner>
  Spawner* ItemSpawner(const void* entry, const engine::Ref<Spawner>& spawner);
  // The power-up the entry's duration goes to; warns once per entry when the spawner has none.
  ItemPowerup* PowerUpItem(const void* entry, ItemSpawnerBase& spawner);
  void WarnOnce(const void* entry, const std::string& message);

  std::set<const void*> warned;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
