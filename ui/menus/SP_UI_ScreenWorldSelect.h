#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/framework/FadeUI.h"
#include "ui/framework/UI_ScreenBase.h"

namespace Tolvan::Blorins::BlorinsWorld::UI {
class SP_UI_ScrollWorldSelect;
}

namespace Tolvan::UI {

// The world select: the carousel of world cards. A snap asked for before the screen shows is
// carried out a moment after its fade-in, so that the player sees the carousel turn.
class SP_UI_ScreenWorldSelect : public UI_ScreenBase {
  ENGINE_TYPE(SP_UI_ScreenWorldSelect, UI_ScreenBase)

 public:
  static void Reflect(engine::Reflector& r);

  void SnapTo(int index) { snapTo = index; }
  int pendingSnap() const { return snapTo; }

  engine::Ref<Blorins::BlorinsWorld::UI::SP_UI_ScrollWorldSelect> scrollWorldSelect;
  float snapDelay = 0.5f;

 protected:
  void OnEnable() override;

 private:
  void OnFadeIn(FadeUI* fader);
  engine::Routine CoSnapLater(int index);

  int snapTo = -1;
};

}  // namespace Tolvan::UI
