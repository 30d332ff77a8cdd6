#include "level/PlayingSubstate.h"

#include <algorithm>
#include <string>

#include "cameras/CameraConfig.h"
#include "cameras/LevelCamera.h"
#include "creatures/PathFinder.h"
#include "creatures/WayPoint.h"
#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "framework/core/Timer.h"
#include "framework/services/MainSystem.h"
#include "framework/services/SaveGameAssetProvider.h"
#include "genome/CharacterFX.h"
#include "genome/GridShadingController.h"
#include "genome/BlorinsFactory.h"
#include "genome/MainSystemBlorins.h"
#include "genome/ProceduralBase.h"
#include "progress/SaveDataBlorins.h"
#include "progress/SaveHandler.h"
#include "level/FastForwardHandler.h"
#include "level/BlorinInGame.h"
#include "level/BlorinsInGameManager.h"
#include "level/BlorinsLevel.h"
#include "level/LoseGameSubstate.h"
#include "level/TimeOutSubstate.h"
#include "level/WinGameSubstate.h"
#include "level/GameSession.h"
#include "level/GameState.h"
#include "level/GameSubstates.h"
#include "level/ItemPowerup.h"
#include "level/ItemSeed.h"
#include "level/ItemSpawnerBase.h"
#include "level/SeedsInGameManager.h"
#include "level/LevelConfig.h"
#include "level/LevelSpace.h"
#include "level/TubeStart.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(PlayingSubstate)

void PlayingSubstate::Init() {
  startTubes.clear();
  if (LevelSpace* space = NonPersistentSingleton<BlorinsLevel>::Get()->levelSpace())
    for (const auto& tube : space->GetStartTubes())
      if (tube) startTubes.push_back(tube);
  std::stable_sort(startTubes.begin(), startTubes.end(), [](const engine::Ref<TubeStart>& a, const engine::Ref<TubeStart>& b) {
    return a->spawnOrder < b->spawnOrder;
  });
  const int32_t tubes = StartTubeCount();
  for (int32_t i = 0; i < tubes; ++i) TurnStartTube(i, i == 0);
  blorinsInGame = 0;
  blorinsSpawned = 0;
  LevelConfig* config = levelConfig();
  maxBlorins = config->maxBlorinsInPlay;
  minBlorins = config->minBlorinsInPlay;
}

void PlayingSubstate::OnEnable() {
  GameSubstate::OnEnable();
  ItemSpawnerBase::onItemCatchedEvent.Remove(this, &PlayingSubstate::OnItemCatched);
  ItemSpawnerBase::onItemCatchedEvent.Add(this, &PlayingSubstate::OnItemCatched);
  ItemSpawnerBase::onItemConsumedEvent.Remove(this, &PlayingSubstate::OnItemConsumed);
  ItemSpawnerBase::onItemConsumedEvent.Add(this, &PlayingSubstate::OnItemConsumed);
  _numTotalBlorins = UnspawnedCount() + SpawnedCount();
  Timer* timer = levelTimer();
  timer->onTimeOutEvent.Add(this, &PlayingSubstate::OnLevelTimeOut);
  timer->Reset(levelConfig()->_levelTime);
  onLevelStartedEvent.Raise();
}

void PlayingSubstate::OnDisable() {
  ItemSpawnerBase::onItemCatchedEvent.Remove(this, &PlayingSubstate::OnItemCatched);
  ItemSpawnerBase::onItemConsumedEvent.Remove(this, &PlayingSubstate::OnItemConsumed);
  GameSubstate::OnDisable();
}

void PlayingSubstate::OnItemCatched(ItemBase* item, BlorinInGame* grabber) {
  // The scene's own initial catch has no creature to act on.
  if (!item || !grabber) return;
  if (dynamic_cast<ItemSeed*>(item)) {
    SeedsInGameManager* seeds = gameState()->seedsInGameManager();
    engine::SceneObject* carried = seeds ? seeds->GetCatchedSeedToUse(levelConfig()->seedType) : nullptr;
    StartRoutine(grabber->SeedActivation(engine::Ref<engine::SceneObject>(carried)));
  } else if (auto* powerUp = dynamic_cast<ItemPowerup*>(item)) {
    OnPowerUpCatched(powerUp, grabber);
  }
}

void PlayingSubstate::OnPowerUpCatched(ItemPowerup* powerUp, BlorinInGame* grabber) {
  switch (powerUp->powerUpType) {
    case PowerUpType::Hammer:
      grabber->OnPowerUpHammer(powerUp);
      break;
    case PowerUpType::Antivirus:
      onAntivirusCatchedEvent.Raise();
      break;
    case PowerUpType::Teleport:
      grabber->OnPowerUpTeleport(powerUp->teleportT.get(), powerUp->spline.get());
      break;
    case PowerUpType::ExtraTime:
      levelTimer()->time += powerUp->value;
      onExtraTimeCatchedEvent.Raise(grabber, powerUp->value);
      break;
    case PowerUpType::ExtraLife:
      if (BlorinInGame* back = AddExtraLife()) onExtraLifeCatchedEvent.Raise(grabber, back);
      break;
    case PowerUpType::ExtraSpeed:
      grabber->OnPowerUpExtraSpeed(powerUp->value);
      break;
  }
}

void PlayingSubstate::OnItemConsumed(ItemBase* item) {
  auto* powerUp = dynamic_cast<ItemPowerup*>(item);
  if (powerUp && powerUp->powerUpType == PowerUpType::Antivirus) onAntivirusConsumedEvent.Raise(powerUp->value);
}

bool PlayingSubstate::canAddExtraLife() {
  BlorinsInGameManager* manager = roster();
  return manager && manager->AnyBlorinInState(BlorinInGameState::Dead);
}

BlorinInGame* PlayingSubstate::AddExtraLife() {
  BlorinsInGameManager* manager = roster();
  engine::SceneObject* dead = manager ? manager->GetBlorinInState(BlorinInGameState::Dead) : nullptr;
  if (!dead) return nullptr;
  auto* look = dead->GetComponentInChildren<ProceduralBase>(true);
  BlorinsFactory* factory = MainSystemBlorins::blorinsFactory();
  engine::SceneObject* copy = look && factory ? factory->CreateProceduralBlorin(look->_skin, BlorinsWorldAIType::InGame) : nullptr;
  // Without a copy the dead creature stays dead: no count changes.
  if (!copy) {
    engine::Debug::LogWarning("[PlayingSubstate::AddExtraLife] The dead creature '" + dead->name() +
                              "' cannot be built again. No extra life");
    return nullptr;
  }
  manager->OnBlorinInstantiated(copy);
  // Out of the Dead parent at once: the counts below must not see it until the end of the frame.
  dead->transform()->SetParent(nullptr, true);
  engine::Object::Destroy(dead);
  --_numDeadBlorins;
  auto* blorin = copy->GetComponent<BlorinInGame>();
  onBlorinResurrectedEvent.Raise(blorin);
  TurnOnNextStartTube();
  return blorin;
}

void PlayingSubstate::Update() {
  GameSubstate::Update();
  const int32_t tubes = StartTubeCount();
  if (tubes == 0) return;
  LevelConfig* config = levelConfig();
  PlayingRules::SpawnClock clock;
  clock.tubes = tubes;
  clock.unspawned = UnspawnedCount();
  clock.levelTimerCounting = levelTimer()->IsCounting();
  clock.spawnTimer = _spawnTimer;
  clock.deltaTime = engine::Time::deltaTime();
  clock.stopAllSpawning = stopAllSpawning;
  clock.nextTubeFrozen = IsStartTubeFrozen(PlayingRules::NextTube(_lastSpawnTube, tubes));
  clock.simultaneous = config->_spawnMode == LevelConfig::SpawnMode::Simultaneous;
  clock.spawnTime = config->_spawnTime;
  const PlayingRules::SpawnStep step = PlayingRules::Step(clock);
  for (int32_t i = 0; i < step.burst && UnspawnedCount() > 0; ++i) SpawnBlorin();
  _spawnTimer = step.spawnTimer;
  if (step.raiseProgress) onSpawnTimerEvent.Raise(PlayingRules::SpawnProgress(_spawnTimer, config->_spawnTime));
}

void PlayingSubstate::SpawnBlorin() {
  const int32_t tubes = StartTubeCount();
  // Without a tube there is nowhere to let a creature out.
  if (tubes == 0) return;
  _lastSpawnTube = PlayingRules::NextTube(_lastSpawnTube, tubes);
  TurnStartTube(_lastSpawnTube, false);
  BlorinInGame* blorin = LetOutFirstUnspawned(_lastSpawnTube);
  // Every creature already out: the tube stays dark and nothing is counted.
  if (!blorin) return;
  onBlorinSpawnedEvent.Raise(blorin);
  ShadeAppearing(blorin);
  if (UnspawnedCount() > 0) TurnOnNextStartTube();
  SetInPlay(PlayingRules::AfterSpawn(inPlay()));
}

void PlayingSubstate::TurnOnNextStartTube() {
  const int32_t tubes = StartTubeCount();
  if (tubes == 0) return;
  TurnStartTube(PlayingRules::NextTube(_lastSpawnTube, tubes), true);
}

void PlayingSubstate::BlorinRescuedEvent(BlorinInGame* blorinRescued) {
  ++_numRescuedBlorins;
  MoveToRescued(blorinRescued);
  if (trace) {
    engine::Debug::Log("BLORIN RESCUED");
    LogState();
  }
  GameSession* session = NonPersistentSingleton<GameSession>::Get();
  session->score.blorins += scoreConfig().pointsPerBlorin;
  CollectRescuedLooks(blorinRescued);
  if (DeliverSeed(blorinRescued)) {
    if (GameSubstate* current = gameSubstates()->currentSubstate.get()) current->SeedRescuedEvent();
  }
  onBlorinRescuedEvent.Raise(_numRescuedBlorins, blorinRescued);
  CheckPerfect();
  CheckGameFinished();
  UpdateInPlayCount();
}

void PlayingSubstate::BlorinDeadEvent(BlorinInGame* blorinDead) {
  onBlorinDeadEvent.Raise(blorinDead);
  MoveToDead(blorinDead);
  ++_numDeadBlorins;
  if (trace) {
    engine::Debug::Log("BLORIN DEAD");
    LogState();
  }
  CheckGameFinished();
  UpdateInPlayCount();
}

void PlayingSubstate::SeedRescuedEvent() {
  GameSession* session = NonPersistentSingleton<GameSession>::Get();
  ++session->numRescuedSeeds;
  session->score.seeds += scoreConfig().pointsPerSeed;
  onSeedRescuedEvent.Raise(session->numRescuedSeeds);
  CheckPerfect();
}

void PlayingSubstate::VirusSpawnedEvent(Virus* virusSpawned) { onVirusSpawnedEvent.Raise(virusSpawned); }

void PlayingSubstate::VirusDeadEvent(Virus* virusDead) {
  onVirusDeadEvent.Raise(virusDead);
  GameSession* session = NonPersistentSingleton<GameSession>::Get();
  ++session->numKilledViruses;
  session->score.killedViruses += scoreConfig().pointsPerKilledVirus;
}

void PlayingSubstate::TimeFasterEvent(bool how) {
  if (FastForwardHandler* handler = gameState()->fastForwardHandler.get()) handler->TimeFaster(how);
}

void PlayingSubstate::LoseGameEvent(bool) { CheckGameFinished(); }

void PlayingSubstate::BlorinOnPreExitEvent(BlorinInGame*) { CheckLastBlorinOnPreExit(); }

void PlayingSubstate::OnLevelTimeOut() { CheckGameFinished(); }

bool PlayingSubstate::PlayerWon() { return CanWinWithNBlorins(_numRescuedBlorins); }

bool PlayingSubstate::CanWinYet() { return CanWinWithNBlorins(UnspawnedCount() + SpawnedCount() + _numRescuedBlorins); }

bool PlayingSubstate::CanWinWithNBlorins(int32_t n) {
  return EndDecision::CanWinWithNBlorins(levelConfig()->_minimumBlorinsRescuedToWin, _numTotalBlorins, n);
}

bool PlayingSubstate::AllSeedsCollected() {
  const GameSession* session = NonPersistentSingleton<GameSession>::Get();
  return PlayingRules::AllSeedsCollected(session->numRescuedSeeds, session->numTotalSeeds);
}

void PlayingSubstate::CheckPerfect() {
  GameSession* session = NonPersistentSingleton<GameSession>::Get();
  if (PlayingRules::IsPerfect(levelConfig()->_endlessBlorins, _numRescuedBlorins, _numTotalBlorins,
                              session->numRescuedSeeds, session->numTotalSeeds)) {
    session->score.perfect = scoreConfig().pointsPerPerfect;
  }
}

void PlayingSubstate::CheckGameFinished() {
  if (trace) engine::Debug::Log("[GameState] CheckGameFinished");
  LevelConfig* config = levelConfig();
  EndDecision::Counts counts;
  counts.levelTimeLeft = levelTimer()->time;
  counts.endless = config->_endlessBlorins;
  counts.minimumRescuedToWin = config->_minimumBlorinsRescuedToWin;
  counts.numTotalBlorins = _numTotalBlorins;
  counts.numRescuedBlorins = _numRescuedBlorins;
  counts.numDeadBlorins = _numDeadBlorins;
  counts.unspawned = UnspawnedCount();
  counts.spawned = SpawnedCount();
  const EndDecision::Result result = EndDecision::Decide(counts);
  switch (result.outcome) {
    case EndDecision::Outcome::TimeOut:
      SwitchToTimeOut(result.timeOutWon);
      break;
    case EndDecision::Outcome::Lose:
      SwitchToLose();
      break;
    case EndDecision::Outcome::Win:
      SwitchToWin();
      break;
    case EndDecision::Outcome::KeepPlaying:
      break;
  }
  if (result.checkLastBlorin) CheckLastBlorinOnPreExit();
}

void PlayingSubstate::CheckLastBlorinOnPreExit() {
  const int32_t spawned = SpawnedCount();
  BlorinInGame* last = spawned == 1 ? FirstSpawnedBlorin() : nullptr;
  if (!last || !EndDecision::IsLastBlorinOnPreExit(UnspawnedCount(), spawned, IsHeadingToExit(last))) return;
  if (GameSubstate* current = gameSubstates()->currentSubstate.get()) current->BlorinRescuedEvent(last);
}

void PlayingSubstate::UpdateInPlayCount() { SetInPlay(PlayingRules::AfterLeave(inPlay(), minBlorinsSpawnDelay)); }

PlayingRules::InPlay PlayingSubstate::inPlay() const {
  PlayingRules::InPlay counts;
  counts.blorinsInGame = blorinsInGame;
  counts.blorinsSpawned = blorinsSpawned;
  counts.maxBlorins = maxBlorins;
  counts.minBlorins = minBlorins;
  counts.stopAllSpawning = stopAllSpawning;
  counts.spawnTimer = _spawnTimer;
  return counts;
}

void PlayingSubstate::SetInPlay(const PlayingRules::InPlay& counts) {
  blorinsInGame = counts.blorinsInGame;
  blorinsSpawned = counts.blorinsSpawned;
  stopAllSpawning = counts.stopAllSpawning;
  _spawnTimer = counts.spawnTimer;
}

void PlayingSubstate::LogState() {
  auto yesNo = [](bool value) { return std::string(value ? "True" : "False"); };
  const int32_t spawned = SpawnedCount();
  const int32_t unspawned = UnspawnedCount();
  std::string dump = "----GameState----\n";
  dump += "_numRescuedBlorins: " + std::to_string(_numRescuedBlorins) + "\n";
  dump += "_numDeadBlorins: " + std::to_string(_numDeadBlorins) + "\n";
  dump += "Spawned: " + std::to_string(spawned) + "\n";
  dump += "Unspawned: " + std::to_string(unspawned) + "\n";
  dump += "AllRescuedOrDead: " + yesNo(_numTotalBlorins == _numRescuedBlorins + _numDeadBlorins) + "\n";
  dump += "PlayerWon: " + yesNo(PlayerWon()) + "\n";
  dump += "CanWinWithNBlorins: " + yesNo(CanWinWithNBlorins(_numRescuedBlorins + spawned + unspawned)) + "\n";
  dump += "_showWinLoseScene: " + yesNo(levelConfig()->_showWinLoseScene);
  engine::Debug::Log(dump);
}

int32_t PlayingSubstate::UnspawnedCount() {
  BlorinsInGameManager* manager = roster();
  return manager ? manager->GetNumBlorinsInState(BlorinInGameState::Unspawned) : 0;
}

int32_t PlayingSubstate::SpawnedCount() {
  BlorinsInGameManager* manager = roster();
  return manager ? manager->GetNumBlorinsInState(BlorinInGameState::Spawned) : 0;
}

int32_t PlayingSubstate::StartTubeCount() { return static_cast<int32_t>(startTubes.size()); }

bool PlayingSubstate::IsStartTubeFrozen(int32_t tube) {
  TubeStart* start = startTubes.at(tube).get();
  return start && start->freezeSpawn();
}

void PlayingSubstate::TurnStartTube(int32_t tube, bool on) {
  TubeStart* start = startTubes.at(tube).get();
  if (!start) return;
  if (on) {
    start->TurnOn();
  } else {
    start->TurnOff();
  }
}

BlorinInGame* PlayingSubstate::LetOutFirstUnspawned(int32_t tube) {
  BlorinsInGameManager* manager = roster();
  engine::SceneObject* object = manager ? manager->GetBlorinInState(BlorinInGameState::Unspawned) : nullptr;
  if (!object) return nullptr;
  object->SetActive(true);
  auto* blorin = object->GetComponent<BlorinInGame>();
  // The first pose shows in the frame the creature comes out.
  if (auto* animator = object->GetComponentInChildren<engine::Animator>(false)) animator->Update(0.0f);
  TubeStart* start = startTubes.at(tube).get();
  if (blorin && start)
    if (PathFinder* path = blorin->pathFinder()) path->Spawn(start->spawnWP.get(), start->pipeTransform.get());
  manager->OnBlorinInGameStateChanged(object, BlorinInGameState::Spawned);
  return blorin;
}

void PlayingSubstate::ShadeAppearing(BlorinInGame* blorin) {
  if (!blorin) return;
  if (CharacterFX* fx = blorin->characterFX())
    if (GridShadingController* shading = fx->gridShadingController()) shading->Shade(shading->appearConfig, 0.0f);
}

void PlayingSubstate::MoveToRescued(BlorinInGame* blorin) {
  if (BlorinsInGameManager* manager = roster())
    if (blorin) manager->OnBlorinInGameStateChanged(blorin->sceneObject(), BlorinInGameState::Rescued);
}

void PlayingSubstate::MoveToDead(BlorinInGame* blorin) {
  if (BlorinsInGameManager* manager = roster())
    if (blorin) manager->OnBlorinInGameStateChanged(blorin->sceneObject(), BlorinInGameState::Dead);
}

void PlayingSubstate::CollectRescuedLooks(BlorinInGame* blorin) {
  if (!blorin) return;
  if (auto* look = blorin->sceneObject()->GetComponentInChildren<ProceduralBase>(true))
    NonPersistentSingleton<GameSession>::Get()->blorinsRescuedShapes.push_back(look->shape());
  SaveGameAssetProvider* ids = MainSystem::saveGameAssetProvider();
  const auto* save = Tolvan::SaveData::SaveHandler::GetSaveData<Tolvan::Blorins::SaveData::V0::SaveDataBlorins>();
  for (const auto& prop : blorin->propDefs) {
    const PropDef* def = prop.get();
    const int32_t id = ids && def ? ids->GetAssetID(def) : 0;
    if (id == 0) continue;
    if (save && std::find(save->unlockedProps.begin(), save->unlockedProps.end(), id) != save->unlockedProps.end()) continue;
    gameState()->propDefsCollected.emplace_back(prop.get());
    engine::Debug::Log("------- blorinRescued.propDefs : " + def->name() + " -------");
  }
}

bool PlayingSubstate::DeliverSeed(BlorinInGame* blorin) {
  if (!blorin || !blorin->seedCatched) return false;
  if (CameraConfig* cameras = NonPersistentSingleton<BlorinsLevel>::Get()->cameraConfig())
    if (LevelCamera* camera = cameras->levelCamera()) camera->ParticlesCameraEffect(blorin->transform()->position());
  return true;
}

BlorinInGame* PlayingSubstate::FirstSpawnedBlorin() {
  BlorinsInGameManager* manager = roster();
  engine::SceneObject* object = manager ? manager->GetBlorinInState(BlorinInGameState::Spawned) : nullptr;
  return object ? object->GetComponent<BlorinInGame>() : nullptr;
}

bool PlayingSubstate::IsHeadingToExit(BlorinInGame* blorin) {
  PathFinder* path = blorin ? blorin->pathFinder() : nullptr;
  return path && path->IsHeadingToExit();
}

void PlayingSubstate::SwitchToTimeOut(bool won) {
  GameSubstates* substates = gameSubstates();
  if (auto* timeOut = substates->timeOutSubstate()) {
    timeOut->won = won;
    substates->ChangeState(timeOut);
  }
}

void PlayingSubstate::SwitchToLose() {
  GameSubstates* substates = gameSubstates();
  if (auto* lose = substates->loseGameSubstate()) substates->ChangeState(lose);
}

void PlayingSubstate::SwitchToWin() {
  GameSubstates* substates = gameSubstates();
  if (auto* win = substates->winGameSubstate()) substates->ChangeState(win);
}

BlorinsInGameManager* PlayingSubstate::roster() {
  GameState* state = gameState();
  return state ? state->blorinsInGameManager() : nullptr;
}

LevelConfig* PlayingSubstate::levelConfig() { return NonPersistentSingleton<BlorinsLevel>::Get()->levelConfig(); }

Timer* PlayingSubstate::levelTimer() { return gameState()->levelTimer(); }

const PlayingSubstate::ScoreConfig& PlayingSubstate::scoreConfig() {
  static const ScoreConfig defaults;
  GameProgressionBlorinsWorld* progression = GameProgressionBlorinsWorld::Get();
  return progression ? progression->scoreConfig : defaults;
}

}  // namespace Tolvan::Blorins::BlorinsWorld
