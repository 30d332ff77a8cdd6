/*
 * Feeds the props list, keeps the count of unlocks left and shows a message when there are none.
 * OnEnable builds the choice of props from the player's progress and gives it to the scroll view.
 * OnPropUnlocked lowers the count and OnNoUnlocksAvailable shows the timed message; neither looks
 * at the count first, so the caller has to decide which one applies.
 */
#include "ui/hub/SP_UI_ScreenCustomizeProps.h"

#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "progress/GameProgressionSinglePlayer.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

void SP_UI_ScreenCustomizeProps::Reflect(engine::Reflector& r) {
  SP_UI_ScreenCustomizeBase::Reflect(r);
  r.Field("scrollViewCustomize", &SP_UI_ScreenCustomizeProps::scrollViewCustomize);
  r.Field("propTypeButtonGroup", &SP_UI_ScreenCustomizeProps::propTypeButtonGroup);
  r.Field("showAllProps", &SP_UI_ScreenCustomizeProps::showAllProps);
  r.Field("messagesPanel", &SP_UI_ScreenCustomizeProps::messagesPanel);
  r.Field("noUnlocksIDS", &SP_UI_ScreenCustomizeProps::noUnlocksIDS);
  r.Field("noUnlocksShowTime", &SP_UI_ScreenCustomizeProps::noUnlocksShowTime);
  r.Field("unlocksCounter", &SP_UI_ScreenCustomizeProps::unlocksCounter);
  r.Field("unlocksRemaining", &SP_UI_ScreenCustomizeProps::unlocksRemaining);
}

void SP_UI_ScreenCustomizeProps::Awake() {
  engine::Behaviour::Awake();
  if (!unlocksCounter) return;
  engine::Transform* counter = unlocksCounter->transform();
  if (counter->childCount() > 0) unlocksTextChild = counter->GetChild(0)->GetComponent<engine::Text>();
  unlocksTextAnimator = unlocksCounter->GetComponent<engine::Animator>();
  // Comes after the child lookup, or the child text would keep its scene text until the first
  // unlock.
  UpdateUnlocksText();
  // Hides the counter together with its parent when the list holds only props already unlocked.
  if (!showAllProps)
    if (engine::Transform* parent = counter->parent()) parent->sceneObject()->SetActive(false);
}

// The list is filled for the creature handed over by the creature screen.
void SP_UI_ScreenCustomizeProps::OnEnable() {
  engine::Behaviour::OnEnable();
  if (scrollViewCustomize) scrollViewCustomize->Fill(GetUnlockedPropsList());
}

void SP_UI_ScreenCustomizeProps::OnDisable() {
  engine::Behaviour::OnDisable();
  // Returns to tab 0, so the next visit does not start on the tab last used.
  if (propTypeButtonGroup) propTypeButtonGroup->SetActiveButtonAndContent(0, true);
}

// To be called once for each unlock spent: from 5 the count goes to 4, and the texts show 4 before
// the animation starts.
void SP_UI_ScreenCustomizeProps::OnPropUnlocked() {
  --unlocksRemaining;
  UpdateUnlocksText();
  if (unlocksTextAnimator && unlocksTextAnimator->controller()) unlocksTextAnimator->SetTrigger(ANIM_TRIGGER_TRIGGER);
}

void SP_UI_ScreenCustomizeProps::UpdateUnlocksText() {
  const std::string text = std::to_string(unlocksRemaining);
  if (unlocksCounter) unlocksCounter->SetText(text);
  if (unlocksTextChild) unlocksTextChild->SetText(text);
}

void SP_UI_ScreenCustomizeProps::OnNoUnlocksAvailable() {
  // Ends a message routine still waiting. With a show time of 5 seconds, a second call after 4
  // would otherwise have its message hidden by the first routine 1 second later.
  StopAllRoutines();
  StartRoutine(CoShowNoUnlocks());
}

engine::Routine SP_UI_ScreenCustomizeProps::CoShowNoUnlocks() {
  if (messagesPanel) messagesPanel->ShowIDSMessage(noUnlocksIDS, Tolvan::UI::MessageOrientation::InnerLeft, nullptr);
  co_await engine::Wait::Seconds{noUnlocksShowTime};
  if (messagesPanel) messagesPanel->HideActiveMessage();
}

// The pointers are borrowed from the progression's own references. Without a progression the list
// is empty.
std::vector<PropDef*> SP_UI_ScreenCustomizeProps::GetUnlockedPropsList() const {
  std::vector<PropDef*> props;
  const GameProgressionSinglePlayer* progression = GameProgressionSinglePlayer::Get();
  if (!progression) return props;
  if (showAllProps) {
    if (progression->propsDictionary)
      for (const auto& prop : progression->propsDictionary->propsDefs)
        if (prop) props.push_back(prop.get());
    return props;
  }
  // The cast drops entries that are not props, and null ones as well, since casting null gives
  // null.
  for (const auto& asset : progression->unlockedProps)
    if (auto* prop = dynamic_cast<PropDef*>(asset.get())) props.push_back(prop);
  return props;
}

// Tabs other than 0 and 1 give Face, an index out of range included.
PropType SP_UI_ScreenCustomizeProps::GetPropTypeInButtonGroup(int tab) {
  if (tab == 0) return PropType::Body;
  if (tab == 1) return PropType::Head;
  return PropType::Face;
}

ENGINE_REGISTER(SP_UI_ScreenCustomizeProps)

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
