#include "level/VirusSpawner.h"

#include "creatures/CharacterState.h"
#include "creatures/CharacterStates.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/data/Reflector.h"
#include "framework/core/NonPersistentSingleton.h"
#include "genome/CharacterFX.h"
#include "level/BlorinsLevel.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/PlayingSubstate.h"
#include "level/Virus.h"
#include "level/VirusInGameManager.h"
#include "level/VirusSpawnPoint.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(VirusSpawner)

namespace {
VirusInGameManager* LevelVirusRoster() {
  LevelCommon* common = NonPersistentSingleton<BlorinsLevel>::Get()->levelCommon();
  GameState* state = common ? common->gameState() : nullptr;
  return state ? state->virusInGameManager() : nullptr;
}
}  // namespace

void VirusSpawner::Reflect(engine::Reflector& r) {
  r.Field("virusType", &VirusSpawner::virusType);
  r.Field("spawnerState", &VirusSpawner::spawnerState);
  r.Field("respawnTime", &VirusSpawner::respawnTime);
}

Virus* VirusSpawner::GetSpawnedVirus() const { return spawnedVirus.get(); }

void VirusSpawner::Awake() {
  engine::Behaviour::Awake();
  virusSpawnPoints.clear();
  for (VirusSpawnPoint* point : GetComponentsInChildren<VirusSpawnPoint>(false)) virusSpawnPoints.emplace_back(point);
}

void VirusSpawner::OnEnable() {
  engine::Behaviour::OnEnable();
  PlayingSubstate::onVirusDeadEvent.Remove(this, &VirusSpawner::OnVirusDead);
  PlayingSubstate::onVirusDeadEvent.Add(this, &VirusSpawner::OnVirusDead);
  engine::Transform* t = transform();
  for (int i = 0; i < t->childCount(); ++i)
    if (engine::SceneObject* child = t->GetChild(i)->sceneObject(); child->CompareTag("EditorOnly")) {
      engine::Object::DestroyImmediate(child);
      break;
    }
  if (spawnerState == VirusSpawnerState::Spawned)
    if (engine::Transform* point = GetRandomSpawnPoint()) SpawnVirus(point, false, false);
}

void VirusSpawner::OnDisable() {
  PlayingSubstate::onVirusDeadEvent.Remove(this, &VirusSpawner::OnVirusDead);
  engine::Behaviour::OnDisable();
}

void VirusSpawner::Update() {
  engine::Behaviour::Update();
  switch (spawnerState) {
    case VirusSpawnerState::Respawning:
      if (respawnAccumulator >= respawnTime)
        spawnerState = VirusSpawnerState::Enabled;
      else
        respawnAccumulator += engine::Time::deltaTime();
      break;
    case VirusSpawnerState::Enabled:
      if (!spawnedVirus)
        if (engine::Transform* point = GetRandomSpawnPoint()) SpawnVirus(point, true, true);
      break;
    case VirusSpawnerState::Disabled:
    case VirusSpawnerState::Spawned:
      break;
  }
  // Debug key: stuns the first virus of the scene; each spawner adds its own five seconds.
  if (engine::Input::GetKeyDown(engine::KeyCode::J)) {
    engine::Scene* scene = sceneObject()->scene();
    const auto viruses = scene ? scene->FindComponents<Virus>(false) : std::vector<Virus*>{};
    CharacterStates* states = viruses.empty() ? nullptr : viruses.front()->states();
    if (CharacterState* state = states ? states->currentState.get() : nullptr) state->stunt(5.0f);
  }
}

engine::Transform* VirusSpawner::GetRandomSpawnPoint() {
  validSpawnPoints.clear();
  for (const auto& point : virusSpawnPoints)
    if (point && point->IsSpawnPointAvailable()) validSpawnPoints.push_back(point->transform());
  if (validSpawnPoints.empty()) return nullptr;
  return validSpawnPoints[engine::Random::Range(0, static_cast<int>(validSpawnPoints.size()))];
}

void VirusSpawner::SpawnVirus(engine::Transform* spawnPoint, bool walking, bool showFX) {
  if (Virus* previous = spawnedVirus.get()) engine::Object::Destroy(previous->sceneObject());
  VirusInGameManager* roster = LevelVirusRoster();
  spawnedVirus = roster ? roster->SpawnVirus(virusType, spawnPoint) : nullptr;
  Virus* virus = spawnedVirus.get();
  if (walking)
    if (CharacterState* state = virus ? virus->currentState() : nullptr) state->walk();
  if (showFX)
    if (CharacterFX* fx = virus ? virus->characterFX() : nullptr) fx->Appear(true);
  spawnerState = respawnTime == 0.0f ? VirusSpawnerState::Disabled : VirusSpawnerState::Spawned;
}

void VirusSpawner::OnVirusDead(Virus* deadVirus) {
  if (!deadVirus || deadVirus != spawnedVirus.get()) return;
  if (spawnerState != VirusSpawnerState::Disabled) spawnerState = VirusSpawnerState::Respawning;
  respawnAccumulator = 0.0f;
  spawnedVirus = nullptr;
}

}  // namespace Tolvan::Blorins::BlorinsWorld
