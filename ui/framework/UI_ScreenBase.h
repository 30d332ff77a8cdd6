#pragma once
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/framework/FadeUI.h"
#include "ui/framework/UI_GroupBase.h"
#include "ui/framework/UI_PopupWindowsPanel.h"

namespace engine {
class Reflector;
}  // namespace engine

namespace Tolvan::UI {

// A menu screen: it fades through its FadeUI and tells its animators whether it is shown. A delay
// of 0 fades at once, a positive one waits that long in game time, a negative one does not fade.
class UI_ScreenBase : public engine::Behaviour {
  ENGINE_TYPE(UI_ScreenBase, engine::Behaviour)

 public:
  static constexpr const char* ANIM_BOOL_ENABLED = "Enabled";

  static void Reflect(engine::Reflector& r);

  void FadeIn();
  void FadeOut();
  UI_GroupBase* GetScreenGroup();
  virtual bool IsFading() const;
  bool IsAnyPopupEnabled() const;

  engine::Ref<FadeUI> fadeUI;
  float fadeInDelay = 0.0f;
  float fadeOutDelay = 0.0f;
  std::vector<engine::Ref<engine::Animator>> animators;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine CoDelayed(float delay, bool fadeIn);
  void FadeInStep();
  void FadeOutStep();
  void SetAnimators(bool enabled);

  std::vector<engine::Ref<UI_PopupWindowsPanel>> popupPanels;
  engine::Ref<UI_GroupBase> screenGroup;
};

}  // namespace Tolvan::UI
