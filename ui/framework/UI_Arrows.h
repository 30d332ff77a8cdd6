#pragma once
#include <functional>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {
class Reflector;
}

// The two limit arrows of a scroll view: shown while there is more content on their side, and
// pressed to step the view.
class UI_Arrows : public engine::Behaviour {
  ENGINE_TYPE(UI_Arrows, engine::Behaviour)

 public:
  static constexpr const char* ANIM_BOOL_LEFT = "Left";
  static constexpr const char* ANIM_BOOL_RIGHT = "Right";
  static constexpr const char* ANIM_FLOAT_SPEED = "Speed";
  static constexpr const char* ANIM_FLOAT_IDLE = "Idle";

  static void Reflect(engine::Reflector& r);

  void SetShowArrowsTime(float value);
  void SetHideArrowsTime(float value);
  void SetArrowsActive(bool leftArrow, bool rightArrow);
  void SetLeftArrowAction(std::function<void()> action);
  void SetRightArrowAction(std::function<void()> action);
  void RestartAnimator();

  float showArrowsTime = 2.5f;
  float hideArrowsTime = 0.7f;

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::Animator> arrowsAnimator;
  engine::Ref<engine::Button> leftArrowButton;
  engine::Ref<engine::Button> rightArrowButton;
};
