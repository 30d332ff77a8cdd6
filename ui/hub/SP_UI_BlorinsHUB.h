#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "ui/framework/UI_MenusBase.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

class SP_UI_ScreenBlorin;

// The hub scene's menu controller. It tells the hub's creature taps whether the player is
// dragging through the hub, so that the end of a drag is not taken for a tap, and its back button
// leaves the hub for the menu's world select.
class SP_UI_BlorinsHUB : public Tolvan::UI::UI_MenusBase {
  ENGINE_TYPE(SP_UI_BlorinsHUB, Tolvan::UI::UI_MenusBase)

 public:
  static void Reflect(engine::Reflector& r);

  // The hub controller of the active scene, inactive objects included; null outside the hub.
  static SP_UI_BlorinsHUB* Get();
  // True while the creature screen is shown and its drag scroll moves.
  static bool IsBusy();
  void BackToMenu();

  engine::Ref<engine::Button> backButton;

 protected:
  void ClaimInstance() override;

 private:
  static inline engine::Ref<SP_UI_BlorinsHUB> instance;
  engine::Ref<SP_UI_ScreenBlorin> uiScreenBlorin;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
