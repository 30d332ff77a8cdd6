/*
 * Reports what happens to a level's items as text lines passed to a callback. Catches, uses and
 * the effects of power-ups and parasites arrive through static events that the constructor
 * subscribes to and the destructor leaves. Spawns are found by polling: AfterFrame compares each
 * spawner's state with the one it saw last. Summary stands apart from this and builds the closing
 * seed line from the game session and the saved progress.
 */
#include "app/ItemReporter.h"

#include <cstdio>
#include <iterator>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "level/BlorinInGame.h"
#include "level/GameSession.h"
#include "level/ItemParasite.h"
#include "level/ItemPowerup.h"
#include "level/ItemSeed.h"
#include "level/ItemSpawnerBase.h"
#include "level/PlayingSubstate.h"
#include "level/VirusParasite.h"
#include "progress/GameProgressionSinglePlayer.h"
#include "progress/World.h"
#include "progress/WorldServer.h"

namespace blorins {

using namespace Tolvan::Blorins::BlorinsWorld;

namespace {

// Indexed by powerUpType in Describe, so the order must follow the values of that enum.
const char* const kPowerUps[] = {"hammer", "antivirus", "teleport", "extra time", "extra life", "extra speed"};

// The spawner's name and what its item is.
std::string Describe(ItemBase* item) {
  if (!item) return "?";
  ItemSpawnerBase* spawner = item->spawner();
  std::string kind = "item";
  if (dynamic_cast<ItemSeed*>(item)) kind = "seed";
  if (dynamic_cast<ItemParasite*>(item)) kind = "parasite";
  if (auto* powerUp = dynamic_cast<ItemPowerup*>(item)) {
    // The unsigned cast turns a negative value into a huge one, so a single comparison catches
    // both ends: 1 gives "antivirus", while -1 or 6 falls back to "power-up".
    const auto index = static_cast<std::size_t>(powerUp->powerUpType);
    kind = index < std::size(kPowerUps) ? kPowerUps[index] : "power-up";
  }
  // An item without a spawner is told by its own object's name.
  return (spawner ? spawner->sceneObject()->name() : item->sceneObject()->name()) + " (" + kind + ")";
}

std::string Seconds(float seconds) {
  char text[32];
  std::snprintf(text, sizeof(text), "%.2f", double(seconds));
  return text;
}

std::string Name(Character* character) { return character ? character->sceneObject()->name() : std::string("?"); }

}  // namespace

ItemReporter::ItemReporter(Line line) : line_(std::move(line)) {
  // Each handler captures this, and this is also the key it is removed by. That is why the
  // reporter cannot be copied and why each Add here needs its RemoveKey in the destructor.
  ItemSpawnerBase::onItemCatchedEvent.Add(this, [this](ItemBase* item, BlorinInGame* grabber) {
    line_("item caught " + Describe(item) + " by " + Name(grabber));
  });
  ItemSpawnerBase::onItemConsumedEvent.Add(this, [this](ItemBase* item) { line_("item used " + Describe(item)); });
  PlayingSubstate::onSeedRescuedEvent.Add(this, [this](int32_t n) {
    line_("seed rescued (" + std::to_string(n) + " rescued)");
  });
  PlayingSubstate::onExtraTimeCatchedEvent.Add(this, [this](Character*, float seconds) {
    line_("extra time +" + Seconds(seconds) + " s");
  });
  PlayingSubstate::onExtraLifeCatchedEvent.Add(this, [this](Character*, Character* back) {
    line_("extra life: " + Name(back) + " comes in place of the first creature that died");
  });
  PlayingSubstate::onAntivirusConsumedEvent.Add(this, [this](float seconds) {
    line_("antivirus spent: stun " + Seconds(seconds) + " s");
  });
  VirusParasite::onCharacterExplodedEvent.Add(this, [this](VirusParasite* parasite, Character* victim) {
    line_("parasite on " + Name(parasite->carrier()) + " explodes " + Name(victim));
  });
}

ItemReporter::~ItemReporter() {
  // The events are static and outlive the reporter; a handler left behind would call line_ through
  // a dead object.
  ItemSpawnerBase::onItemCatchedEvent.RemoveKey(this);
  ItemSpawnerBase::onItemConsumedEvent.RemoveKey(this);
  PlayingSubstate::onSeedRescuedEvent.RemoveKey(this);
  PlayingSubstate::onExtraTimeCatchedEvent.RemoveKey(this);
  PlayingSubstate::onExtraLifeCatchedEvent.RemoveKey(this);
  PlayingSubstate::onAntivirusConsumedEvent.RemoveKey(this);
  VirusParasite::onCharacterExplodedEvent.RemoveKey(this);
}

void ItemReporter::AfterFrame() {
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  if (!scene) return;
  // The spawners are gathered once for each scene, with their present state as the starting point.
  // An item already out at that first look therefore gives no line, and a spawner added later is
  // not watched.
  if (scene != scene_) {
    scene_ = scene;
    spawners_.clear();
    for (ItemSpawnerBase* spawner : scene->FindComponents<ItemSpawnerBase>(true))
      spawners_.push_back({spawner, spawner->GetItemState()});
  }
  for (Watched& watched : spawners_) {
    ItemSpawnerBase* spawner = watched.spawner.get();
    // An entry whose spawner is null is passed over and stays in the list until the scene changes.
    if (!spawner) continue;
    const ItemState now = spawner->GetItemState();
    // Only the step into Spawned counts, so an item that lies there for 100 frames is told once.
    // The state is stored after the test, whatever it is, so that the next spawn shows as a change
    // again.
    if (now == ItemState::Spawned && watched.last != ItemState::Spawned) line_("item spawned " + Describe(spawner->GetItem()));
    watched.last = now;
  }
}

std::string ItemReporter::Summary() {
  const GameSession* session = GameSession::Get();
  std::string summary = "seeds: rescued=" + std::to_string(session->numRescuedSeeds) + "/" +
                        std::to_string(session->numTotalSeeds);
  const GameProgressionSinglePlayer* progression = GameProgressionSinglePlayer::Get();
  // Without a single-player progression the line ends after the rescued seeds, as in "seeds:
  // rescued=2/3".
  if (!progression) return summary;
  summary += " in save=" + std::to_string(progression->GetNumTotalSeeds());
  std::string unlockable;
  for (const auto& server : progression->_allWorlds) {
    const World* world = server ? server->worldBase.get() : nullptr;
    // Only the worlds that seeds open are told.
    if (!world || world->seedsToUnlock <= 0 || !progression->IsWorldUnlockable(*world)) continue;
    // The comma goes before each name but the first, so the list needs no trimming; an empty list
    // is printed as "none".
    unlockable += (unlockable.empty() ? "" : ",") + world->name();
  }
  return summary + " unlockable=" + (unlockable.empty() ? std::string("none") : unlockable);
}

}  // namespace blorins
