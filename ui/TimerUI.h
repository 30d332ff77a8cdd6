#pragma once
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/core/Timer.h"

class TimerDigitsUI;

namespace engine {
class Animator;
class Image;
class Reflector;
class Text;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

class BlorinInGame;
class Character;
class ExtraTimeUI;
class GameState;
class PlayingSubstate;

// The heads-up level timer: the remaining seconds, a panic colour near the end, and the death
// penalty. A creature's death costs the level's penaltyOnDeath seconds of the level timer; this is
// the only place where a death costs time.
class TimerUI : public engine::Behaviour {
  ENGINE_TYPE(TimerUI, engine::Behaviour)

  static constexpr const char* ANIM_TRIGGER_TRIGGER = "Trigger";

  static void Reflect(engine::Reflector& r);

  TimerUI();
  ~TimerUI() override;

  void OnLevelStarted();
  // The playing substate has already added the time to the level timer.
  void OnPowerUpAddTime(Character* catcher, float addT);
  void SetTime(std::string time);
  void SetColors(glm::vec4 color);
  void AnimateUI();
  void OnBlorinDead(BlorinInGame* blorin);

  engine::Ref<TimerDigitsUI> timerDigitsUI;
  engine::Ref<ExtraTimeUI> extraTimeUI;
  // Step the shown number one second per frame instead of jumping.
  bool changeOneByOne = false;
  glm::vec4 panicTimeColor{1.0f, 0.0f, 0.0f, 1.0f};
  float panicTime = 30.0f;
  std::vector<engine::Ref<engine::Image>> imagesToColor;
  std::vector<engine::Ref<engine::Text>> textsToColor;
  // The level camera aims the time reward at this icon's rectangle.
  engine::Ref<engine::Animator> clockAnimator;
  bool isPanicTime = false;
  // The level timer, taken on creation.
  engine::Ref<Timer> _levelTimer;
  std::string timeString;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  // Null in a scene without a level.
  static Timer* FindLevelTimer();
  Timer* levelTimer();
  // The level's playing substate, looked up until found: a scene search every frame costs more
  // than the rest of the heads-up display.
  const PlayingSubstate* playingSubstate();

  engine::Ref<PlayingSubstate> _playing;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
