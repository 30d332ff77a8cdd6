#pragma once
#include "engine/core/Ref.h"
#include "genome/BlorinMenu.h"
#include "ui/framework/UI_ScreenBase.h"
#include "ui/hub/SP_UI_ScrollViewCustomize.h"

namespace engine {
class Reflector;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// A customisation screen: a list of choices for the creature handed to it.
class SP_UI_ScreenCustomizeBase : public Tolvan::UI::UI_ScreenBase {
  ENGINE_TYPE(SP_UI_ScreenCustomizeBase, Tolvan::UI::UI_ScreenBase)

 public:
  static void Reflect(engine::Reflector& r);

  void SetBlorin(BlorinHub* blorin);

 protected:
  engine::Ref<SP_UI_ScrollViewCustomize> scrollView;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
