#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace Tolvan {

// The screen side of the tutorials: the bubble and the highlighted button.
class ITutorialScreen {
 public:
  virtual ~ITutorialScreen() = default;
  virtual void ShowTutorialMessage(const std::string& ids, bool showNextButton) = 0;
  virtual void HideTutorialMessage() = 0;
  virtual void HighlightButton(engine::SceneObject* button) = 0;
  virtual void RevertHighlight() = 0;
  // True while a fade or a menu runs, so the next step waits.
  virtual bool MustWaitToNextStep() = 0;
};

// The tutorial screen of the running scene, installed by the screen itself; with none installed
// the steps run their actions only. Kept per engine.
class TutorialScreen : public engine::EngineModule {
 public:
  // The screen stays owned by its installer, which takes it out (nullptr) before it goes.
  static void Install(ITutorialScreen* screen);
  static ITutorialScreen* Current();

 private:
  ITutorialScreen* screen_ = nullptr;
};

}  // namespace Tolvan
