/*
 * Runs a level with an endless supply of creatures, where the number of rescues serves as the
 * current level. Awake marks the level's configuration as endless; Start subscribes to the events,
 * writes the fixed settings to the spawners and runs LevelUp for level 0. Each rescue event then
 * stores the new count and runs LevelUp again, which switches seeds, power-ups, hammers, viruses
 * and game speed by their level numbers. Item settings go through the plugged-in
 * EndlessItemSpawners, while virus settings call their spawner directly. Entries that cannot be
 * used are skipped with a warning.
 */
#include "level/SP_EndlessLevel.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflector.h"
#include "framework/core/TimeScaler.h"
#include "level/BlorinsLevel.h"
#include "level/LevelConfig.h"
#include "level/PlayingSubstate.h"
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

// Should be set before Start: ApplySettings runs only there, and without the spawners it skips the
// item settings with a warning.
void SP_EndlessLevel::SetItemSpawners(std::shared_ptr<EndlessItemSpawners> spawners) { itemSpawners = std::move(spawners); }

// The level object builds its roster in its own creation step, which comes after this one.
void SP_EndlessLevel::Awake() {
  engine::Behaviour::Awake();
  engine::Scene* scene = sceneObject()->scene();
  auto configs = scene ? scene->FindComponents<LevelConfig>(true) : std::vector<LevelConfig*>{};
  if (configs.empty()) {
    engine::Debug::LogWarning("[SP_EndlessLevel] The scene has no LevelConfig: the level has no endless supply");
    return;
  }
  // Only the first configuration found is marked.
  configs.front()->_endlessBlorins = true;
}

void SP_EndlessLevel::Start() {
  engine::Behaviour::Start();
  // Removing first keeps the handler subscribed once even if Start runs again; a double
  // subscription would level up twice for one rescue.
  PlayingSubstate::onBlorinRescuedEvent.Remove(this, &SP_EndlessLevel::OnBlorinRescued);
  PlayingSubstate::onBlorinRescuedEvent.Add(this, &SP_EndlessLevel::OnBlorinRescued);
  BlorinsLevel::onLevelEndEvent.Remove(this, &SP_EndlessLevel::OnLevelEnded);
  BlorinsLevel::onLevelEndEvent.Add(this, &SP_EndlessLevel::OnLevelEnded);
  currentLevel = 0;
  if (seedSettings.empty() && powerupSettings.empty() && hammerSettings.empty() && virusSettings.empty() &&
      gameSpeedSettings.empty())
    engine::Debug::LogWarning("[SP_EndlessLevel] No settings: every rescue is a level-up that changes nothing");
  // Must come before LevelUp: it disables the hammers, and would undo a hammer that level 0 has
  // just enabled.
  ApplySettings();
  LevelUp();
}

void SP_EndlessLevel::OnDestroy() {
  // The events are static and outlive this object, so a handler left behind would be called on a
  // destroyed one.
  PlayingSubstate::onBlorinRescuedEvent.Remove(this, &SP_EndlessLevel::OnBlorinRescued);
  BlorinsLevel::onLevelEndEvent.Remove(this, &SP_EndlessLevel::OnLevelEnded);
  engine::Behaviour::OnDestroy();
}

void SP_EndlessLevel::ApplySettings() {
  for (const PowerupSettings& entry : powerupSettings)
    if (EndlessItemSpawners* items = Items(&entry, entry.powerupActivation)) {
      items->SetMaxTimeToSpawn(*entry.powerupActivation, entry.maxTimeToSpawn);
      items->SetRespawnTime(*entry.powerupActivation, entry.respawnTime);
      // The duration is handed over as the item's value.
      items->SetItemValue(*entry.powerupActivation, entry.duration);
    }
  // A hammer spawns only when a level-up enables it, and disables again after each use.
  for (const HammerSettings& entry : hammerSettings)
    if (EndlessItemSpawners* items = Items(&entry, entry.hammerActivation)) {
      items->SetMaxTimeToSpawn(*entry.hammerActivation, 0.0f);
      items->SetRespawnTime(*entry.hammerActivation, 0.0f);
      items->DisableSpawn(*entry.hammerActivation);
    }
  for (const VirusSettings& entry : virusSettings) {
    if (VirusSpawner* spawner = entry.virusSpawner.get())
      spawner->SetRespawnTime(entry.respawnTime);
    else
      WarnOnce(&entry, "a virus setting names no virus spawner; it is skipped");
  }
}

void SP_EndlessLevel::OnBlorinRescued(int32_t numRescuedBlorins, BlorinInGame*) {
  // The level is taken from the event's total, not counted up here. The equality tests in LevelUp
  // therefore act only on totals that are actually reported.
  currentLevel = numRescuedBlorins;
  engine::Debug::Log("Level Up! " + std::to_string(numRescuedBlorins));
  LevelUp();
}

// Game speed set by a level-up is held by the shared TimeScaler, so it is put back to normal here,
// whether the level was won or lost.
void SP_EndlessLevel::OnLevelEnded(bool) { TimeScaler::Get()->SetDefault(1.0f); }

// Runs once for level 0 and once for each rescue. Seeds and hammers react to repeating levels;
// power-ups, viruses and game speed switch at fixed ones.
void SP_EndlessLevel::LevelUp() {
  for (const SeedSettings& entry : seedSettings)
    if (IsSpawnLevel(&entry, entry.levelIncrementToSpawn, entry.levelOffset))
      if (EndlessItemSpawners* items = Items(&entry, entry.seedActivation)) items->ItemSpawn(*entry.seedActivation);

  for (const PowerupSettings& entry : powerupSettings) {
    EndlessItemSpawners* items = Items(&entry, entry.powerupActivation);
    if (!items) continue;
    engine::Behaviour& spawner = *entry.powerupActivation;
    // With enableAtLevel 3 and disableAtLevel 6, levels 0 to 2 disable the spawner, 3 enables it,
    // 4 and 5 leave it alone, and from 6 on the respawn time is 0. A disableAtLevel of 0 or less
    // means no end. If both are 3, the spawner is not enabled at 3 and the last branch applies.
    if (currentLevel == entry.enableAtLevel && (currentLevel < entry.disableAtLevel || entry.disableAtLevel <= 0))
      items->EnableSpawn(spawner);
    else if (currentLevel < entry.enableAtLevel)
      items->DisableSpawn(spawner);
    else if (currentLevel >= entry.disableAtLevel && entry.disableAtLevel >= 1)
      // The item still out may be used once more; the spawner then disables.
      items->SetRespawnTime(spawner, 0.0f);
  }

  for (const HammerSettings& entry : hammerSettings)
    if (IsSpawnLevel(&entry, entry.levelIncrementToSpawn, entry.levelOffset))
      if (EndlessItemSpawners* items = Items(&entry, entry.hammerActivation)) items->EnableSpawn(*entry.hammerActivation);

  for (const VirusSettings& entry : virusSettings) {
    VirusSpawner* spawner = entry.virusSpawner.get();
    // ApplySettings has already warned about this entry.
    if (!spawner) continue;
    // Enabled once at its level and then left alone; a virus entry has no level that ends it.
    if (currentLevel == entry.enableAtLevel)
      spawner->EnableSpawner();
    else if (currentLevel < entry.enableAtLevel)
      spawner->DisableSpawner();
  }

  // When several usable entries name this level, the last one wins. When none does, the scale set
  // earlier stays in force.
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

  // Raised last, so listeners find the new level's settings already applied.
  onLevelUpEvent.Raise(currentLevel);
}

// True at the offset and at every full step after it: an increment of 3 with offset 2 gives levels
// 2, 5, 8 and so on. The test for a positive step also keeps the remainder below from dividing by
// zero.
bool SP_EndlessLevel::IsSpawnLevel(const void* entry, int32_t levelIncrementToSpawn, int32_t levelOffset) {
  if (levelIncrementToSpawn <= 0) {
    WarnOnce(entry, "levelIncrementToSpawn " + std::to_string(levelIncrementToSpawn) +
                        " is not a positive step; the entry never spawns");
    return false;
  }
  return currentLevel >= levelOffset && (currentLevel - levelOffset) % levelIncrementToSpawn == 0;
}

// Returns null when the entry names no spawner or nothing is plugged in. A non-null result
// therefore also means the spawner reference is set, which is why callers dereference it without a
// test of their own.
EndlessItemSpawners* SP_EndlessLevel::Items(const void* entry, const engine::Ref<engine::Behaviour>& spawner) {
  if (!spawner) {
    WarnOnce(entry, "an item setting names no spawner; it is skipped");
    return nullptr;
  }
  if (!itemSpawners) {
    WarnOnce(entry, "no item spawners are plugged in; the item setting on '" + spawner->sceneObject()->name() +
                        "' is skipped");
    return nullptr;
  }
  return itemSpawners.get();
}

void SP_EndlessLevel::WarnOnce(const void* entry, const std::string& message) {
  // The entry's address is the key, so an entry gets one warning in total: a second, different
  // problem with it stays silent. Keeps a bad entry from filling the log at every level-up. The
  // settings lists should not be resized during play, since moved entries would count as new.
  if (warned.insert(entry).second) engine::Debug::LogWarning("[SP_EndlessLevel] " + message);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
