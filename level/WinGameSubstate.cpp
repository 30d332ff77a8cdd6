#include "level/WinGameSubstate.h"

#include <string>
#include <vector>

#include "creatures/PathFinder.h"
#include "creatures/WayPoint.h"
#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Reflector.h"
#include "engine/data/Template.h"
#include "framework/core/NonPersistentSingleton.h"
#include "framework/core/Timer.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/AudioManager.h"
#include "framework/services/HashBlorins.h"
#include "framework/services/MainSystem.h"
#include "framework/web/SimpleGoogleAnalytics.h"
#include "input/InputManager.h"
#include "level/BlorinInGame.h"
#include "level/BlorinsInGameManager.h"
#include "level/GameSession.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/Virus.h"
#include "level/VirusInGameManager.h"
#include "level/WinScene.h"
#include "progress/WorldServer.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(WinGameSubstate)

namespace {

bool InAnimatorState(BlorinInGame* blorin, int stateHash) {
  AnimatorControllerWrapper* wrapper = blorin->animatorWrapper();
  engine::Animator* animator = wrapper ? wrapper->GetAnimator() : nullptr;
  return animator && animator->GetCurrentAnimatorStateInfo(0).shortNameHash == stateHash;
}

}  // namespace

void WinGameSubstate::Reflect(engine::Reflector& r) {
  GameSubstate::Reflect(r);
  r.Field("timeToWaitIfNoBlorinOnScene", &WinGameSubstate::timeToWaitIfNoBlorinOnScene);
  r.Field("blorinWinCinematicTimeoutSecs", &WinGameSubstate::blorinWinCinematicTimeoutSecs);
}

void WinGameSubstate::OnEnable() {
  FinishingGameSubstate::OnEnable();
  GameSession* session = NonPersistentSingleton<GameSession>::Get();
  const std::string label = LevelLabel(true);
  const std::string seeds = label + "_" + std::to_string(session->numRescuedSeeds);
  const std::string blorins = label + "_" + std::to_string(session->blorinsRescuedShapes.size());
  const std::string time = label + "_" + FloatText(gameState()->levelTimer()->timeAccumulator);
  if (SimpleGoogleAnalytics* analytics = MainSystem::simpleGoogleAnalytics()) {
    analytics->TrackEventType(AnalyticsEventType::FinishLevelWin, "", label);
    analytics->TrackEventType(AnalyticsEventType::FinishLevelWinGeneric, "", "");
    analytics->TrackEventType(AnalyticsEventType::FinishLevelCatchedSeeds, "", seeds);
    analytics->TrackEventType(AnalyticsEventType::FinishLevelSavedBlorins, "", blorins);
    analytics->TrackEventType(AnalyticsEventType::FinishLevelTime, "", time);
  }
  engine::Debug::Log("WIN: " + label);
  engine::Debug::Log("SEEDS: " + seeds);
  engine::Debug::Log("BLORINS: " + blorins);
  engine::Debug::Log("TIME: " + time);
  StartRoutine(CoWinGameWithLastBlorinOnExit());
}

void WinGameSubstate::VirusesLose() {
  if (VirusInGameManager* viruses = gameState()->virusInGameManager())
    MakeCharacterWinLose(viruses->GetAllViruses(), false);
}

engine::Routine WinGameSubstate::CoWinGameWithLastBlorinOnExit() {
  VirusesLose();
  BlorinsInGameManager* roster = gameState()->blorinsInGameManager();
  BlorinInGame* last = nullptr;
  if (roster) {
    // Shown among the dead in the win scene; no event, no count.
    for (engine::SceneObject* object : roster->GetAllBlorinsInState(BlorinInGameState::Spawned))
      roster->OnBlorinInGameStateChanged(object, BlorinInGameState::Dead);
    for (engine::SceneObject* object : roster->GetAllBlorinsInState(BlorinInGameState::Rescued)) {
      auto* blorin = object->GetComponent<BlorinInGame>();
      PathFinder* path = blorin ? blorin->pathFinder() : nullptr;
      if (path && path->IsHeadingToExit()) {
        last = blorin;
        break;
      }
    }
  }
  if (last) {
    StartRoutine(CoBlorinWinAnimation(engine::Ref<BlorinInGame>(last)));
    co_await engine::Wait::Seconds(blorinWinCinematicTimeoutSecs);
  } else {
    co_await engine::Wait::Seconds(timeToWaitIfNoBlorinOnScene);
  }
  InstantiateWinScene();
  LevelFinished();
}

void WinGameSubstate::WinGameTraveling(BlorinInGame* lastBlorinInGame) {
  GameState* state = gameState();
  if (LevelCommon* common = state->levelCommon()) common->WiningLevel(lastBlorinInGame);
  VirusesLose();
  if (AudioManager* audio = MainSystem::audioManager()) audio->PlaySfx(state->_winSfx.get(), false);
}

engine::Routine WinGameSubstate::CoBlorinWinAnimation(engine::Ref<BlorinInGame> lastBlorinInGame) {
  WinGameTraveling(lastBlorinInGame.get());
  // Each wait ends early when the creature has left the scene: nothing is left to show.
  auto blorin = [&lastBlorinInGame]() -> BlorinInGame* {
    return InScene(lastBlorinInGame.get()) ? lastBlorinInGame.get() : nullptr;
  };
  while (BlorinInGame* b = blorin()) {
    PathFinder* path = b->pathFinder();
    if (!path || !path->_targetWayPoint) break;
    co_await engine::Wait::NextFrame();
  }
  if (BlorinInGame* b = blorin())
    if (AnimatorControllerWrapper* wrapper = b->animatorWrapper()) {
      wrapper->SetBool(HashBlorins::_hashWin, true);
      wrapper->ResetTrigger(HashBlorins::_hashStunned);
    }
  static constexpr int kWinState = engine::StringToHash("Win");
  while (BlorinInGame* b = blorin()) {
    if (InAnimatorState(b, kWinState)) break;
    co_await engine::Wait::NextFrame();
  }
  while (BlorinInGame* b = blorin()) {
    if (InAnimatorState(b, HashBlorins::_hashDisappearPipe)) break;
    co_await engine::Wait::NextFrame();
  }
  if (!blorin()) co_return;
  GameSession* session = NonPersistentSingleton<GameSession>::Get();
  if (const WorldServer* world = session->world.get())
    if (AudioManager* audio = MainSystem::audioManager()) audio->PlayMusic(world->youWinSong.get(), -1.0f, true, 0.0f, false);
  while (blorin()) co_await engine::Wait::NextFrame();
}

void WinGameSubstate::InstantiateWinScene() {
  GameSession* session = NonPersistentSingleton<GameSession>::Get();
  const WorldServer* world = session->world.get();
  engine::Template* winScene = world ? world->winSceneTemplate.get() : nullptr;
  engine::SceneObject* instance = winScene ? engine::Instantiate(winScene->root(), transform()) : nullptr;
  if (WinScene* scene = instance ? instance->GetComponentInChildren<WinScene>(true) : nullptr) {
    scene->Show();
    return;
  }
  // The win scene gives the player the input back for the end buttons; without one the score
  // screen would be a dead end.
  engine::Debug::LogWarning(
      "[WinGameSubstate::InstantiateWinScene] The world has no win scene. The end buttons get the input back");
  if (InputMapping::InputManager* input = InputMapping::InputManager::instance.get()) input->EnableInput(true);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
