/*
 * Shows the level timer as digits: each frame Update turns the remaining time into timeString,
 * hands it to the digit row and starts the panic look once the time drops below panicTime. Deaths
 * arrive through a static PlayingSubstate event and take their penalty off the same timer, while
 * caught time is passed on by UI_GameState and can end the panic. The timer and the playing
 * substate are looked up in the scene until found, then kept.
 */
#include "ui/TimerUI.h"

#include <charconv>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/data/MathCodecs.h"
#include "engine/data/Reflector.h"
#include "engine/ui/Graphic.h"
#include "level/FinishingGameSubstate.h"
#include "level/GameState.h"
#include "level/LevelConfig.h"
#include "level/PlayingSubstate.h"
#include "ui/ExtraTimeUI.h"
#include "ui/SceneSearch.h"
#include "ui/TimerDigitsUI.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(TimerUI)

namespace {
// Reads the leading digits only and gives 0 when there are none, so an empty timeString makes the
// one-by-one display count up from 0.
int ReadInt(const std::string& text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}
}  // namespace

TimerUI::TimerUI() = default;
TimerUI::~TimerUI() = default;

void TimerUI::Reflect(engine::Reflector& r) {
  r.Field("timerDigitsUI", &TimerUI::timerDigitsUI);
  r.Field("extraTimeUI", &TimerUI::extraTimeUI);
  r.Field("changeOneByOne", &TimerUI::changeOneByOne);
  r.Field("panicTimeColor", &TimerUI::panicTimeColor);
  r.Field("panicTime", &TimerUI::panicTime);
  r.Field("imagesToColor", &TimerUI::imagesToColor);
  r.Field("textsToColor", &TimerUI::textsToColor);
  r.Field("clockAnimator", &TimerUI::clockAnimator);
  r.Field("isPanicTime", &TimerUI::isPanicTime);
}

void TimerUI::Awake() {
  engine::Behaviour::Awake();
  _levelTimer = FindLevelTimer();
}

void TimerUI::OnEnable() {
  engine::Behaviour::OnEnable();
  // Removing first keeps a single subscription; a second one would charge the penalty twice for
  // one death.
  PlayingSubstate::onBlorinDeadEvent.Remove(this, &TimerUI::OnBlorinDead);
  PlayingSubstate::onBlorinDeadEvent.Add(this, &TimerUI::OnBlorinDead);
}

void TimerUI::OnDisable() {
  PlayingSubstate::onBlorinDeadEvent.Remove(this, &TimerUI::OnBlorinDead);
  engine::Behaviour::OnDisable();
}

void TimerUI::OnDestroy() {
  PlayingSubstate::onBlorinDeadEvent.Remove(this, &TimerUI::OnBlorinDead);
  engine::Behaviour::OnDestroy();
}

Timer* TimerUI::levelTimer() {
  // The heads-up display may wake before the level's game state is in the scene.
  if (!_levelTimer) _levelTimer = FindLevelTimer();
  return _levelTimer.get();
}

const PlayingSubstate* TimerUI::playingSubstate() {
  if (!_playing) _playing = FindInActiveScene<PlayingSubstate>();
  return _playing.get();
}

void TimerUI::OnBlorinDead(BlorinInGame*) {
  const LevelConfig* config = FindInActiveScene<LevelConfig>();
  const float penalty = config ? config->penaltyOnDeath : 0.0f;
  if (penalty <= 0.0f) return;
  Timer* timer = levelTimer();
  if (!timer) return;
  // With a penalty of 5, a timer at 60 goes to 55 and the sign is given -5. Without a timer the
  // sign stays silent too.
  timer->time -= penalty;
  if (ExtraTimeUI* sign = extraTimeUI.get()) sign->ShowExtraTime(-penalty);
}

void TimerUI::OnLevelStarted() {
  if (Timer* timer = levelTimer()) timeString = FinishingGameSubstate::FloatText(timer->time);
}

void TimerUI::Update() {
  const PlayingSubstate* playing = playingSubstate();
  if (!playing || !playing->isActiveAndEnabled()) return;
  Timer* timer = levelTimer();
  if (!timer) return;
  // Rounding up keeps 1 on display until the time reaches 0: 0.2 seconds left still shows as 1.
  const int remaining = static_cast<int>(std::ceil(timer->time));
  if (changeOneByOne) {
    // The shown text is itself the state of the count. From 40 with 55 remaining it goes 41, 42
    // and so on, reaching 55 after 15 frames if the time stands still.
    const int shown = ReadInt(timeString);
    if (remaining < shown)
      timeString = std::to_string(shown - 1);
    else if (remaining > shown)
      timeString = std::to_string(shown + 1);
  } else {
    timeString = std::to_string(remaining);
  }
  if (TimerDigitsUI* row = timerDigitsUI.get()) row->SetDigits(timeString);
  // This tests the exact time, not the rounded number: at 29.5 with a limit of 30 the panic starts
  // while the target number is still 30. The flag makes the colour and the trigger fire once per
  // panic.
  if (timer->time < panicTime && !isPanicTime) {
    isPanicTime = true;
    SetColors(panicTimeColor);
    if (engine::Animator* clock = clockAnimator.get()) clock->SetTrigger(ANIM_TRIGGER_TRIGGER);
  }
}

void TimerUI::OnPowerUpAddTime(Character*, float) {
  AnimateUI();
  Timer* timer = levelTimer();
  // Panic ends only if the added time lifts the timer above the limit: with a limit of 30, going
  // from 12 to 22 keeps the colour. Clearing the flag lets Update start a new panic later.
  if (timer && timer->time > panicTime) {
    isPanicTime = false;
    SetColors(glm::vec4(1.0f));
  }
  if (engine::Animator* clock = clockAnimator.get()) clock->SetTrigger(ANIM_TRIGGER_TRIGGER);
}

void TimerUI::SetColors(glm::vec4 color) {
  for (auto& image : imagesToColor)
    if (engine::Image* i = image.get()) {
      i->color = color;
      i->SetVerticesDirty();
    }
  for (auto& text : textsToColor)
    if (engine::Text* t = text.get()) {
      t->color = color;
      t->SetVerticesDirty();
    }
}

void TimerUI::AnimateUI() {
  if (TimerDigitsUI* row = timerDigitsUI.get()) row->AnimateUI();
}

void TimerUI::SetTime(std::string time) {
  if (TimerDigitsUI* row = timerDigitsUI.get()) row->SetDigits(std::move(time));
}

Timer* TimerUI::FindLevelTimer() {
  GameState* state = FindInActiveScene<GameState>();
  return state ? state->levelTimer() : nullptr;
}

}  // namespace Tolvan::Blorins::BlorinsWorld
