/*
 * Keeps the roster of the level's viruses and makes new ones from templates. Init fills the roster
 * from the scene, SpawnVirus adds to it, and OnVirusSpawned initialises the newcomer and announces
 * it. Entries are not removed when a virus dies, so readers must expect null references, and
 * GetNumViruses still counts the dead.
 */
#include "level/VirusInGameManager.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Reflector.h"
#include "framework/core/ExtIEnumerable.h"
#include "framework/core/NonPersistentSingleton.h"
#include "level/BlorinsLevel.h"
#include "level/GameState.h"
#include "level/GameSubstates.h"
#include "level/LevelCommon.h"
#include "level/PlayingSubstate.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(VirusInGameManager)

void VirusInGameManager::Reflect(engine::Reflector& r) {
  r.Field("gameState", &VirusInGameManager::gameState);
  r.Field("virusTemplates", &VirusInGameManager::virusTemplates);
}

// Starts from an empty list, so a second call adds no duplicates; it does not call Init on the
// viruses it finds.
void VirusInGameManager::Init() {
  allViruses.clear();
  if (engine::Scene* scene = sceneObject()->scene())
    for (Virus* virus : scene->FindComponents<Virus>(false)) allViruses.emplace_back(virus);
  ExtIEnumerable::Shuffle(allViruses);
}

Virus* VirusInGameManager::SpawnVirus(VirusType virusType, engine::Transform* parent) {
  const auto index = static_cast<size_t>(virusType);
  // A type past the end of the table and an empty slot both end as null: with three templates,
  // index 3 is refused.
  engine::SceneObject* original = index < virusTemplates.size() ? virusTemplates[index].get() : nullptr;
  if (!original) {
    engine::Debug::LogError("No virus template for virus type " + std::to_string(index));
    return nullptr;
  }
  engine::SceneObject* instance = engine::Instantiate(original, parent);
  Virus* virus = instance ? instance->GetComponentInChildren<Virus>(true) : nullptr;
  if (!virus) {
    engine::Debug::LogError("The virus template of type " + std::to_string(index) + " carries no virus");
    if (instance) engine::Object::Destroy(instance);
    return nullptr;
  }
  // The roster takes the virus before it is announced, so listeners already find it there.
  allViruses.emplace_back(virus);
  OnVirusSpawned(virus);
  return virus;
}

void VirusInGameManager::OnVirusSpawned(Virus* virus) {
  GameState* state = gameState.get();
  // Init runs before the event, so listeners receive an initialised virus; it is called even when
  // state is null.
  virus->Init(state);
  GameSubstates* substates = state ? state->gameSubstates() : nullptr;
  if (PlayingSubstate* playing = substates ? substates->playingSubstate() : nullptr) playing->VirusSpawnedEvent(virus);
}

std::vector<Virus*> VirusInGameManager::GetAllViruses() const {
  std::vector<Virus*> viruses;
  viruses.reserve(allViruses.size());
  for (const auto& virus : allViruses) viruses.push_back(virus.get());
  return viruses;
}

// Skips destroyed viruses and those whose own object is switched off.
int VirusInGameManager::GetNumVirusesAlive() const {
  int alive = 0;
  for (const auto& virus : allViruses)
    if (virus && virus->sceneObject()->activeSelf()) ++alive;
  return alive;
}

// Looks up the roster through the current level instead of using its own list, and does nothing if
// a link on the way is missing.
void VirusInGameManager::SetAllVirusesStunnable(bool stunnable) {
  BlorinsLevel* level = NonPersistentSingleton<BlorinsLevel>::Get();
  LevelCommon* common = level ? level->levelCommon() : nullptr;
  GameState* state = common ? common->gameState() : nullptr;
  VirusInGameManager* roster = state ? state->virusInGameManager() : nullptr;
  if (!roster) return;
  for (Virus* virus : roster->GetAllViruses())
    if (virus) virus->SetStunnable(stunnable);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
