#pragma once
#include <functional>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {
class Reflector;
}  // namespace engine

namespace Tolvan::UI {

class UI_PopupWindowsPanel;

// A pop-up window of a pop-up panel, shown and hidden through its animator bool "Enabled".
class UI_PopupWindow : public engine::Behaviour {
  ENGINE_TYPE(UI_PopupWindow, engine::Behaviour)

 public:
  static constexpr const char* ANIM_BOOL_ENABLED = "Enabled";

  static void Reflect(engine::Reflector& r);

  void SetPopupWindowAnimation(bool active);

 protected:
  void Awake() override;
  void SetCloseButtonAction(std::function<void()> action);

  engine::Ref<engine::Animator> animator;
  engine::Ref<UI_PopupWindowsPanel> popupWindowsPanel;

 private:
  engine::Ref<engine::Button> closeButton;
  bool closeAllActivePanels = false;
};

}  // namespace Tolvan::UI
