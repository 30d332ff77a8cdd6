#pragma once
#include <cstdint>

#include "ui/SP_UI_ButtonAction.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// One in-level button of the play panel or the pause screen: its click carries the button's
// choice to the game buttons above it. The fast-forward button is a toggle and sends its state.
class SP_UI_GameButton : public SP_UI_ButtonAction {
  ENGINE_TYPE(SP_UI_GameButton, SP_UI_ButtonAction)

  enum class Action : std::int32_t { Pause = 0, Resume = 1, FastForward = 2, Retry = 3, Menu = 4 };

  static void Reflect(engine::Reflector& r);

  Action action = Action::Pause;

 protected:
  void OnClicked(Tolvan::UI::UI_Button& button) override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
