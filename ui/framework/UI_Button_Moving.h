#pragma once
#include <vector>

#include "engine/ui/RectTransform.h"
#include "ui/framework/UI_Button.h"

namespace Tolvan::UI {

// A button whose parts sit `moveDistance` up while released and move down while held or pressed.
class UI_Button_Moving : public UI_Button {
  ENGINE_TYPE(UI_Button_Moving, UI_Button)

 public:
  static void Reflect(engine::Reflector& r);

  float moveDistance = 0.0f;
  std::vector<engine::Ref<engine::RectTransform>> objectsToMove;

 protected:
  void OnEnable() override;
  void Update() override;
};

}  // namespace Tolvan::UI
