#pragma once
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Reflector;
}  // namespace engine

namespace Tolvan::UI {

// Shows one of its child panels through their animators' bool "Enabled": all are hidden, and the
// chosen one shown after a pause in real time.
class UI_PanelGroup : public engine::Behaviour {
  ENGINE_TYPE(UI_PanelGroup, engine::Behaviour)

 public:
  static constexpr const char* ANIM_BOOL_ENABLED = "Enabled";

  static void Reflect(engine::Reflector& r);

  // -1 hides every panel.
  void SetActivePanel(int indexToSet);

  int activePanelIndex = 0;
  std::vector<engine::Ref<engine::Animator>> animators;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine CoSwitchPanel(int indexToSet);

  float fadeInDelay = 1.0f;
};

}  // namespace Tolvan::UI
