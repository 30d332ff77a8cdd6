#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/framework/FadeUI.h"

namespace engine {
class Reflector;
}

namespace Tolvan::UI {

// The pages of a toggle group: one child shown at a time, cross-faded through the pages' faders.
class UI_ToggleGroupContent : public engine::Behaviour {
  ENGINE_TYPE(UI_ToggleGroupContent, engine::Behaviour)

 public:
  static void Reflect(engine::Reflector& r);

  void SwitchToGroup(int index);
  // At once: only page `index` on, its fader shown and the others hidden.
  void SetToGroup(int index);
  int GetCurrentIndex() const { return currentIndex; }

 protected:
  void Awake() override;

 private:
  FadeUI* FaderOf(int index) const;
  void SwitchObjects(int index);
  void InstantSwitch(int index);
  void Subscribe(FadeUI* fader);
  void OnPageFadeFinished(FadeUI* fader);

  bool fade = true;
  std::vector<engine::Ref<FadeUI>> fadeUIlist;
  std::vector<engine::Ref<engine::SceneObject>> sceneObjectsList;
  int currentIndex = -1;
};

}  // namespace Tolvan::UI
