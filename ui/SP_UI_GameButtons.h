#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/framework/UI_Button.h"

namespace engine {
class Reflector;
class SceneObject;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// The in-level buttons: pause and resume, fast-forward and the menu.
class SP_UI_GameButtons : public engine::Behaviour {
  ENGINE_TYPE(SP_UI_GameButtons, engine::Behaviour)

 public:
  static void Reflect(engine::Reflector& r);

  static constexpr const char* ANIM_BOOL_ENABLED = "Enabled";

  void OnLevelLoaded();
  void OnLevelStarted();
  void OnLevelPreparedToEnd();
  void SetAnimationActive(bool b);
  void TogglePause(bool paused);
  // Ignored while paused; the intro and playing substates speed up.
  void FastForward(bool status);
  void GoToMenu();

  engine::Ref<engine::Animator> panelAnimator;
  engine::Ref<engine::SceneObject> buttonsPanel;
  engine::Ref<engine::SceneObject> pausePanel;
  engine::Ref<engine::SceneObject> pausePanelDebug;
  engine::Ref<Tolvan::UI::UI_Button> restartButton;
  engine::Ref<Tolvan::UI::UI_Button> restartButtonDebug;
  bool bPaused = false;

 protected:
  // The debug pieces never act.
  void Awake() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
