#pragma once
#include "engine/core/Ref.h"
#include "ui/hub/SP_UI_ScreenCustomizeBase.h"
#include "ui/hub/SP_UI_ScrollViewCustomizeDance.h"

namespace engine {
class Reflector;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// The dances screen: the dances of the creature handed to it.
class SP_UI_ScreenCustomizeDance : public SP_UI_ScreenCustomizeBase {
  ENGINE_TYPE(SP_UI_ScreenCustomizeDance, SP_UI_ScreenCustomizeBase)

 public:
  static void Reflect(engine::Reflector& r);

 protected:
  void OnEnable() override;

 private:
  engine::Ref<SP_UI_ScrollViewCustomizeDance> scrolViewDance;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
