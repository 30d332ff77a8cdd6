/*
 * Shows the countdown digits and the time-out sign by switching their scene objects on and off.
 * Two static events, the countdown's start and the time-out, are bound only while the component is
 * enabled; the level's loading, start and finish arrive as direct calls. A loaded level begins
 * with the digits on and the sign off, the start hides the digits, and the finish hides the sign.
 */
#include "ui/UI_GameTime.h"

#include "cameras/CameraTravelingSubstate.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflector.h"
#include "framework/services/AudioManager.h"
#include "framework/services/MainSystem.h"
#include "level/BlorinsLevel.h"
#include "level/LevelConfig.h"
#include "level/TimeOutSubstate.h"
#include "ui/CountdownUI.h"
#include "ui/SceneSearch.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

ENGINE_REGISTER(UI_GameTime)

namespace {
constexpr float kMusicFadeSeconds = 2.0f;
}

UI_GameTime::UI_GameTime() = default;
UI_GameTime::~UI_GameTime() = default;

void UI_GameTime::Reflect(engine::Reflector& r) {
  r.Field("countdown", &UI_GameTime::countdown);
  r.Field("timeOut", &UI_GameTime::timeOut);
}

void UI_GameTime::OnEnable() {
  engine::Behaviour::OnEnable();
  // Removing first keeps each handler bound once, even if enabling runs twice without a disable
  // between.
  Unsubscribe();
  CameraTravelingSubstate::onCountdownStartEvent.Add(this, &UI_GameTime::OnCameraTravelingDone);
  TimeOutSubstate::onTimeOutEvent.Add(this, &UI_GameTime::OnTimeOut);
}

void UI_GameTime::OnDisable() {
  Unsubscribe();
  engine::Behaviour::OnDisable();
}

void UI_GameTime::OnDestroy() {
  // The events outlive the level scene.
  Unsubscribe();
  engine::Behaviour::OnDestroy();
}

void UI_GameTime::Unsubscribe() {
  CameraTravelingSubstate::onCountdownStartEvent.Remove(this, &UI_GameTime::OnCameraTravelingDone);
  TimeOutSubstate::onTimeOutEvent.Remove(this, &UI_GameTime::OnTimeOut);
}

void UI_GameTime::OnLevelLoaded() {
  SetCountdownActive(true);
  SetTimeOutActive(false);
}

void UI_GameTime::OnCameraTravelingDone() {
  BlorinsLevel* level = FindInActiveScene<BlorinsLevel>();
  const LevelConfig* config = level ? level->levelConfig() : nullptr;
  // No level in the scene, no config or no countdown leaves both the digits and the music as they
  // are.
  if (!config || !config->_countDown) return;
  SetCountdownActive(true);
  if (AudioManager* audio = MainSystem::audioManager()) audio->StopMusic(kMusicFadeSeconds);
}

void UI_GameTime::OnLevelStarted() { SetCountdownActive(false); }

void UI_GameTime::OnTimeOut() { SetTimeOutActive(true); }

void UI_GameTime::OnLevelFinished() { SetTimeOutActive(false); }

// An unset reference is skipped, so the digits may be left out.
void UI_GameTime::SetCountdownActive(bool active) {
  if (CountdownUI* digits = countdown.get()) digits->sceneObject()->SetActive(active);
}

void UI_GameTime::SetTimeOutActive(bool active) {
  if (engine::SceneObject* sign = timeOut.get()) sign->SetActive(active);
}

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
