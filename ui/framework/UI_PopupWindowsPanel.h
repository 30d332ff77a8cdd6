#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "ui/framework/FadeUI.h"
#include "ui/framework/UI_PopupWindow.h"

namespace engine {
class Reflector;
}  // namespace engine

namespace Tolvan::UI {

// Shows one of its pop-up windows at a time over a fading background; a pop-up replaced by another
// is hidden first and the new one shown after a pause.
class UI_PopupWindowsPanel : public engine::Behaviour {
  ENGINE_TYPE(UI_PopupWindowsPanel, engine::Behaviour)

 public:
  struct ButtonAndPopup {
    engine::Ref<UI_PopupWindow> destination;
    engine::Ref<engine::Button> button;
    static void Reflect(engine::Reflector& r);
  };

  static constexpr float DELAY_SWITCHSCREEEN = 0.5f;
  // Every enabled panel, in the order they were enabled.
  static std::vector<engine::Ref<UI_PopupWindowsPanel>> allPopupPanels;

  static void Reflect(engine::Reflector& r);

  void OpenPopupWindow(UI_PopupWindow* popup);
  void ClosePopupPanel();
  static void CloseAllPopupPanels();
  bool IsAnyPopupActive() const;
  UI_PopupWindow* activePopupWindow() const { return activePopup.get(); }

  int backgroundIndex = 0;
  std::vector<ButtonAndPopup> buttonsAndPopups;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void EnablePopup(UI_PopupWindow* popup);
  engine::Routine CoSwitchTo(engine::Ref<UI_PopupWindow> popup);
  void OnBackgroundFadedOut(FadeUI* fader);
  void FinishClosing();

  engine::Ref<FadeUI> backgroundFadeUI;
  engine::Ref<UI_PopupWindow> activePopup;
  std::vector<engine::Ref<UI_PopupWindow>> allPopupWindows;
};

}  // namespace Tolvan::UI
