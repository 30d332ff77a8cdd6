#include "level/FinishingGameSubstate.h"

#include <charconv>
#include <cmath>
#include <string>

#include "creatures/GameFinished.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/core/NonPersistentSingleton.h"
#include "framework/core/Timer.h"
#include "framework/services/MainSystem.h"
#include "framework/web/SimpleGoogleAnalytics.h"
#include "level/BlorinInGame.h"
#include "level/BlorinsLevel.h"
#include "level/GameSession.h"
#include "level/GameState.h"
#include "level/GameSubstates.h"
#include "level/LevelConfig.h"
#include "level/PlayingSubstate.h"
#include "progress/GameProgressionBlorinsWorld.h"
#include "progress/World.h"
#include "progress/WorldServer.h"
#include "traps/base/Trap.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(FinishingGameSubstate)

std::string FinishingGameSubstate::FloatText(float value) {
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

Character* FinishingGameSubstate::InScene(Character* character) {
  if (!character || character->beingDestroyed()) return nullptr;
  engine::SceneObject* object = character->sceneObject();
  return object && !object->beingDestroyed() && object->activeInHierarchy() ? character : nullptr;
}

PlayingSubstate* FinishingGameSubstate::playingSubstate() {
  GameSubstates* substates = gameSubstates();
  return substates ? substates->playingSubstate() : nullptr;
}

std::string FinishingGameSubstate::LevelLabel(bool oneBased) {
  GameSession* session = NonPersistentSingleton<GameSession>::Get();
  const WorldServer* world = session->world.get();
  const World* base = world ? world->worldBase.get() : nullptr;
  const std::string name = base ? ToString(base->worldID) : std::string("NoWorld");
  return name + "_" + std::to_string(session->levelIdx + (oneBased ? 1 : 0));
}

void FinishingGameSubstate::OnEnable() {
  GameSubstate::OnEnable();
  PrepareSceneToFinishLevel();
}

void FinishingGameSubstate::PrepareSceneToFinishLevel() {
  BlorinsLevel* level = NonPersistentSingleton<BlorinsLevel>::Get();
  LevelConfig* config = level->levelConfig();
  Timer* timer = gameState()->levelTimer();
  GameSession* session = NonPersistentSingleton<GameSession>::Get();
  PlayingSubstate* playing = playingSubstate();
  if (playing && playing->PlayerWon()) {
    const auto* progression = GameProgressionBlorinsWorld::Get();
    const int32_t perSecond = progression ? progression->scoreConfig.pointsPerExtraSecond : 1;
    session->score.extraSeconds =
        config->_endlessBlorins ? 0 : -perSecond * static_cast<int32_t>(std::floor(timer->timeAccumulator));
  }
  std::string elapsed = FloatText(config->_levelTime - timer->time);
  for (char& c : elapsed)
    if (c == ',') c = '_';
  if (SimpleGoogleAnalytics* analytics = MainSystem::simpleGoogleAnalytics())
    analytics->TrackEventType(AnalyticsEventType::FinishLevelTime, elapsed, LevelLabel(false));
  timer->Pause();
  level->PrepareSceneToFinishLevel();
  if (playing) playing->TimeFasterEvent(false);
  if (engine::Scene* scene = sceneObject()->scene())
    for (Trap* trap : scene->FindComponents<Trap>(false)) trap->OnLevelFinished();
}

engine::Routine FinishingGameSubstate::CoMakeCharacterWinLose(engine::Ref<Character> character, bool win) {
  if (auto* blorin = dynamic_cast<BlorinInGame*>(character.get())) blorin->PowerUpDeactivateFinish();
  // Many states ignore the request (flights, transits, hurt, dying): it is repeated every frame
  // until one accepts it. A named local: see the note on lambdas in routines.
  std::function<void()> caller = [character, win] {
    if (Character* c = character.get())
      if (CharacterState* state = c->currentState()) state->gameFinished(win);
  };
  co_await CoWaitCharacterUntilEnterState<GameFinished>(character, caller);
  if (auto* blorin = dynamic_cast<BlorinInGame*>(character.get())) blorin->SetTwoHandsGrabbing(false);
  co_await engine::Wait::NextFrame();
}

void FinishingGameSubstate::LevelFinished() {
  PlayingSubstate* playing = playingSubstate();
  const bool playerWon = playing && playing->PlayerWon();
  NonPersistentSingleton<GameSession>::Get()->levelStatus = playerWon ? LevelResult::Completed : LevelResult::Failed;
  NonPersistentSingleton<BlorinsLevel>::Get()->LevelFinished(playerWon);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
