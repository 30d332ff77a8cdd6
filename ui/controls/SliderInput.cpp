/*
 * Turns a pointer position into a slider value in three steps: ClampValues gives the span,
 * PointerY the position held within it, and Fraction the share of the span.
 */
#include "ui/controls/SliderInput.h"

#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UI_ButtonHandler.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

void SliderInput::ClampValues(const engine::RectTransform* rect, float& minY, float& maxY) {
  if (!rect) {
    minY = maxY = 0.0f;
    return;
  }
  const auto corners = rect->GetWorldCorners();
  minY = corners[0].y;
  maxY = corners[1].y;
}

float SliderInput::PointerY(const UI_ButtonHandler* handler, float minY, float maxY) {
  const engine::PointerEventData* data = handler ? handler->getPointerEventData() : nullptr;
  // Without pointer data the bottom is returned, which Fraction turns into 0.
  if (!data) return minY;
  const float y = data->pointerCurrentRaycast.isValid() ? data->pointerCurrentRaycast.screenPosition.y : data->position.y;
  return engine::Clamp(y, minY, maxY);
}

float SliderInput::Fraction(float y, float minY, float maxY) {
  // Guards the division below. Otherwise, y = 150 in a span of 100 to 300 gives 50 / 200 = 0.25.
  if (maxY == minY) return 0.0f;
  return (y - minY) / (maxY - minY);
}

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
