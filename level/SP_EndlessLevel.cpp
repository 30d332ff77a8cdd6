#include "level/SP_EndlessLevel.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflector.h"
#include "framework/core/TimeScaler.h"
#include "level/BlorinsLevel.h"
#include "level/ItemPowerup.h"
#include "level/ItemSpawnerBase.h"
#include "level/LevelConfig.h"
#include "level/PlayingSubstate.h"
#include "level/PowerUpHammerSpawner.h"
#include "level/SeedSpawner.h"
#include "level/VirusSpawner.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(SP_EndlessLevel)

void SP_EndlessLevel::SeedSettings::Reflect(engine::Reflector& r) {
  r.Field("seedActivation", &SeedSettings::seedActivation);
  r.Field("levelIncrementToSpawn", &SeedSettings::levelIncrementToSpawn);
  r.Field("levelOffset", &SeedSettings::levelOffset);
}

void SP_EndlessLevel::PowerupSettings::Reflect(engine::Reflector& r) {
  r.Field("powerupActivation", &PowerupSettings::powerupActivation);
  r.Field("duration", &PowerupSettings::duration);
  r.Field("enableAtLevel", &PowerupSettings::enableAtLevel);
  r.Field("disableAtLevel", &PowerupSettings::disableAtLevel);
  r.Field("maxTimeToSpawn", &PowerupSettings::maxTimeToSpawn);
  r.Field("respawnTime", &PowerupSettings::respawnTime);
}

void SP_EndlessLevel::HammerSettings::Reflect(engine::Reflector& r) {
  r.Field("hammerActivation", &HammerSettings::hammerActivation);
  r.Field("levelIncrementToSpawn", &HammerSettings::levelIncrementToSpawn);
  r.Field("levelOffset", &HammerSettings::levelOffset);
}

void SP_EndlessLevel::VirusSettings::Reflect(engine::Reflector& r) {
  r.Field("virusSpawner", &VirusSettings::virusSpawner);
  r.Field("enableAtLevel", &VirusSettings::enableAtLevel);
  r.Field("respawnTime", &VirusSettings::respawnTime);
}

void SP_EndlessLevel::GameSpeedSettings::Reflect(engine::Reflector& r) {
  r.Field("timeScaleValue", &GameSpeedSettings::timeScaleValue);
  r.Field("enableAtLevel", &GameSpeedSettings::enableAtLevel);
}

void SP_EndlessLevel::Reflect(engine::Reflector& r) {
  r.Field("seedSettings", &SP_EndlessLevel::seedSettings);
  r.Field("powerupSettings", &SP_EndlessLevel::powerupSettings);
  r.Field("hammerSettings", &SP_EndlessLevel::hammerSettings);
  r.Field("virusSettings", &SP_EndlessLevel::virusSettings);
  r.Field("gameSpeedSettings", &SP_EndlessLevel::gameSpeedSettings);
  r.Field("currentLevel", &SP_EndlessLevel::currentLevel);
}

// The level object builds its roster in its own creation step, which comes after this one.
void SP_EndlessLevel::Awake() {
  engine::Behaviour::Awake();
  engine::Scene* scene = sceneObject()->scene();
  auto configs = scene ? scene->FindComponents<LevelConfig>(true) : std::vector<LevelConfig*>{};
  if (configs.empty()) {
    engine::Debug::LogWarning("[SP_EndlessLevel] The scene has no LevelConfig: the level has no endless supply");
    return;
  }
  configs.front()->_endlessBlorins = true;
}

void SP_EndlessLevel::Start() {
  engine::Behaviour::Start();
  PlayingSubstate::onBlorinRescuedEvent.Remove(this, &SP_EndlessLevel::OnBlorinRescued);
  PlayingSubstate::onBlorinRescuedEvent.Add(this, &SP_EndlessLevel::OnBlorinRescued);
  BlorinsLevel::onLevelEndEvent.Remove(this, &SP_EndlessLevel::OnLevelEnded);
  BlorinsLevel::onLevelEndEvent.Add(this, &SP_EndlessLevel::OnLevelEnded);
  currentLevel = 0;
  if (seedSettings.empty() && powerupSettings.empty() && hammerSettings.empty() && virusSettings.empty() &&
      gameSpeedSettings.empty())
    engine::Debug::LogWarning("[SP_EndlessLevel] No settings: every rescue is a level-up that changes nothing");
  ApplySettings();
  LevelUp();
}

void SP_EndlessLevel::OnDestroy() {
  PlayingSubstate::onBlorinRescuedEvent.Remove(this, &SP_EndlessLevel::OnBlorinRescued);
  BlorinsLevel::onLevelEndEvent.Remove(this, &SP_EndlessLevel::OnLevelEnded);
  engine::Behaviour::OnDestroy();
}

void SP_EndlessLevel::ApplySettings() {
  for (const PowerupSettings& entry : powerupSettings)
    if (ItemSpawnerBase* spawner = ItemSpawner(&entry, entry.powerupActivation)) {
      spawner->SetMaxTimeToSpawn(entry.maxTimeToSpawn);
      spawner->SetRespawnTime(entry.respawnTime);
      if (ItemPowerup* powerUp = PowerUpItem(&entry, *spawner)) powerUp->value = entry.duration;
    }
  // A hammer spawns only when a level-up enables it, and disables again after each use.
  for (const HammerSettings& entry : hammerSettings)
    if (PowerUpHammerSpawner* spawner = ItemSpawner(&entry, entry.hammerActivation)) {
      spawner->SetMaxTimeToSpawn(0.0f);
      spawner->SetRespawnTime(0.0f);
      spawner->DisableSpawn();
    }
  for (const VirusSettings& entry : virusSettings) {
    if (VirusSpawner* spawner = entry.virusSpawner.get())
      spawner->SetRespawnTime(entry.respawnTime);
    else
      WarnOnce(&entry, "a virus setting names no virus spawner; it is skipped");
  }
}

void SP_EndlessLevel::OnBlorinRescued(int32_t numRescuedBlorins, BlorinInGame*) {
  currentLevel = numRescuedBlorins;
  engine::Debug::Log("Level Up! " + std::to_string(numRescuedBlorins));
  LevelUp();
}

void SP_EndlessLevel::OnLevelEnded(bool) { TimeScaler::Get()->SetDefault(1.0f); }

void SP_EndlessLevel::LevelUp() {
  for (const SeedSettings& entry : seedSettings)
    if (IsSpawnLevel(&entry, entry.levelIncrementToSpawn, entry.levelOffset))
      if (SeedSpawner* spawner = ItemSpawner(&entry, entry.seedActivation)) spawner->ItemSpawn();

  for (const PowerupSettings& entry : powerupSettings) {
    ItemSpawnerBase* spawner = ItemSpawner(&entry, entry.powerupActivation);
    if (!spawner) continue;
    if (currentLevel == entry.enableAtLevel && (currentLevel < entry.disableAtLevel || entry.disableAtLevel <= 0))
      spawner->EnableSpawn();
    else if (currentLevel < entry.enableAtLevel)
      spawner->DisableSpawn();
    else if (currentLevel >= entry.disableAtLevel && entry.disableAtLevel >= 1)
      // The item still out may be used once more; the spawner then disables.
      spawner->SetRespawnTime(0.0f);
  }

  for (const HammerSettings& entry : hammerSettings)
    if (IsSpawnLevel(&entry, entry.levelIncrementToSpawn, entry.levelOffset))
      if (PowerUpHammerSpawner* spawner = ItemSpawner(&entry, entry.hammerActivation)) spawner->EnableSpawn();

  for (const VirusSettings& entry : virusSettings) {
    VirusSpawner* spawner = entry.virusSpawner.get();
    if (!spawner) continue;
    if (currentLevel == entry.enableAtLevel)
      spawner->EnableSpawner();
    else if (currentLevel < entry.enableAtLevel)
      spawner->DisableSpawner();
  }

  const GameSpeedSettings* speed = nullptr;
  for (const GameSpeedSettings& entry : gameSpeedSettings) {
    if (entry.enableAtLevel != currentLevel) continue;
    // A default scale of 0 or less would stop game time, and with it the timer that ends the level.
    if (entry.timeScaleValue <= 0.0f)
      WarnOnce(&entry, "timeScaleValue " + std::to_string(entry.timeScaleValue) +
                           " would stop the game; the game speed entry is skipped");
    else
      speed = &entry;
  }
  if (speed) TimeScaler::Get()->SetDefault(speed->timeScaleValue);

  onLevelUpEvent.Raise(currentLevel);
}

bool SP_EndlessLevel::IsSpawnLevel(const void* entry, int32_t levelIncrementToSpawn, int32_t levelOffset) {
  if (levelIncrementToSpawn <= 0) {
    WarnOnce(entry, "levelIncrementToSpawn " + std::to_string(levelIncrementToSpawn) +
                        " is not a positive step; the entry never spawns");
    return false;
  }
  return currentLevel >= levelOffset && (currentLevel - levelOffset) % levelIncrementToSpawn == 0;
}

template <class Spawner>
Spawner* SP_EndlessLevel::ItemSpawner(const void* entry, const engine::Ref<Spawner>& spawner) {
  if (Spawner* found = spawner.get()) return found;
  WarnOnce(entry, "an item setting names no spawner; it is skipped");
  return nullptr;
}

// The spawner finds its item on its own start, which may come after this one.
ItemPowerup* SP_EndlessLevel::PowerUpItem(const void* entry, ItemSpawnerBase& spawner) {
  ItemBase* item = spawner.GetItem();
  auto* powerUp = item ? dynamic_cast<ItemPowerup*>(item) : spawner.GetComponentInChildren<ItemPowerup>(true);
  if (!powerUp)
    WarnOnce(entry, "the power-up spawner '" + spawner.sceneObject()->name() +
                        "' has no power-up item; its duration is skipped");
  return powerUp;
}

void SP_EndlessLevel::WarnOnce(const void* entry, const std::string& message) {
  if (warned.insert(entry).second) engine::Debug::LogWarning("[SP_EndlessLevel] " + message);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
