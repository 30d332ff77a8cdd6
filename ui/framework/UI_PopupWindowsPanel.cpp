/*
 * Opens and closes the pop-up windows found below it, together with a shared background. A button
 * click leads to OpenPopupWindow, which shows the window directly or, when another is open, after
 * a pause through CoSwitchTo. Closing starts the background's fade-out, and its event leads to
 * FinishClosing, where the objects are switched off. Enabled panels enter themselves in a static
 * list, which lets CloseAllPopupPanels reach them from anywhere.
 */
#include "ui/framework/UI_PopupWindowsPanel.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "engine/ui/Selectable.h"
#include "ui/framework/FadeUI.h"
#include "ui/framework/UI_PopupWindow.h"

namespace Tolvan::UI {

std::vector<engine::Ref<UI_PopupWindowsPanel>> UI_PopupWindowsPanel::allPopupPanels;

void UI_PopupWindowsPanel::ButtonAndPopup::Reflect(engine::Reflector& r) {
  r.Field("destination", &ButtonAndPopup::destination);
  r.Field("button", &ButtonAndPopup::button);
}

void UI_PopupWindowsPanel::Reflect(engine::Reflector& r) {
  r.Field("backgroundIndex", &UI_PopupWindowsPanel::backgroundIndex);
  r.Field("buttonsAndPopups", &UI_PopupWindowsPanel::buttonsAndPopups);
}

void UI_PopupWindowsPanel::Awake() {
  engine::Behaviour::Awake();
  // An index outside the children, such as -1, gives a panel without a background.
  if (backgroundIndex >= 0 && backgroundIndex < transform()->childCount())
    backgroundFadeUI = transform()->GetChild(backgroundIndex)->sceneObject()->GetComponent<FadeUI>();
  allPopupWindows.clear();
  for (UI_PopupWindow* popup : GetComponentsInChildren<UI_PopupWindow>(true)) allPopupWindows.emplace_back(popup);
  for (auto& record : buttonsAndPopups) {
    if (!record.button) continue;
    // The destination is copied into the action here, so changing the record later does not alter
    // what the button opens.
    record.button->onClick.Add(static_cast<const engine::Object*>(this), [this, destination = record.destination] {
      OpenPopupWindow(destination.get());
    });
  }
  if (backgroundFadeUI) backgroundFadeUI->sceneObject()->SetActive(false);
  for (auto& popup : allPopupWindows)
    if (popup) popup->sceneObject()->SetActive(false);
}

void UI_PopupWindowsPanel::OnEnable() {
  engine::Behaviour::OnEnable();
  allPopupPanels.emplace_back(this);
}

void UI_PopupWindowsPanel::OnDisable() {
  engine::Behaviour::OnDisable();
  // Being disabled, the panel finishes without waiting for the fade. This also clears activePopup,
  // so the call below passes over this panel and closes the others.
  FinishClosing();
  CloseAllPopupPanels();
  auto it = std::find_if(allPopupPanels.begin(), allPopupPanels.end(), [this](const auto& p) { return p.get() == this; });
  if (it != allPopupPanels.end()) allPopupPanels.erase(it);
}

void UI_PopupWindowsPanel::OpenPopupWindow(UI_PopupWindow* popup) {
  // Only windows collected in Awake are accepted; null or a window from elsewhere is ignored.
  auto known = std::find_if(allPopupWindows.begin(), allPopupWindows.end(), [popup](const auto& p) { return p.get() == popup; });
  if (!popup || known == allPopupWindows.end()) return;
  if (activePopup) {
    activePopup->SetPopupWindowAnimation(false);
    // activePopup stays the old window until the pause of 0.5 seconds is over and EnablePopup
    // replaces it.
    StartRoutine(CoSwitchTo(engine::Ref<UI_PopupWindow>(popup)));
    return;
  }
  if (backgroundFadeUI) {
    // Awake and FinishClosing leave the background object off, so it is switched on before its
    // fader is used.
    backgroundFadeUI->sceneObject()->SetActive(true);
    backgroundFadeUI->Show(false);
    backgroundFadeUI->FadeIn(0.0f);
  }
  EnablePopup(popup);
}

engine::Routine UI_PopupWindowsPanel::CoSwitchTo(engine::Ref<UI_PopupWindow> popup) {
  co_await engine::Wait::Seconds{DELAY_SWITCHSCREEEN};
  if (popup) EnablePopup(popup.get());
}

void UI_PopupWindowsPanel::EnablePopup(UI_PopupWindow* popup) {
  popup->sceneObject()->SetActive(true);
  popup->SetPopupWindowAnimation(true);
  activePopup = popup;
}

void UI_PopupWindowsPanel::ClosePopupPanel() {
  if (backgroundFadeUI) {
    backgroundFadeUI->FadeOut(0.0f);
    // Closing twice during one fade must not leave two subscriptions, hence the removal first.
    backgroundFadeUI->onFadeOut.Remove(this, &UI_PopupWindowsPanel::OnBackgroundFadedOut);
    backgroundFadeUI->onFadeOut.Add(this, &UI_PopupWindowsPanel::OnBackgroundFadedOut);
  }
  // Only the animation is told to hide here. The object stays active and remains activePopup so
  // that the hiding can be seen while the background fades.
  if (activePopup) activePopup->SetPopupWindowAnimation(false);
}

void UI_PopupWindowsPanel::CloseAllPopupPanels() {
  // The loop walks a copy, so panels may enter or leave the static list during a close without
  // upsetting the iteration.
  const auto panels = allPopupPanels;
  for (const auto& panel : panels)
    if (panel && panel->isActiveAndEnabled() && panel->activePopup) panel->ClosePopupPanel();
}

// Goes by the objects' own active flags and not by activePopup, so a window still animating out
// counts as active.
bool UI_PopupWindowsPanel::IsAnyPopupActive() const {
  return std::any_of(allPopupWindows.begin(), allPopupWindows.end(),
                     [](const auto& p) { return p && p->sceneObject()->activeSelf(); });
}

void UI_PopupWindowsPanel::OnBackgroundFadedOut(FadeUI* fader) {
  if (fader != backgroundFadeUI.get()) return;
  FinishClosing();
}

// Reached from the fade event and from OnDisable. A second call finds no active pop-up and just
// leaves the background off.
void UI_PopupWindowsPanel::FinishClosing() {
  if (backgroundFadeUI) {
    backgroundFadeUI->onFadeOut.Remove(this, &UI_PopupWindowsPanel::OnBackgroundFadedOut);
    backgroundFadeUI->sceneObject()->SetActive(false);
  }
  if (activePopup) {
    activePopup->sceneObject()->SetActive(false);
    activePopup = nullptr;
  }
}

ENGINE_REGISTER(UI_PopupWindowsPanel)

}  // namespace Tolvan::UI
