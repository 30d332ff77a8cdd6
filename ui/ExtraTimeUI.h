#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Reflector;
class Text;
}  // namespace engine

namespace Tolvan {
class FadeUI;
}

namespace Tolvan::Blorins::BlorinsWorld {

// The small sign beside the timer that shows time added or taken off, for a while.
class ExtraTimeUI : public engine::Behaviour {
  ENGINE_TYPE(ExtraTimeUI, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  ExtraTimeUI();
  ~ExtraTimeUI() override;

  // Seconds: positive added, negative taken off.
  void ShowExtraTime(float time);

  engine::Ref<FadeUI> fadeUI;
  engine::Ref<engine::Text> text;
  float penaltyShowTime = 2.0f;

 protected:
  void Awake() override;

 private:
  engine::Routine CoShowExtraTime(float time);
};

}  // namespace Tolvan::Blorins::BlorinsWorld
