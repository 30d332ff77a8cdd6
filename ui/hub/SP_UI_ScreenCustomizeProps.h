#pragma once
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "genome/PropDef.h"
#include "ui/UI_Messages.h"
#include "ui/framework/UI_ToggleGroup.h"
#include "ui/hub/SP_UI_ScreenCustomizeBase.h"
#include "ui/hub/SP_UI_ScrollViewCustomizeProps.h"

namespace engine {
class Reflector;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// The props screen: three tabs of prop slots over the props list, and the budget of unlocks this
// visit of the hub may spend.
class SP_UI_ScreenCustomizeProps : public SP_UI_ScreenCustomizeBase {
  ENGINE_TYPE(SP_UI_ScreenCustomizeProps, SP_UI_ScreenCustomizeBase)

 public:
  static constexpr const char* ANIM_TRIGGER_TRIGGER = "Trigger";

  static void Reflect(engine::Reflector& r);

  void OnPropUnlocked();
  void OnNoUnlocksAvailable();
  void UpdateUnlocksText();
  std::vector<PropDef*> GetUnlockedPropsList() const;
  static PropType GetPropTypeInButtonGroup(int tab);

  int unlocksRemaining = 5;

 protected:
  // In place of the base screen's steps, which do not run for this screen.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine CoShowNoUnlocks();

  engine::Ref<SP_UI_ScrollViewCustomizeProps> scrollViewCustomize;
  engine::Ref<Tolvan::UI::UI_ToggleGroup> propTypeButtonGroup;
  bool showAllProps = false;
  engine::Ref<Tolvan::UI::UI_Messages> messagesPanel;
  std::string noUnlocksIDS;
  float noUnlocksShowTime = 5.0f;
  engine::Ref<engine::Text> unlocksCounter;
  engine::Ref<engine::Text> unlocksTextChild;
  engine::Ref<engine::Animator> unlocksTextAnimator;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
