#pragma once

class UI_ButtonHandler;

namespace engine {
class RectTransform;
}

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// What the two slider widgets share: the slider's span on the screen and the pointer within it.
struct SliderInput {
  // The bottom and top of the slider's rectangle on the screen; both 0 without one.
  static void ClampValues(const engine::RectTransform* rect, float& minY, float& maxY);
  // The screen y of the handler's pointer, clamped to [minY, maxY]: the y of its current raycast,
  // or of the pointer itself when the raycast hit nothing (a finger that slid off every element).
  static float PointerY(const UI_ButtonHandler* handler, float minY, float maxY);
  // (y - minY) / (maxY - minY); 0 for a slider of no height.
  static float Fraction(float y, float minY, float maxY);
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
