/*
 * Shows a signed time change for penaltyShowTime seconds and fades it out again; Awake makes the
 * sign transparent until it is first needed.
 */
#include "ui/ExtraTimeUI.h"

#include <cmath>
#include <string>

#include "engine/data/Reflector.h"
#include "engine/ui/Graphic.h"
#include "level/FinishingGameSubstate.h"
#include "ui/framework/FadeUI.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(ExtraTimeUI)

ExtraTimeUI::ExtraTimeUI() = default;
ExtraTimeUI::~ExtraTimeUI() = default;

void ExtraTimeUI::Reflect(engine::Reflector& r) {
  r.Field("fadeUI", &ExtraTimeUI::fadeUI);
  r.Field("text", &ExtraTimeUI::text);
  r.Field("penaltyShowTime", &ExtraTimeUI::penaltyShowTime);
}

void ExtraTimeUI::Awake() {
  engine::Behaviour::Awake();
  if (FadeUI* fader = fadeUI.get()) fader->SetAlpha(0.0f);
}

void ExtraTimeUI::ShowExtraTime(float time) { StartRoutine(CoShowExtraTime(time)); }

engine::Routine ExtraTimeUI::CoShowExtraTime(float time) {
  // The sign is chosen here and the number formatted from the absolute value, so -5 becomes a
  // minus, the text for 5 and a seconds mark. Zero gets a plus.
  if (engine::Text* label = text.get())
    label->SetText((time >= 0.0f ? "+" : "-") + FinishingGameSubstate::FloatText(std::fabs(time)) + "\"");
  if (FadeUI* fader = fadeUI.get()) fader->FadeIn(0.0f);
  co_await engine::Wait::Seconds{penaltyShowTime};
  // The fader is fetched again because it may have gone during the wait.
  if (FadeUI* fader = fadeUI.get()) fader->FadeOut(0.0f);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
