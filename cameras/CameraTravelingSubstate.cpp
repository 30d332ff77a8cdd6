/*
 * Drives the level intro as a chain of callbacks. OnEnable subscribes to the level camera's static
 * end-of-flight event, or calls the handler directly when no event can be expected. The handler
 * lets one report through per activation, then goes to the hand-over either at once or by way of
 * the countdown routine. The hand-over changes the world first (viruses, camera, music) and
 * switches the substate last. The level, the session and the camera are looked up anew at each use
 * instead of being kept.
 */
#include "cameras/CameraTravelingSubstate.h"

#include "cameras/CameraConfig.h"
#include "cameras/LevelCamera.h"
#include "creatures/Character.h"
#include "creatures/CharacterState.h"
#include "creatures/CharacterStates.h"
#include "engine/core/Debug.h"
#include "engine/data/Reflector.h"
#include "framework/services/AudioManager.h"
#include "framework/services/MainSystem.h"
#include "level/BlorinsLevel.h"
#include "level/FastForwardHandler.h"
#include "level/GameSession.h"
#include "level/GameState.h"
#include "level/GameSubstates.h"
#include "level/LevelConfig.h"
#include "level/PlayingSubstate.h"
#include "level/Virus.h"
#include "level/VirusInGameManager.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(CameraTravelingSubstate)

namespace {

enum class Song { Intro, World };

// The session world's song, looping from its start; nothing without a world.
void PlayWorldSong(Song song, float fadeTime) {
  WorldServer* world = NonPersistentSingleton<GameSession>::Get()->world.get();
  if (!world) return;
  engine::AudioClip* clip = song == Song::Intro ? world->introSong.get() : world->worldSong.get();
  AudioManager* audio = MainSystem::audioManager();
  if (!audio) {
    engine::Debug::LogWarning("[CameraTravelingSubstate] No AudioManager: the world's song is not played");
    return;
  }
  audio->PlayMusic(clip, fadeTime, true, 0.0f, false);
}

}  // namespace

void CameraTravelingSubstate::Reflect(engine::Reflector& r) {
  GameSubstate::Reflect(r);
  r.Field("startCountdownDelay", &CameraTravelingSubstate::startCountdownDelay);
  r.Field("countdownDuration", &CameraTravelingSubstate::countdownDuration);
}

LevelCamera* CameraTravelingSubstate::levelCamera() {
  CameraConfig* config = NonPersistentSingleton<BlorinsLevel>::Get()->cameraConfig();
  return config ? config->levelCamera() : nullptr;
}

void CameraTravelingSubstate::OnEnable() {
  GameSubstate::OnEnable();
  // Cleared before subscribing and before the direct calls below, so that a report from an earlier
  // activation cannot block this one.
  _travelingFinished = false;
  PlayWorldSong(Song::Intro, -1.0f);
  LevelCamera::onCameraTravelingFinishedEvent.Add(this, &CameraTravelingSubstate::OnCameraTravelingFinished);
  // Nothing would ever end a wait for a fly-over that cannot come or that came before this
  // substate listened.
  LevelCamera* camera = levelCamera();
  if (!camera) {
    engine::Debug::LogWarning("[CameraTravelingSubstate] The level has no level camera: the intro goes on without a fly-over");
    OnCameraTravelingFinished();
  } else if (camera->cameraTravelingFinished()) {
    OnCameraTravelingFinished();
  }
}

void CameraTravelingSubstate::OnDisable() {
  // The event is static and outlives this substate, so the handler has to be taken off here or a
  // later level's report would still reach it.
  LevelCamera::onCameraTravelingFinishedEvent.Remove(this, &CameraTravelingSubstate::OnCameraTravelingFinished);
  GameSubstate::OnDisable();
}

void CameraTravelingSubstate::OnCameraTravelingFinished() {
  // The end can be reported both by the direct call in OnEnable and by the event. Without this
  // guard two countdowns could run and the playing substate would be entered twice.
  if (_travelingFinished) return;
  _travelingFinished = true;
  // With the countdown switched off, the hand-over happens inside this call and neither countdown
  // event is raised.
  LevelConfig* config = NonPersistentSingleton<BlorinsLevel>::Get()->levelConfig();
  // A level without its configuration keeps the setting's default, the countdown.
  if (!config || config->_countDown)
    StartRoutine(CoDelayedCountdownStart());
  else
    OnCountdownFinished();
}

engine::Routine CameraTravelingSubstate::CoDelayedCountdownStart() {
  // With the defaults the start event comes 1 second after the flight's end and the hand-over 3
  // seconds later, 4 seconds in all.
  co_await engine::Wait::Seconds{startCountdownDelay};
  onCountdownStartEvent.Raise();
  co_await engine::Wait::Seconds{static_cast<float>(countdownDuration)};
  OnCountdownFinished();
  onCountdownFinishedEvent.Raise();
}

std::vector<Virus*> CameraTravelingSubstate::GetAllViruses() {
  GameState* state = gameState();
  VirusInGameManager* roster = state ? state->virusInGameManager() : nullptr;
  return roster ? roster->GetAllViruses() : std::vector<Virus*>{};
}

void CameraTravelingSubstate::OnCountdownFinished() {
  // Null entries and viruses without a current state are skipped, and an absent roster gives an
  // empty list, so the hand-over goes on in each case.
  for (Virus* virus : GetAllViruses())
    if (CharacterState* current = virus ? virus->currentState() : nullptr) current->walk();
  // Also called when there was no countdown: it removes the fly-over, cutting short a move to the
  // start shot, and gives control back to the rail camera.
  if (LevelCamera* camera = levelCamera()) camera->OnCountdownFinished();
  PlayWorldSong(Song::World, 0.0f);
  GameSubstates* substates = gameSubstates();
  PlayingSubstate* playing = substates ? substates->playingSubstate() : nullptr;
  // By now the viruses walk and the world's song has been requested, so a level that stops here
  // keeps those changes while the intro stays current.
  if (!playing) {
    engine::Debug::LogError("[CameraTravelingSubstate] No playing substate to hand over to: the intro stays current");
    return;
  }
  substates->ChangeState(playing);
}

void CameraTravelingSubstate::TimeFasterEvent(bool how) {
  GameState* state = gameState();
  if (FastForwardHandler* handler = state ? state->fastForwardHandler.get() : nullptr) handler->TimeFaster(how);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
