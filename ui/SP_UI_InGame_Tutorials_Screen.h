#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Reflector;
}  // namespace engine

namespace Tolvan::UI {
class UI_Button;
}

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// One first-time trap tutorial card: its content shows while "Enabled" is on, and its exit button
// closes it.
class SP_UI_InGame_Tutorials_Screen : public engine::Behaviour {
  ENGINE_TYPE(SP_UI_InGame_Tutorials_Screen, engine::Behaviour)

  static constexpr const char* ANIM_BOOL_ENABLED = "Enabled";

  static void Reflect(engine::Reflector& r);

  SP_UI_InGame_Tutorials_Screen();
  ~SP_UI_InGame_Tutorials_Screen() override;

  engine::Ref<engine::Animator> contentAnimator;
  engine::Ref<Tolvan::UI::UI_Button> exitButton;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
