#pragma once
#include "engine/core/Ref.h"
#include "ui/DigitsUI.h"

namespace engine {
class Animator;
}

// The timer's digit row, which bounces when time is added.
class TimerDigitsUI : public DigitsUI {
  ENGINE_TYPE(TimerDigitsUI, DigitsUI)

  static constexpr const char* ANIM_TRIGGER_EXTRA_TIME = "ExtraTime";

  static void Reflect(engine::Reflector& r);

  TimerDigitsUI();
  ~TimerDigitsUI() override;

  void AnimateUI();

  engine::Ref<engine::Animator> animator;
};
