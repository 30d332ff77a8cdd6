/*
 * Registers the touch screen's type and binds its touch flag and tap area to data fields; reading
 * the pointer is left to the code that uses the area.
 */
#include "ui/SP_UI_TouchScreen.h"

#include "engine/data/Reflector.h"
#include "ui/framework/UI_ButtonHandler.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

ENGINE_REGISTER(SP_UI_TouchScreen)

SP_UI_TouchScreen::SP_UI_TouchScreen() = default;
SP_UI_TouchScreen::~SP_UI_TouchScreen() = default;

void SP_UI_TouchScreen::Reflect(engine::Reflector& r) {
  r.Field("allowTouch", &SP_UI_TouchScreen::allowTouch);
  r.Field("touchArea", &SP_UI_TouchScreen::touchArea);
}

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
