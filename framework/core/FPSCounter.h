#pragma once
#include <string>

#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Rect.h"
#include "framework/core/Singleton.h"

namespace engine {
class Image;
class Reflector;
class RectTransform;
class Text;
}  // namespace engine

namespace Tolvan {

// A frame-rate reading refreshed every `frequency` seconds of real time: green from 30 fps, red
// above 10, yellow at 10 or below. It is shown in a small window on a screen canvas of its own,
// drawn after the frame's updates; `startRect` is in screen pixels from the top left.
class FPSCounter : public Singleton<FPSCounter> {
  ENGINE_TYPE(FPSCounter, Singleton<FPSCounter>)

  static void Reflect(engine::Reflector& r);

  // The window rectangle: x, y, width, height.
  glm::vec4 startRect{10.0f, 10.0f, 75.0f, 50.0f};
  bool updateColor = true;
  bool allowDrag = true;
  float frequency = 0.5f;
  int nbDecimal = 1;
  bool dontDestroyOnLoad = false;
  bool destroyOnRelease = true;

  float accum = 0.0f;
  int frames = 0;
  glm::vec4 color{1.0f};
  std::string sFPS;

  // The label's look, made from the screen the first time the window is drawn.
  struct LabelStyle {
    int fontSize = 0;
    glm::vec4 textColor{1.0f};
    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
  };
  std::optional<LabelStyle> style;

  // The window's label.
  std::string Label() const { return sFPS + " FPS"; }
  // The colour the window is drawn in.
  glm::vec4 DrawColor() const { return updateColor ? color : glm::vec4(1.0f); }
  // The label's font size for the current screen.
  static int FontSize();
  // The window on the screen, once it has been drawn.
  engine::RectTransform* window() const { return _window.get(); }
  engine::Text* label() const { return _label.get(); }

 protected:
  void ClaimInstance() override;
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  friend class FPSCounterWindow;
  static constexpr int kSortingOrder = 32767;

  engine::Routine Reading();
  void BuildWindow();
  // The window follows a drag on it by the pointer's movement.
  void Drag(glm::vec2 screenDelta);

  engine::Ref<engine::RectTransform> _window;
  engine::Ref<engine::Image> _background;
  engine::Ref<engine::Text> _label;
};

// The window's drag area: all of it, while the counter allows dragging.
class FPSCounterWindow : public engine::Behaviour, public engine::IDragHandler {
  ENGINE_TYPE(FPSCounterWindow, engine::Behaviour)

  engine::Ref<FPSCounter> counter;
  void OnDrag(engine::PointerEventData& eventData) override;
};

}  // namespace Tolvan
