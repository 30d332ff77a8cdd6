/*
 * Connects a pop-up's close button on waking and passes the shown state on to its animator. The
 * button closes either the window's own panel or all open ones, while activating the window and
 * switching it off again is the panel's work.
 */
#include "ui/framework/UI_PopupWindow.h"

#include "engine/animation/Animator.h"
#include "engine/data/Reflector.h"
#include "engine/ui/Selectable.h"
#include "ui/framework/UI_PopupWindowsPanel.h"

namespace Tolvan::UI {

void UI_PopupWindow::Reflect(engine::Reflector& r) {
  r.Field("animator", &UI_PopupWindow::animator);
  r.Field("closeButton", &UI_PopupWindow::closeButton);
  r.Field("closeAllActivePanels", &UI_PopupWindow::closeAllActivePanels);
  r.Field("popupWindowsPanel", &UI_PopupWindow::popupWindowsPanel);
}

void UI_PopupWindow::Awake() {
  engine::Behaviour::Awake();
  if (!popupWindowsPanel) popupWindowsPanel = GetComponentInParent<UI_PopupWindowsPanel>(true);
  // Without a panel the button gets no action, even when it is set to close all panels.
  if (!popupWindowsPanel || !closeButton) return;
  if (closeAllActivePanels) {
    SetCloseButtonAction([] { UI_PopupWindowsPanel::CloseAllPopupPanels(); });
  } else {
    // The action keeps a reference and tests it on each click, since the panel may be gone by
    // then.
    SetCloseButtonAction([panel = popupWindowsPanel] {
      if (panel) panel->ClosePopupPanel();
    });
  }
}

void UI_PopupWindow::SetPopupWindowAnimation(bool active) {
  if (animator) animator->SetBool(ANIM_BOOL_ENABLED, active);
}

void UI_PopupWindow::SetCloseButtonAction(std::function<void()> action) {
  if (closeButton) closeButton->onClick.Add(static_cast<const engine::Object*>(this), std::move(action));
}

ENGINE_REGISTER(UI_PopupWindow)

}  // namespace Tolvan::UI
