/*
 * Declares the component that pairs buttons with action lists.
 */
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/ActionList.h"
#include "engine/ui/Selectable.h"

namespace Tolvan::UI {

// Toolkit buttons that run their record's actions when clicked.
class UI_ButtonFunctions : public engine::Behaviour {
  ENGINE_TYPE(UI_ButtonFunctions, engine::Behaviour)

 public:
  struct ButtonAndFunction {
    engine::Ref<engine::Button> button;
    engine::ActionList onClick;
    static void Reflect(engine::Reflector& r);
  };

  static void Reflect(engine::Reflector& r);

  // Read at Awake for the wiring and again at each click: a record added later gets no listener,
  // but a changed onClick list counts from the next click.
  std::vector<ButtonAndFunction> buttonsAndFunctions;

 protected:
  void Awake() override;
};

}  // namespace Tolvan::UI
