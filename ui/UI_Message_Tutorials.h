#pragma once
#include "engine/core/Ref.h"
#include "ui/UI_Message.h"

namespace Tolvan::UI {

class UI_Button;

// The tutorial bubble, with a next button the player taps to go on.
class UI_Message_Tutorials : public UI_Message {
  ENGINE_TYPE(UI_Message_Tutorials, UI_Message)

  static void Reflect(engine::Reflector& r);

  UI_Message_Tutorials();
  ~UI_Message_Tutorials() override;

  engine::Ref<UI_Button> nextButton;
};

}  // namespace Tolvan::UI
