/*
 * Builds the level's creatures and tracks their state by the parent object they hang under. Init
 * creates the four parents and then the first batch; skins come from the session's world, or from
 * the save in an endless level, and gaps are filled with random creatures. Each new creature is
 * hung under Unspawned, initialised and announced, and later state changes go through
 * OnBlorinInGameStateChanged. In an endless level that same method also makes a new batch when
 * Unspawned runs empty and trims the Dead and Rescued parents. Because counts are child counts,
 * re-parenting a creature elsewhere changes them as well.
 */
#include "level/BlorinsInGameManager.h"

#include <algorithm>
#include <optional>
#include <string>

#include "creatures/PathFinder.h"
#include "creatures/WayPoint.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "framework/core/ExtArray.h"
#include "framework/core/HDebug.h"
#include "framework/core/NonPersistentSingleton.h"
#include "genome/BlorinDNA.h"
#include "genome/BlorinSkin.h"
#include "genome/BlorinsEvolver.h"
#include "genome/BlorinsFactory.h"
#include "genome/CustomBlorin.h"
#include "genome/MainSystemBlorins.h"
#include "level/BlorinInGame.h"
#include "level/BlorinsLevel.h"
#include "level/GameSession.h"
#include "level/GameState.h"
#include "level/LevelConfig.h"
#include "level/LevelSpace.h"
#include "progress/GameProgressionSinglePlayer.h"
#include "progress/SaveDataBlorinsWorld.h"
#include "progress/SaveHandler.h"
#include "progress/World.h"
#include "progress/WorldServer.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(BlorinsInGameManager)

namespace {

// Indexed by the value of BlorinInGameState, so the names must keep the order of the enum.
// Together with the prefix they give object names such as BlorinsUnspawned.
constexpr const char* kStateNames[kNumBlorinInGameStates] = {"Unspawned", "Spawned", "Rescued", "Dead"};

// Null when there is no current level; callers then use their defaults.
LevelConfig* Config() {
  BlorinsLevel* level = BlorinsLevel::Get();
  return level ? level->levelConfig() : nullptr;
}

}  // namespace

BlorinsInGameManager::BlorinsInGameManager() = default;
BlorinsInGameManager::~BlorinsInGameManager() = default;

void BlorinsInGameManager::Reflect(engine::Reflector& r) {
  r.Field("shufleGeneratedBlorins", &BlorinsInGameManager::shufleGeneratedBlorins);
}

GameState* BlorinsInGameManager::gameState() { return _gameState.GetInParent(this); }

bool BlorinsInGameManager::Endless() {
  LevelConfig* config = Config();
  // Without a config the level counts as a normal one with a fixed roster.
  return config && config->_endlessBlorins;
}

void BlorinsInGameManager::Init() {
  BlorinsLevel* level = BlorinsLevel::Get();
  LevelSpace* space = level ? level->levelSpace() : nullptr;
  // The roster hangs under the level space, or under this manager if the level has none.
  engine::Transform* root = space ? space->transform() : transform();
  auto* blorins = engine::SceneObject::Create("Blorins", root);
  for (int32_t i = 0; i < kNumBlorinInGameStates; ++i)
    blorinsParents[i] = engine::SceneObject::Create(std::string("Blorins") + kStateNames[i], blorins->transform())->transform();
  // Must follow the creation of the parents: a state change without a parent returns early, and
  // the creatures would be left outside the roster.
  InitBlorins();
}

void BlorinsInGameManager::InitBlorins() {
  std::vector<engine::SceneObject*> generated = Endless() ? GenerateEndlessBlorins() : GenerateBlorinsFromGameSession();
  // Shuffling has to happen before the creatures are hung under their parent, since
  // GetBlorinInState hands out the first child.
  if (shufleGeneratedBlorins) ExtArray::Shuffle(generated);
  for (engine::SceneObject* blorin : generated) OnBlorinInstantiated(blorin);
}

std::vector<engine::SceneObject*> BlorinsInGameManager::GenerateBlorinsFromGameSession() {
  std::vector<BlorinSkin> skins;
  const WorldServer* world = NonPersistentSingleton<GameSession>::Get()->world.get();
  if (const World* base = world ? world->worldBase.get() : nullptr) {
    // Entries of the world that are not CustomBlorin carry no skin to copy and are passed over;
    // GenerateBlorins makes up the number.
    for (const auto& entry : base->blorins)
      if (const auto* custom = dynamic_cast<const CustomBlorin*>(entry.get())) skins.push_back(custom->_skin);
  } else {
    engine::Debug::LogWarning(HDebug::GetClassFunctionHeader() + "No world on GameSession. Generating random.");
    // Three random creatures stand in for the world, so with the player's own there are four, the
    // least GenerateBlorins builds.
    for (int i = 0; i < 3; ++i) skins.push_back(GetRandomBlorinOfFamily(BlorinFamilySubType::Move));
  }
  if (const GameProgressionSinglePlayer* progression = GameProgressionSinglePlayer::Get())
    if (const auto* mine = dynamic_cast<const CustomBlorin*>(progression->_myBlorin.get())) skins.push_back(mine->_skin);
  return GenerateBlorins(skins);
}

std::vector<engine::SceneObject*> BlorinsInGameManager::GenerateEndlessBlorins() {
  std::vector<BlorinSkin> skins;
  const auto* save = Tolvan::SaveData::SaveHandler::GetSaveData<SaveData::V0::SaveDataBlorinsWorld>();
  BlorinsEvolver* evolver = MainSystemBlorins::blorinsEvolver();
  if (!save) engine::Debug::LogWarning(HDebug::GetClassFunctionHeader() + "No save data with stored blorins. Generating random.");
  // A stored creature whose DNA yields no skin is skipped. With no save or no evolver the list
  // stays empty and the whole batch is random.
  if (save && evolver)
    for (const auto& stored : save->blorins)
      if (std::optional<BlorinSkin> skin = evolver->GetBlorinSkin(stored._blorinDNA)) skins.push_back(*skin);
  return GenerateBlorins(skins);
}

std::vector<engine::SceneObject*> BlorinsInGameManager::GenerateBlorins(const std::vector<BlorinSkin>& skins) {
  LevelConfig* config = Config();
  // The config can raise the number but not lower it below four: _numSpawned of 2 gives 4, and 6
  // gives 6. With 4 wanted and 3 skins, the last creature is random; skins beyond the count are
  // not used.
  const int32_t count = std::max(config ? config->_numSpawned : 0, kNumInGameBlorins);
  BlorinsFactory* factory = MainSystemBlorins::blorinsFactory();
  std::vector<engine::SceneObject*> blorins;
  for (int32_t index = 0; index < count; ++index) {
    engine::SceneObject* blorin = nullptr;
    if (index < static_cast<int32_t>(skins.size())) {
      if (factory) blorin = factory->CreateProceduralBlorin(skins[index], BlorinsWorldAIType::InGame);
      if (!blorin) {
        engine::Debug::LogWarning(HDebug::GetClassFunctionHeader() + "Blorin is not configured properly. Generating random.");
        blorin = GenerateRandomBlorin();
      }
    } else {
      blorin = GenerateRandomBlorin();
    }
    // A creature that cannot be built at all is left out rather than counted as a hole.
    if (!blorin) continue;
    // Switched off at once so that no creature is active in the level before it has been
    // initialised and released.
    blorin->SetActive(false);
    blorins.push_back(blorin);
  }
  return blorins;
}

BlorinSkin BlorinsInGameManager::GetRandomBlorinOfFamily(BlorinFamilySubType blorinFamilySubType) {
  const auto shape = static_cast<BlorinShape>(engine::Random::Range(0, 3));
  const Tolvan::Blorins::SaveData::V0::BlorinDNA dna = Tolvan::Blorins::SaveData::V0::BlorinDNA::GenerateRandom(BlorinAge::Adult, shape, blorinFamilySubType);
  BlorinsEvolver* evolver = MainSystemBlorins::blorinsEvolver();
  std::optional<BlorinSkin> skin = evolver ? evolver->GetBlorinSkin(dna) : std::nullopt;
  if (skin) return *skin;
  // With no evolver, or no skin for this DNA, the result still carries age, shape, family and DNA,
  // so the factory gets a described creature and not a blank one.
  BlorinSkin identity;
  identity.age = BlorinAge::Adult;
  identity.shape = shape;
  identity.subType = blorinFamilySubType;
  identity.blorinDNA = dna;
  return identity;
}

// The world's own family is used so that random fillers match the creatures around them; without a
// world it is Move.
BlorinFamilySubType BlorinsInGameManager::WorldFamilySubType() {
  const WorldServer* world = NonPersistentSingleton<GameSession>::Get()->world.get();
  const World* base = world ? world->worldBase.get() : nullptr;
  return base ? base->type : BlorinFamilySubType::Move;
}

engine::SceneObject* BlorinsInGameManager::GenerateRandomBlorin() {
  BlorinsFactory* factory = MainSystemBlorins::blorinsFactory();
  return factory ? factory->CreateProceduralBlorin(GetRandomBlorinOfFamily(WorldFamilySubType()), BlorinsWorldAIType::InGame)
                 : nullptr;
}

void BlorinsInGameManager::OnBlorinInstantiated(engine::SceneObject* blorinInstance) {
  if (!blorinInstance) return;
  // Hung under Unspawned before Init and the event, so listeners already find the creature in the
  // counts.
  OnBlorinInGameStateChanged(blorinInstance, BlorinInGameState::Unspawned);
  blorinInstance->SetActive(false);
  auto* character = blorinInstance->GetComponent<Character>();
  if (character) character->Init(gameState());
  // The cast gives null when the object has no BlorinInGame, so listeners must expect a null
  // argument.
  onBlorinCreatedEvent.Raise(dynamic_cast<BlorinInGame*>(character));
}

void BlorinsInGameManager::OnBlorinInGameStateChanged(engine::SceneObject* blorinObj, BlorinInGameState inGameState) {
  engine::Transform* parent = blorinsParents[static_cast<int32_t>(inGameState)].get();
  // Does nothing before Init has built the parents.
  if (!blorinObj || !parent) return;
  blorinObj->transform()->SetParent(parent);
  if (!Endless()) return;
  // Checked after the move, so releasing the last waiting creature triggers the refill.
  // InitBlorins comes back into this method for each new creature, but by then that creature
  // already hangs under Unspawned, so the test fails and the refill does not nest.
  if (!AnyBlorinInState(BlorinInGameState::Unspawned)) {
    InitBlorins();
    onEndlessRefillEvent.Raise(GetNumBlorinsInState(BlorinInGameState::Unspawned));
  }
  // Since the parents are trimmed to four here, the Dead and Rescued counts of an endless level
  // are not running totals.
  RemoveLeftOverBlorinsOnParent(blorinsParents[static_cast<int32_t>(BlorinInGameState::Dead)].get());
  RemoveLeftOverBlorinsOnParent(blorinsParents[static_cast<int32_t>(BlorinInGameState::Rescued)].get());
}

void BlorinsInGameManager::RemoveLeftOverBlorinsOnParent(engine::Transform* parent) {
  if (!parent) return;
  const int32_t count = parent->childCount();
  if (count <= kNumInGameBlorins) return;
  std::vector<engine::SceneObject*> children;
  // The children are collected first because detaching one shifts the indexes of those behind it.
  for (int32_t i = 0; i < count; ++i) children.push_back(parent->GetChild(i)->sceneObject());
  // Removes from the front and keeps the last four: with 6 children, numbers 0 and 1 go.
  for (int32_t i = 0; i < count - kNumInGameBlorins; ++i) {
    // Detached before being destroyed so that childCount drops immediately and does not depend on
    // when the destruction takes effect.
    children[i]->transform()->SetParent(nullptr);
    engine::Object::Destroy(children[i]);
  }
}

engine::SceneObject* BlorinsInGameManager::GetBlorinInState(BlorinInGameState state) const {
  engine::Transform* parent = blorinsParents[static_cast<int32_t>(state)].get();
  // Returns the first child without taking it out, so the same creature comes back until its state
  // is changed. Null when the state is empty.
  return parent && parent->childCount() > 0 ? parent->GetChild(0)->sceneObject() : nullptr;
}

std::vector<engine::SceneObject*> BlorinsInGameManager::GetAllBlorinsInState(BlorinInGameState state) const {
  // The result is a separate list, so a caller can change the state of its creatures while walking
  // it without skipping one.
  std::vector<engine::SceneObject*> all;
  if (engine::Transform* parent = blorinsParents[static_cast<int32_t>(state)].get())
    for (int32_t i = 0; i < parent->childCount(); ++i) all.push_back(parent->GetChild(i)->sceneObject());
  return all;
}

int32_t BlorinsInGameManager::GetNumBlorinsInState(BlorinInGameState state) const {
  engine::Transform* parent = blorinsParents[static_cast<int32_t>(state)].get();
  return parent ? parent->childCount() : 0;
}

int32_t BlorinsInGameManager::GetNumTotalBlorinsIngame() const {
  // Counts the creatures still in play: with 2 unspawned, 1 spawned and 1 rescued the result is 3.
  return GetNumBlorinsInState(BlorinInGameState::Unspawned) + GetNumBlorinsInState(BlorinInGameState::Spawned);
}

bool BlorinsInGameManager::BlorinIsReadyToBeTapped(BlorinInGame* spawnedBlorin) {
  PathFinder* path = spawnedBlorin ? spawnedBlorin->pathFinder() : nullptr;
  // Only a path that leads to the exit blocks the tap. A null creature or one without a path
  // finder counts as ready, so callers must check for null themselves.
  return !(path && path->IsHeadingToExit());
}

}  // namespace Tolvan::Blorins::BlorinsWorld
