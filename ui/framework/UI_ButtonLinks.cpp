/*
 * Adds a click listener to the listed buttons at Awake that asks the menu to switch to the
 * record's screen.
 */
#include "ui/framework/UI_ButtonLinks.h"

#include "engine/data/Reflector.h"
#include "engine/ui/Selectable.h"
#include "ui/framework/UI_MenusBase.h"
#include "ui/framework/UI_ScreenBase.h"

namespace Tolvan::UI {

void UI_ButtonLinks::ButtonAndLink::Reflect(engine::Reflector& r) {
  r.Field("destination", &ButtonAndLink::destination);
  r.Field("button", &ButtonAndLink::button);
}

void UI_ButtonLinks::Reflect(engine::Reflector& r) { r.Field("buttonsAndLinks", &UI_ButtonLinks::buttonsAndLinks); }

void UI_ButtonLinks::Awake() {
  engine::Behaviour::Awake();
  for (auto& record : buttonsAndLinks) {
    if (!record.button) continue;
    // The destination is captured by copy, so later edits to the record do not redirect the
    // button. The menu is looked up at click time and need not exist during this Awake.
    record.button->onClick.Add(static_cast<const engine::Object*>(this), [destination = record.destination] {
      if (destination) UI_MenusBase::Get()->SwitchToScreen(destination.get());
    });
  }
}

ENGINE_REGISTER(UI_ButtonLinks)

}  // namespace Tolvan::UI
