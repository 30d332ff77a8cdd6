#pragma once
#include <cstdint>

#include "ui/SP_UI_ButtonAction.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// One end-of-level button: its click carries the button's choice to the scene manager of the
// button sets above it.
class SP_UI_EndButton : public SP_UI_ButtonAction {
  ENGINE_TYPE(SP_UI_EndButton, SP_UI_ButtonAction)

  // The level choices are the offsets the scene manager takes.
  enum class Action : std::int32_t { Previous = -1, Retry = 0, Next = 1, Menu = 2 };

  static void Reflect(engine::Reflector& r);

  Action action = Action::Menu;

 protected:
  void OnClicked(Tolvan::UI::UI_Button& button) override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
