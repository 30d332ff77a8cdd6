/*
 * Spreads a string over single-character texts, starting from its right end.
 */
#include "ui/DigitsUI.h"

#include "engine/data/Reflector.h"

ENGINE_REGISTER(DigitsUI)

void DigitsUI::Reflect(engine::Reflector& r) { r.Field("digits", &DigitsUI::digits); }

void DigitsUI::SetDigits(std::string digitsString) {
  const int length = static_cast<int>(digitsString.size());
  for (int i = 0; i < static_cast<int>(digits.size()); ++i) {
    engine::Text* digit = digits[static_cast<size_t>(i)].get();
    if (!digit) continue;
    // With three texts, "42" gives 2, 4 and an empty text; of a string longer than the row, the
    // leading characters are dropped.
    const int index = length - 1 - i;
    digit->SetText(index < 0 ? std::string() : std::string(1, digitsString[static_cast<size_t>(index)]));
  }
}
