#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "framework/core/CompGetter.h"
#include "ui/framework/UI_Button.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

class SP_UI_SceneManager;

// One end-of-level button: its click carries the button's choice to the scene manager of the
// button sets above it.
class SP_UI_EndButton : public engine::Behaviour {
  ENGINE_TYPE(SP_UI_EndButton, engine::Behaviour)

  // The level choices are the offsets the scene manager takes.
  enum class Action : std::int32_t { Previous = -1, Retry = 0, Next = 1, Menu = 2 };

  static void Reflect(engine::Reflector& r);

  Action action = Action::Menu;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClicked(Tolvan::UI::UI_Button* button);

  CompGetter<Tolvan::UI::UI_Button> _button;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
