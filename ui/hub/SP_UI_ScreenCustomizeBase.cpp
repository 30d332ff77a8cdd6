/*
 * Passes the creature on to the scroll view; the screen keeps no copy, so without a scroll view
 * SetBlorin has no effect.
 */
#include "ui/hub/SP_UI_ScreenCustomizeBase.h"

#include "engine/data/Reflector.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

void SP_UI_ScreenCustomizeBase::Reflect(engine::Reflector& r) {
  Tolvan::UI::UI_ScreenBase::Reflect(r);
  r.Field("scrollView", &SP_UI_ScreenCustomizeBase::scrollView);
}

void SP_UI_ScreenCustomizeBase::SetBlorin(BlorinHub* blorin) {
  if (scrollView) scrollView->SetBlorin(blorin);
}

ENGINE_REGISTER(SP_UI_ScreenCustomizeBase)

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
