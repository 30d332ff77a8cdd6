/*
 * Adds up game time while the screen updates and, once a positive screenTime is reached, hands the
 * destination to the scene's menu controller.
 */
#include "ui/framework/UI_ScreenBaseTimed.h"

#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "ui/framework/UI_MenusBase.h"

namespace Tolvan::UI {

void UI_ScreenBaseTimed::Reflect(engine::Reflector& r) {
  // Keeps the fader, delays and animators of a plain screen among the reflected fields.
  UI_ScreenBase::Reflect(r);
  r.Field("screenTime", &UI_ScreenBaseTimed::screenTime);
  r.Field("destinationScreen", &UI_ScreenBaseTimed::destinationScreen);
}

void UI_ScreenBaseTimed::Update() {
  UI_ScreenBase::Update();
  if (screenTime <= 0.0f) return;
  timeAccumulator += engine::Time::deltaTime();
  // With a screenTime of 5 and frames of half a second, the tenth update gets here. Without a
  // destination the screen stays.
  if (timeAccumulator >= screenTime && destinationScreen) UI_MenusBase::Get()->SwitchToScreen(destinationScreen.get());
}

ENGINE_REGISTER(UI_ScreenBaseTimed)

}  // namespace Tolvan::UI
