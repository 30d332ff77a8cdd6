/*
 * Adds a vertical slide to the button: enabling snaps the parts to their resting height, and
 * Update then eases them toward the height of the current state.
 */
#include "ui/framework/UI_Button_Moving.h"

#include "engine/data/Reflector.h"
#include "engine/ui/RectTransform.h"

namespace Tolvan::UI {

void UI_Button_Moving::Reflect(engine::Reflector& r) {
  UI_Button::Reflect(r);
  r.Field("moveDistance", &UI_Button_Moving::moveDistance);
  r.Field("objectsToMove", &UI_Button_Moving::objectsToMove);
}

void UI_Button_Moving::OnEnable() {
  UI_Button::OnEnable();
  const float height = buttonState == ButtonState::Released ? moveDistance : 0.0f;
  for (auto& rect : objectsToMove)
    if (rect) rect->SetAnchoredPosition({0.0f, height});
}

void UI_Button_Moving::Update() {
  UI_Button::Update();
  // Disabled counts as down too, since only Released raises the parts.
  const bool down = pressing || buttonState != ButtonState::Released;
  const float target = down ? 0.0f : moveDistance;
  const float t = BlendFactor();
  for (auto& rect : objectsToMove) {
    if (!rect) continue;
    const float y = rect->anchoredPosition().y;
    // Moves a fraction t of the remaining way and forces x to 0. With t = 0.25, a part at 0
    // heading for 10 goes to 2.5, then 4.375.
    rect->SetAnchoredPosition({0.0f, y + (target - y) * t});
  }
}

ENGINE_REGISTER(UI_Button_Moving)

}  // namespace Tolvan::UI
