/*
 * Gives the virus level tests a loaded level, a log of what happens in it and lookups into its
 * scene. Handlers added at construction append each spawn, kill, eaten creature and death to one
 * list, which tests query by label while running frames. The lookups search the active scene
 * afresh on each call, so they give useful results only after a level is loaded.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ContentLevel.h"
#include "creatures/CharacterStates.h"
#include "creatures/PathMapper.h"
#include "engine/core/Time.h"
#include "framework/services/EffectsManager.h"
#include "framework/services/MainSystem.h"
#include "level/Virus.h"
#include "level/VirusInGameManager.h"
#include "level/VirusSpawner.h"
#include "level/VirusStates.h"

namespace virustest {

using namespace Tolvan::Blorins::BlorinsWorld;

// A virus world level loaded with the game's boot scene; every virus spawned and killed and every
// creature eaten is recorded with its game time.
class VirusLevelTest : public leveltest::ContentLevelTest {
 protected:
  VirusLevelTest() {
    // Subscribing here, before a test calls Load, lets the log catch a virus that spawns during
    // loading.
    PlayingSubstate::onVirusSpawnedEvent.Add(this, [this](Virus* v) { Record("virus spawned", v); });
    PlayingSubstate::onVirusDeadEvent.Add(this, [this](Virus* v) { Record("virus killed", v); });
    BlorinInGame::onEatenByVirusEvent.Add(this, [this](BlorinInGame* b) { Record("eaten", b); });
    PlayingSubstate::onBlorinDeadEvent.Add(this, [this](BlorinInGame* b) { Record("dead", b); });
  }
  // The events are static and outlive the fixture, while the handlers capture this; left
  // registered, they would write into a destroyed object during the next test.
  ~VirusLevelTest() override {
    PlayingSubstate::onVirusSpawnedEvent.RemoveKey(this);
    PlayingSubstate::onVirusDeadEvent.RemoveKey(this);
    BlorinInGame::onEatenByVirusEvent.RemoveKey(this);
    PlayingSubstate::onBlorinDeadEvent.RemoveKey(this);
  }

  struct Moment {
    std::string what;
    // Becomes null once the character is destroyed, though the label and time remain.
    engine::Ref<Character> who;
    float time;
  };
  void Record(const std::string& what, Character* who) { moments.push_back({what, who, engine::Time::time()}); }
  // Returns a copy in event order, so front is the earliest match and back the latest. Later
  // events don't reach that copy, so a waiting predicate must call this again each frame.
  std::vector<Moment> All(const std::string& what) const {
    std::vector<Moment> found;
    for (const Moment& m : moments)
      if (m.what == what) found.push_back(m);
    return found;
  }

  void Load(const std::string& level) {
    Boot();
    testsupport::SeeTrapTutorials();
    // A failed assertion leaves only this function; the test body carries on, so callers still
    // check FirstVirus for null.
    ASSERT_TRUE(engine::SceneManager::LoadScene(level));
    engine_.Step();
  }

  static VirusInGameManager* Viruses() {
    auto found = engine::SceneManager::GetActiveScene()->FindComponents<VirusInGameManager>(true);
    return found.empty() ? nullptr : found.front();
  }
  static Virus* FirstVirus() {
    VirusInGameManager* roster = Viruses();
    if (!roster) return nullptr;
    for (Virus* v : roster->GetAllViruses())
      if (v) return v;
    return nullptr;
  }
  static VirusSpawner* Spawner() {
    auto found = engine::SceneManager::GetActiveScene()->FindComponents<VirusSpawner>(true);
    return found.empty() ? nullptr : found.front();
  }
  static PathMapper* Mapper() {
    auto found = engine::SceneManager::GetActiveScene()->FindComponents<PathMapper>(true);
    return found.empty() ? nullptr : found.front();
  }
  template <class T>
  static bool In(Character* c) {
    // A null character counts as being in no state, so predicates may pass one before anything has
    // spawned.
    CharacterStates* machine = c ? c->states() : nullptr;
    return machine && machine->IsInState<T>();
  }
  static std::string StateOf(Character* c) {
    CharacterStates* machine = c ? c->states() : nullptr;
    CharacterState* state = machine ? machine->currentState.get() : nullptr;
    return state ? state->GetType().shortName : std::string("none");
  }
  // Whether an effect of that name is launched and still alive.
  static bool Launched(const std::string& name) {
    EffectsManager* effects = Tolvan::MainSystem::effectsManager();
    if (!effects) return false;
    for (engine::SceneObject* effect : effects->launchedEffects())
      if (effect->name() == name) return true;
    return false;
  }

  std::vector<Moment> moments;
};

}  // namespace virustest
