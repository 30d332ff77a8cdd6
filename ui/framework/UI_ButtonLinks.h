#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "ui/framework/UI_ScreenBase.h"

namespace engine {
class Reflector;
}  // namespace engine

namespace Tolvan::UI {

// Toolkit buttons that switch the menu to a screen when clicked.
class UI_ButtonLinks : public engine::Behaviour {
  ENGINE_TYPE(UI_ButtonLinks, engine::Behaviour)

 public:
  struct ButtonAndLink {
    engine::Ref<UI_ScreenBase> destination;
    engine::Ref<engine::Button> button;
    static void Reflect(engine::Reflector& r);
  };

  static void Reflect(engine::Reflector& r);

  std::vector<ButtonAndLink> buttonsAndLinks;

 protected:
  void Awake() override;
};

}  // namespace Tolvan::UI
