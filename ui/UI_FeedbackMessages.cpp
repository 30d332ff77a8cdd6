/*
 * Shows an assistant message through UI_Tutorials, waits the given seconds and hides it again;
 * ShowMessage turns the request away while a tutorial is active.
 */
#include "ui/UI_FeedbackMessages.h"

#include "engine/data/Reflector.h"
#include "framework/services/MainSystem.h"
#include "framework/services/Tutorials.h"
#include "ui/UI_Tutorials.h"

namespace Tolvan::UI {

ENGINE_REGISTER(UI_FeedbackMessages)

UI_FeedbackMessages::UI_FeedbackMessages() = default;
UI_FeedbackMessages::~UI_FeedbackMessages() = default;

void UI_FeedbackMessages::Reflect(engine::Reflector& r) { r.Field("ui_tutorials", &UI_FeedbackMessages::ui_tutorials); }

void UI_FeedbackMessages::ShowMessage(const std::string& ids, float seconds) {
  const Tutorials* registry = MainSystem::tutorials();
  if (registry && registry->IsTutorialActive()) return;
  StartRoutine(CoShowMessage(ids, seconds));
}

// Takes the ids by value, because the routine goes on after ShowMessage has returned and the
// caller's string may be gone.
engine::Routine UI_FeedbackMessages::CoShowMessage(std::string ids, float seconds) {
  if (UI_Tutorials* tutorials = ui_tutorials.get()) tutorials->ShowNuvikMessage(ids, false);
  co_await engine::Wait::Seconds{seconds};
  // Fetched again, since the reference may have emptied during the wait.
  if (UI_Tutorials* tutorials = ui_tutorials.get()) tutorials->HideTutorialMessage();
}

}  // namespace Tolvan::UI
