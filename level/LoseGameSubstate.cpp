#include "level/LoseGameSubstate.h"

#include <vector>

#include "creatures/GameFinished.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "framework/services/AudioManager.h"
#include "framework/services/MainSystem.h"
#include "framework/web/SimpleGoogleAnalytics.h"
#include "genome/VirusFX.h"
#include "level/BlorinInGame.h"
#include "level/BlorinsInGameManager.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/PlayingSubstate.h"
#include "level/Virus.h"
#include "level/VirusInGameManager.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(LoseGameSubstate)

namespace {

std::vector<BlorinInGame*> SpawnedBlorins(BlorinsInGameManager* roster) {
  std::vector<BlorinInGame*> blorins;
  if (roster)
    for (engine::SceneObject* object : roster->GetAllBlorinsInState(BlorinInGameState::Spawned))
      if (auto* blorin = object->GetComponent<BlorinInGame>()) blorins.push_back(blorin);
  return blorins;
}

}  // namespace

void LoseGameSubstate::OnEnable() {
  FinishingGameSubstate::OnEnable();
  if (SimpleGoogleAnalytics* analytics = MainSystem::simpleGoogleAnalytics()) {
    analytics->TrackEventType(AnalyticsEventType::FinishLevelLose, "", LevelLabel(false));
    analytics->TrackEventType(AnalyticsEventType::FinishLevelLoseGeneric, "", "");
  }
  StartRoutine(CoLoseGame());
}

engine::Routine LoseGameSubstate::CoLoseGame() {
  co_await engine::Wait::EndOfFrame();
  GameState* state = gameState();
  if (AudioManager* audio = MainSystem::audioManager()) audio->PlayMusic(state->_loseSfx.get(), -1.0f, true, 0.0f, false);
  BlorinsInGameManager* roster = state->blorinsInGameManager();
  const int32_t n = roster ? roster->GetNumBlorinsInState(BlorinInGameState::Spawned) : 0;
  engine::Ref<Character> letOut;
  if (n == 0 && roster && roster->AnyBlorinInState(BlorinInGameState::Unspawned))
    if (PlayingSubstate* playing = playingSubstate()) {
      playing->SpawnBlorin();
      std::vector<BlorinInGame*> out = SpawnedBlorins(roster);
      if (!out.empty()) letOut = out.back();
    }
  std::vector<BlorinInGame*> inPlay = SpawnedBlorins(roster);
  MakeCharacterWinLose(inPlay, false);
  VirusInGameManager* virusRoster = state->virusInGameManager();
  std::vector<Virus*> viruses = virusRoster ? virusRoster->GetAllViruses() : std::vector<Virus*>{};
  MakeCharacterWinLose(viruses, true);
  engine::Ref<Character> subject = letOut;
  if (!subject) {
    if (viruses.empty()) {
      if (n == 1 && inPlay.size() == 1) subject = inPlay.front();
    } else if (Virus* laughing = viruses[engine::Random::Range(0, static_cast<int>(viruses.size()))]) {
      subject = laughing;
      if (auto* fx = dynamic_cast<VirusFX*>(laughing->characterFX())) fx->PlayLaughSfx();
    }
  }
  LevelCommon* common = state->levelCommon();
  if (subject) {
    StartRoutine(CoLoseCameraTraveling(subject));
  } else if (common) {
    common->LosingLevel(nullptr);
  }
  LevelFinished();
}

engine::Routine LoseGameSubstate::CoLoseCameraTraveling(engine::Ref<Character> character) {
  // A subject that left the scene before its end state is no subject: the camera stays.
  while (Character* c = InScene(character.get())) {
    CharacterStates* machine = c->states();
    if (!machine || machine->IsInState<GameFinished>()) {
      if (LevelCommon* common = gameState()->levelCommon()) common->LosingLevel(c->transform());
      co_return;
    }
    co_await engine::Wait::NextFrame();
  }
}

}  // namespace Tolvan::Blorins::BlorinsWorld
