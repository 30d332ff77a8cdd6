#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Selectable.h"
#include "scenes/ScenePath.h"
#include "ui/framework/FadeUI.h"
#include "ui/framework/UI_ScreenBase.h"

namespace Tolvan::Blorins::BlorinsWorld::UI {
class SP_UI_ScrollWorldSelect;
}

namespace Tolvan::UI {

// The world select: the carousel of world cards. A snap asked for before the screen shows is
// carried out a moment after its fade-in, so that the player sees the carousel turn. Its hub
// button leaves the menu for the hub scene.
class SP_UI_ScreenWorldSelect : public UI_ScreenBase {
  ENGINE_TYPE(SP_UI_ScreenWorldSelect, UI_ScreenBase)

 public:
  static void Reflect(engine::Reflector& r);

  void SnapTo(int index) { snapTo = index; }
  int pendingSnap() const { return snapTo; }
  // Through the scene fader, without the loading screen's start button.
  void OpenHub();

  engine::Ref<Blorins::BlorinsWorld::UI::SP_UI_ScrollWorldSelect> scrollWorldSelect;
  float snapDelay = 0.5f;
  engine::Ref<engine::Button> hubButton;
  ScenePath hubScene;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void OnFadeIn(FadeUI* fader);
  engine::Routine CoSnapLater(int index);

  int snapTo = -1;
};

}  // namespace Tolvan::UI
