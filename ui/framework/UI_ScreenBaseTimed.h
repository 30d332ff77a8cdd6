#pragma once
#include "ui/framework/UI_ScreenBase.h"

namespace Tolvan::UI {

// A screen that asks the menu controller to switch to its destination once it has been shown
// `screenTime` seconds of game time; 0 or less never switches.
class UI_ScreenBaseTimed : public UI_ScreenBase {
  ENGINE_TYPE(UI_ScreenBaseTimed, UI_ScreenBase)

 public:
  static void Reflect(engine::Reflector& r);

 protected:
  void Update() override;

 private:
  float screenTime = 5.0f;
  float timeAccumulator = 0.0f;
  engine::Ref<UI_ScreenBase> destinationScreen;
};

}  // namespace Tolvan::UI
