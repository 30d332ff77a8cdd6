#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/framework/UI_Button.h"

namespace engine {
class Reflector;
class RectTransform;
}  // namespace engine

namespace Tolvan::UI {

// Lays out the framework buttons on its switched-on direct children once at start: a row or a
// column `distance` apart, centred or touching the start or end edge.
class UI_ButtonPositioner : public engine::Behaviour {
  ENGINE_TYPE(UI_ButtonPositioner, engine::Behaviour)

 public:
  enum class Orientation { Horizontal = 0, Vertical = 1 };
  enum class Position { Center = 0, Start = 1, End = 2 };

  static void Reflect(engine::Reflector& r);

 protected:
  void Start() override;

 private:
  Orientation orientation = Orientation::Horizontal;
  Position position = Position::Center;
  float distance = 100.0f;
  std::vector<engine::Ref<UI_Button>> uiButtons;
};

}  // namespace Tolvan::UI
