#pragma once
#include "engine/core/Ref.h"
#include "ui/framework/UI_GroupBase.h"
#include "ui/framework/UI_MenusBase.h"
#include "ui/menus/SP_UI_GroupWorldSelect.h"

namespace Tolvan::Blorins::BlorinsWorld::UI {

// The menu scene's controller. A session without a chosen world is a first start: the intro and
// welcome screens. With one the player comes back from a level: to that world's level select, or
// to the world select turned to the next world after the world's last level was completed. Back
// from the hub it opens on the world select.
class UI_MenuScene : public Tolvan::UI::UI_MenusBase {
  ENGINE_TYPE(UI_MenuScene, Tolvan::UI::UI_MenusBase)

 public:
  static void Reflect(engine::Reflector& r);

  void ResetTimeScale();
  void SwitchToInitialScreen();

  engine::Ref<Tolvan::UI::UI_GroupBase> groupIntro;
  engine::Ref<SP_UI_GroupWorldSelect> groupSelectWorld;

 protected:
  void ClaimInstance() override;
  void Start() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::UI
