#pragma once
#include <cstdint>

#include "ui/DigitsUI.h"

// A digit row that keeps the number centred: the digits are laid out again whenever the number
// of characters changes.
class ScoreDigitsUI : public DigitsUI {
  ENGINE_TYPE(ScoreDigitsUI, DigitsUI)

  static void Reflect(engine::Reflector& r);

  void SetDigits(std::string digitsString) override;
  void SetPositions(int length);

  float digitsDistance = 90.0f;
  std::int32_t storedDigitCount = 0;
};
