#pragma once
#include <glm/vec4.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/data/Asset.h"

namespace engine {
class Reflector;
}

namespace Tolvan::UI {

// A UI element's colour scheme: {"kind": "UI_ElementColors", "baseColors": {...}, "shadowColor": [r, g, b, a]}.
// Unset colours are transparent black.
class UI_ElementColors : public engine::Asset {
  ENGINE_TYPE(UI_ElementColors, engine::Asset)

 public:
  struct UIElementColors {
    glm::vec4 backgroundColor{0.0f};
    glm::vec4 contentColor{0.0f};
    glm::vec4 outlineColor{0.0f};
    static void Reflect(engine::Reflector& r);
  };

  static void Reflect(engine::Reflector& r);

  UIElementColors baseColors;
  glm::vec4 shadowColor{0.0f};
};

// A button's scheme: the element's colours plus those of its pressing, pressed and disabled states
// and of its effect image: {"kind": "UI_ButtonColors", ...}.
class UI_ButtonColors : public UI_ElementColors {
  ENGINE_TYPE(UI_ButtonColors, UI_ElementColors)

 public:
  static void Reflect(engine::Reflector& r);

  UIElementColors buttonPressingColors;
  UIElementColors buttonPressedColors;
  UIElementColors buttonDisabledColors;
  glm::vec4 effectColor{0.0f};
};

}  // namespace Tolvan::UI
