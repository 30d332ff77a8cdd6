#pragma once
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Localize.h"
#include "ui/framework/FadeUI.h"
#include "ui/framework/UI_Button.h"

namespace Tolvan::Blorins::BlorinsWorld::UI {

// The loading screen inside the scene fader's loading object: a hint and, once a level chosen in
// the menus has loaded, the start button that lets the change go on. The game's time stands still
// from the start of the load to that press.
class SP_UI_Loading : public engine::Behaviour {
  ENGINE_TYPE(SP_UI_Loading, engine::Behaviour)

 public:
  static constexpr const char* ANIM_BOOL_ENABLED = "Enabled";

  static void Reflect(engine::Reflector& r);

  void OnStartSceneLoad(bool waitForUserInput);
  void OnSceneLoaded(bool waitForUserInput);
  void FadeOutToNewScene();
  void SetButtonAnimator(bool enabled);
  void SetLoadingAnimatorActive(bool active);
  void SetHintImageActive(bool active);
  void SetHintPanelActive(bool active);
  void SetHintText(const std::string& term);
  void SetHintImage(engine::Object* sprite);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Subscribe(bool add);

  engine::Ref<Tolvan::UI::UI_Button> startButton;
  engine::Ref<engine::Animator> buttonAnimator;
  engine::Ref<FadeUI> loadingPanel;
  engine::Ref<engine::SceneObject> hintPanel;
  engine::Ref<engine::Image> hintImage;
  engine::Ref<engine::Localize> hintText;
  std::string hintIDS;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::UI
