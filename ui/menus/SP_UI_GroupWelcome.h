#pragma once
#include "ui/framework/UI_GroupBase.h"

namespace Tolvan::Blorins::BlorinsWorld::UI {

// Starts the menu controller's music: a short fade in, looping, from the start.
void PlayMenuMusic();

// The group of the intro and welcome screens; it starts the menu music.
class SP_UI_GroupWelcome : public Tolvan::UI::UI_GroupBase {
  ENGINE_TYPE(SP_UI_GroupWelcome, Tolvan::UI::UI_GroupBase)

 public:
  static void Reflect(engine::Reflector& r);

 protected:
  void Start() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::UI
