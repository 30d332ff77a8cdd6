#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/framework/FadeUI.h"

namespace engine {
class Reflector;
}

namespace Tolvan::UI {

// A menu group: its children are its background canvases (sibling index 0 up to
// `backgroundCanvasIndex`) and then its screens.
class UI_GroupBase : public engine::Behaviour {
  ENGINE_TYPE(UI_GroupBase, engine::Behaviour)

 public:
  static void Reflect(engine::Reflector& r);

  // The first call only collects the backgrounds' faders; later calls fade them in.
  void GroupFadeIn();
  void GroupFadeOut();
  int GetBackgroundCanvasIndex() const { return backgroundCanvasIndex; }

 protected:
  // A group comes back showing only what the menu switches on again.
  void OnDisable() override;

 private:
  int backgroundCanvasIndex = -1;
  std::vector<engine::Ref<FadeUI>> groupFaders;
  bool fadersCollected = false;
};

}  // namespace Tolvan::UI
