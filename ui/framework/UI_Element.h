#pragma once
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "ui/framework/UI_ElementColors.h"

namespace engine {
class Object;
class Reflector;
}  // namespace engine

namespace Tolvan::UI {

// A UI element of up to three graphics (background, content, outline) and shadows, coloured from
// its own working scheme, which is never shared with another element.
class UI_Element : public engine::Behaviour {
  ENGINE_TYPE(UI_Element, engine::Behaviour)

 public:
  static void Reflect(engine::Reflector& r);

  // The colour's alpha is ignored: the base colour keeps the alpha it had.
  void SetBackgroundColor(glm::vec4 color, bool lerp);
  void SetContentColor(glm::vec4 color, bool lerp);
  void SetContentText(const std::string& text);
  void SetContentIcon(engine::Object* sprite);
  void SetOutlineActive(bool active);
  float GetBackgroundFill() const;
  void SetBackgroundFill(float v);
  void SetContentFill(float v);
  void SetOutlineFill(float v);

  const UI_ElementColors* workingScheme() const { return colorSchemeToUse.get(); }

 protected:
  void Awake() override;
  virtual void FindReferences();
  virtual std::shared_ptr<UI_ElementColors> CopyColorScheme(const UI_ElementColors& scheme);
  virtual std::shared_ptr<UI_ElementColors> GenerateColorScheme();
  virtual void RefreshColors();

  // The present colour of a graphic, transparent black when it is missing.
  static glm::vec4 ColorOf(const engine::Ref<engine::Graphic>& graphic);
  static void SetColor(const engine::Ref<engine::Graphic>& graphic, glm::vec4 color);
  static glm::vec4 Opaque(glm::vec4 color, float alpha) { return {color.r, color.g, color.b, alpha}; }

  engine::Ref<UI_ElementColors> colorScheme;
  std::shared_ptr<UI_ElementColors> colorSchemeToUse;
  engine::Ref<engine::Graphic> background;
  engine::Ref<engine::Graphic> content;
  engine::Ref<engine::Graphic> outline;
  std::vector<engine::Ref<engine::Shadow>> shadows;
};

}  // namespace Tolvan::UI
