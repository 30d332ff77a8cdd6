/*
 * Lays out a row of digits around its centre. SetDigits lets DigitsUI fill in the characters and
 * calls SetPositions when their number differs from storedDigitCount.
 */
#include "ui/ScoreDigitsUI.h"

#include <algorithm>

#include "engine/data/Reflector.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER(ScoreDigitsUI)

void ScoreDigitsUI::Reflect(engine::Reflector& r) {
  DigitsUI::Reflect(r);
  r.Field("digitsDistance", &ScoreDigitsUI::digitsDistance);
  r.Field("storedDigitCount", &ScoreDigitsUI::storedDigitCount);
}

void ScoreDigitsUI::SetDigits(std::string digitsString) {
  // The length is taken before the string is moved away, since its content cannot be relied on
  // afterwards.
  const auto length = static_cast<std::int32_t>(digitsString.size());
  DigitsUI::SetDigits(std::move(digitsString));
  // Going from 120 to 130 keeps the layout; going from 99 to 100 redoes it.
  if (length == storedDigitCount) return;
  storedDigitCount = length;
  SetPositions(length);
}

void ScoreDigitsUI::SetPositions(int length) {
  // A number longer than the row places the digits it has.
  const int placed = std::min(length, static_cast<int>(digits.size()));
  for (int i = 0; i < placed; ++i) {
    engine::Text* digit = digits[static_cast<size_t>(i)].get();
    engine::RectTransform* rect = digit ? digit->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) continue;
    // Index 0 is the rightmost place. With three characters 90 apart, the positions are 90, 0 and
    // -90; with four they are 135, 45, -45 and -135.
    const float x = digitsDistance * 0.5f * static_cast<float>(length - 1) - static_cast<float>(i) * digitsDistance;
    rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
  }
}
