/*
 * Hooks click listeners onto the listed toolkit buttons at Awake, so that a click invokes the
 * action list held in the same record.
 */
#include "ui/framework/UI_ButtonFunctions.h"

#include "engine/data/Reflector.h"
#include "engine/ui/Selectable.h"

namespace Tolvan::UI {

void UI_ButtonFunctions::ButtonAndFunction::Reflect(engine::Reflector& r) {
  r.Field("button", &ButtonAndFunction::button);
  r.Field("onClick", &ButtonAndFunction::onClick);
}

void UI_ButtonFunctions::Reflect(engine::Reflector& r) {
  r.Field("buttonsAndFunctions", &UI_ButtonFunctions::buttonsAndFunctions);
}

void UI_ButtonFunctions::Awake() {
  engine::Behaviour::Awake();
  for (size_t i = 0; i < buttonsAndFunctions.size(); ++i) {
    if (!buttonsAndFunctions[i].button) continue;
    buttonsAndFunctions[i].button->onClick.Add(static_cast<const engine::Object*>(this), [this, i] {
      // The listener keeps an index, not a reference, because the vector may reallocate. An index
      // past the end of a shortened list does nothing.
      if (i < buttonsAndFunctions.size()) buttonsAndFunctions[i].onClick.Invoke();
    });
  }
}

ENGINE_REGISTER(UI_ButtonFunctions)

}  // namespace Tolvan::UI
