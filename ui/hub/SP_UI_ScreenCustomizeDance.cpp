/*
 * Fills the dance list anew each time the screen is enabled, after the base screen's own step,
 * instead of keeping the list of the last visit.
 */
#include "ui/hub/SP_UI_ScreenCustomizeDance.h"

#include "engine/data/Reflector.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

void SP_UI_ScreenCustomizeDance::Reflect(engine::Reflector& r) {
  SP_UI_ScreenCustomizeBase::Reflect(r);
  r.Field("scrolViewDance", &SP_UI_ScreenCustomizeDance::scrolViewDance);
}

void SP_UI_ScreenCustomizeDance::OnEnable() {
  SP_UI_ScreenCustomizeBase::OnEnable();
  if (scrolViewDance) scrolViewDance->Fill();
}

ENGINE_REGISTER(SP_UI_ScreenCustomizeDance)

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
