#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ContentLevel.h"
#include "creatures/CharacterStates.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/Template.h"
#include "framework/core/Timer.h"
#include "framework/services/EffectsManager.h"
#include "framework/services/MainSystem.h"
#include "level/ItemBase.h"
#include "level/ItemPowerup.h"
#include "level/ItemSpawnerBase.h"
#include "level/LevelConfig.h"
#include "level/LevelSpace.h"

namespace itemstest {

using namespace Tolvan::Blorins::BlorinsWorld;
using Tolvan::NonPersistentSingleton;

// An item level of the game's content loaded with its boot scene; the item events are recorded
// in the order raised, by the spawner's name, with the game time.
class ItemsLevelTest : public leveltest::ContentLevelTest {
 protected:
  ItemsLevelTest() {
    ItemSpawnerBase::onItemCatchedEvent.Add(this, [this](ItemBase* item, BlorinInGame* grabber) {
      Record("caught " + SpawnerName(item), grabber);
    });
    ItemSpawnerBase::onItemConsumedEvent.Add(this, [this](ItemBase* item) { Record("used " + SpawnerName(item), nullptr); });
    PlayingSubstate::onSeedRescuedEvent.Add(this, [this](int32_t) { Record("seed rescued", nullptr); });
    PlayingSubstate::onBlorinRescuedEvent.Add(this, [this](int32_t, BlorinInGame* b) { Record("rescued", b); });
    PlayingSubstate::onBlorinDeadEvent.Add(this, [this](BlorinInGame* b) { Record("dead", b); });
    PlayingSubstate::onBlorinResurrectedEvent.Add(this, [this](BlorinInGame* b) { Record("resurrected", b); });
  }
  ~ItemsLevelTest() override {
    ItemSpawnerBase::onItemCatchedEvent.RemoveKey(this);
    ItemSpawnerBase::onItemConsumedEvent.RemoveKey(this);
    PlayingSubstate::onSeedRescuedEvent.RemoveKey(this);
    PlayingSubstate::onBlorinRescuedEvent.RemoveKey(this);
    PlayingSubstate::onBlorinDeadEvent.RemoveKey(this);
    PlayingSubstate::onBlorinResurrectedEvent.RemoveKey(this);
  }

  struct Moment {
    std::string what;
    engine::Ref<BlorinInGame> who;
    float time;
  };

  static std::string SpawnerName(ItemBase* item) {
    ItemSpawnerBase* spawner = item ? item->spawner() : nullptr;
    return spawner ? spawner->sceneObject()->name() : std::string("?");
  }
  void Record(const std::string& what, BlorinInGame* who) { moments.push_back({what, who, engine::Time::time()}); }
  std::vector<std::string> Whats(const std::string& prefix = "") const {
    std::vector<std::string> found;
    for (const Moment& m : moments)
      if (m.what.rfind(prefix, 0) == 0) found.push_back(m.what);
    return found;
  }
  const Moment* First(const std::string& what) const {
    for (const Moment& m : moments)
      if (m.what == what) return &m;
    return nullptr;
  }

  void Load(const std::string& level) {
    Boot();
    ASSERT_TRUE(engine::SceneManager::LoadScene(level));
    engine_.Step();
  }

  template <class T>
  static T* Named(const std::string& name) {
    for (T* found : engine::SceneManager::GetActiveScene()->FindComponents<T>(true))
      if (found->sceneObject()->name() == name) return found;
    return nullptr;
  }
  static PlayingSubstate* Playing() {
    GameSubstates* substates = Substates();
    return substates ? substates->playingSubstate() : nullptr;
  }
  static Timer* LevelTimer() {
    PlayingSubstate* playing = Playing();
    return playing ? playing->gameState()->levelTimer() : nullptr;
  }
  static LevelConfig* Config() { return NonPersistentSingleton<BlorinsLevel>::Get()->levelConfig(); }
  bool RunUntilPlaying() {
    return RunSecondsUntil([] { return CurrentSubstate() == "PlayingSubstate"; }, 20.0f);
  }
  bool RunUntilEnd(float seconds) {
    return RunSecondsUntil([] { return CurrentSubstate() == "WinGameSubstate" || CurrentSubstate() == "LoseGameSubstate"; },
                    seconds);
  }
  static BlorinInGame* FirstSpawned() {
    BlorinsInGameManager* roster = Roster();
    engine::SceneObject* o = roster ? roster->GetBlorinInState(BlorinInGameState::Spawned) : nullptr;
    return o ? o->GetComponent<BlorinInGame>() : nullptr;
  }
  static bool Launched(const std::string& name) {
    EffectsManager* effects = Tolvan::MainSystem::effectsManager();
    if (!effects) return false;
    for (engine::SceneObject* effect : effects->launchedEffects())
      if (effect->name() == name) return true;
    return false;
  }
  template <class T>
  static bool In(Character* c) {
    CharacterStates* machine = c ? c->states() : nullptr;
    return machine && machine->IsInState<T>();
  }

  static engine::SceneObject* TemplateRoot(const std::string& path) {
    auto* made = engine::AssetDatabase::Get().Load<engine::Template>(path);
    return made ? made->root() : nullptr;
  }
  // A spawner of that kind with its power-up, off the creatures' way under the level's content.
  template <class Spawner, class Item = ItemPowerup>
  static Spawner* AddSpawner(const std::string& name, ItemType type, float respawnTime) {
    engine::Transform* content = NonPersistentSingleton<BlorinsLevel>::Get()->levelSpace()->transform();
    auto* object = engine::SceneObject::Create(name, engine::SceneManager::GetActiveScene());
    object->transform()->SetParent(content, false);
    object->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 40.0f));
    auto* spawner = object->AddComponent<Spawner>();
    spawner->itemType = type;
    spawner->itemState = ItemState::Ready;
    spawner->respawnTime = respawnTime;
    auto* itemObject = engine::SceneObject::Create(name + "Item", engine::SceneManager::GetActiveScene());
    itemObject->transform()->SetParent(object->transform(), false);
    itemObject->AddComponent<Item>();
    return spawner;
  }

  std::vector<Moment> moments;
};

}  // namespace itemstest
