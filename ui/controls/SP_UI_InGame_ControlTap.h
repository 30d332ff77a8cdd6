#pragma once
#include "engine/core/Ref.h"
#include "ui/controls/SP_UI_InGame_Control.h"

class UI_ButtonHandler;

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// A tap button: each press sends one tap record.
class SP_UI_InGame_ControlTap : public SP_UI_InGame_Control {
  ENGINE_TYPE(SP_UI_InGame_ControlTap, SP_UI_InGame_Control)

 public:
  static void Reflect(engine::Reflector& r);

  void Initialise(int initialState) override;
  void OnTap();

  engine::Ref<UI_ButtonHandler> buttonHandler;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
