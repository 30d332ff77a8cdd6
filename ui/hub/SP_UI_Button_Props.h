#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "genome/PropDef.h"
#include "ui/framework/UI_Button.h"

namespace engine {
class Reflector;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

class SP_UI_ScreenCustomizeProps;

// A prop of the props list. A locked prop shows a lock; a first tap asks for a second one, which
// spends one of the screen's unlocks on it.
class SP_UI_Button_Props : public Tolvan::UI::UI_Button {
  ENGINE_TYPE(SP_UI_Button_Props, Tolvan::UI::UI_Button)

 public:
  static constexpr const char* ANIM_BOOL_ENABLED = "Enabled";

  static void Reflect(engine::Reflector& r);

  void SetPropDef(PropDef* prop);
  PropDef* GetPropDef() const { return propDef.get(); }
  void SetLockImage();
  void SetButtonOverlay(bool active);
  bool IsAskingToUnlock() const { return clickedOnce; }

  void OnPointerClick() override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  static inline engine::Ref<SP_UI_ScreenCustomizeProps> screenCustomizeProps;
  engine::Ref<engine::SceneObject> lockImage;
  engine::Ref<engine::Animator> buttonOverlayAnimator;
  float showTime = 3.0f;
  float timeAccumulator = 0.0f;
  bool clickedOnce = false;
  engine::Ref<PropDef> propDef;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
