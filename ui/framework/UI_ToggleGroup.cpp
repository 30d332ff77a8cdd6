/*
 * Keeps a list of tab buttons and passes one selected index to buttons, pages and listeners. Awake
 * collects the buttons, OnEnable applies the stored index without fade or sound, and a click takes
 * the same path through SetActiveButtonAndContent with both.
 */
#include "ui/framework/UI_ToggleGroup.h"

#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "ui/framework/UI_Button.h"
#include "ui/framework/UI_ToggleGroupContent.h"

namespace Tolvan::UI {

void UI_ToggleGroup::Reflect(engine::Reflector& r) {
  r.Field("activeButtonIndex", &UI_ToggleGroup::activeButtonIndex);
  r.Field("contentGroups", &UI_ToggleGroup::contentGroups);
}

void UI_ToggleGroup::Awake() {
  engine::Behaviour::Awake();
  RefreshButtons();
}

void UI_ToggleGroup::OnEnable() {
  engine::Behaviour::OnEnable();
  SetActiveButtonAndContent(activeButtonIndex, false);
}

void UI_ToggleGroup::RefreshButtons() {
  // Unsubscribes from the old list before clearing it, so a button found again is not registered
  // twice.
  for (auto& b : uiButtons)
    if (b) b->onClickEvent.Remove(this, &UI_ToggleGroup::OnButtonClicked);
  uiButtons.clear();
  for (int i = 0; i < transform()->childCount(); ++i) {
    UI_Button* button = transform()->GetChild(i)->sceneObject()->GetComponentInChildren<UI_Button>(true);
    if (!button) continue;
    uiButtons.emplace_back(button);
    button->SetButtonType(UI_Button::ButtonType::Toggle);
    button->onClickEvent.Add(this, &UI_ToggleGroup::OnButtonClicked);
  }
}

void UI_ToggleGroup::SetActiveButtonAndContent(int index, bool fade) {
  activeButtonIndex = index;
  // Every button is released first, so the earlier selection needs no tracking. An index outside
  // the list presses none, yet the pages still get it and the event is still raised.
  for (auto& b : uiButtons) {
    if (!b) continue;
    b->SetReleased();
    b->StopButtonSound();
  }
  if (index >= 0 && index < int(uiButtons.size()) && uiButtons[index]) {
    uiButtons[index]->SetPressed();
    if (fade) uiButtons[index]->PlayButtonSound();
  }
  for (auto& content : contentGroups) {
    if (!content) continue;
    if (fade)
      content->SwitchToGroup(index);
    else
      content->SetToGroup(index);
  }
  onButtonGroupPressEvent.Raise(index);
}

// The button may sit deeper inside its tab, so the walk climbs to the ancestor directly under this
// group; a button from elsewhere changes nothing.
void UI_ToggleGroup::OnButtonClicked(UI_Button* button) {
  // The buttons are the group's direct children, so a button's place is its child's index.
  for (engine::Transform* t = button->transform(); t; t = t->parent()) {
    if (t->parent() != transform()) continue;
    SetActiveButtonAndContent(t->GetSiblingIndex(), true);
    return;
  }
}

ENGINE_REGISTER(UI_ToggleGroup)

}  // namespace Tolvan::UI
