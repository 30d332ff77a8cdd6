#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "framework/core/CompGetter.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Reflector;
}

namespace Tolvan::UI {

// Follows a press that starts inside its rectangle: past the drag threshold it reports the drag
// every frame, and when the finger lifts it reports the whole swipe, in screen pixels (x to the
// right, y upward). Every detector shares one start position.
class UI_SwipeVectors : public engine::Behaviour {
  ENGINE_TYPE(UI_SwipeVectors, engine::Behaviour)

 public:
  using OnSwipeVectorDelegate = engine::Event<glm::vec2>;
  using OnSwipeDimensionDelegate = engine::Event<float>;

  static void Reflect(engine::Reflector& r);

  static glm::vec2 GetInitialTouchPosition() { return initialTouchPosition; }
  static void ResetInitialTouch();
  bool IsDragging() const { return dragging; }
  float DragThreshold() const { return dragThreshold; }

  // Writes the diagnostic lines of each press, drag and swipe.
  bool showLogs = false;
  // The first touch, else the middle of the screen.
  static glm::vec2 GetTouchPosition();
  glm::vec2 GetLocalTouchPosition();

  void OnPointerDown();
  void OnDrag();
  void OnPointerUp();

  OnSwipeVectorDelegate onSwipeVectorEvent;
  OnSwipeDimensionDelegate onSwipeLengthEvent;
  OnSwipeDimensionDelegate onSwipeHorizontalEvent;
  OnSwipeDimensionDelegate onSwipeVerticalEvent;
  OnSwipeDimensionDelegate onDragLengthEvent;
  OnSwipeDimensionDelegate onDragHorizontalEvent;
  OnSwipeDimensionDelegate onDragVerticalEvent;

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool Inside();
  engine::RectTransform* rect() { return _rect.Get(this); }

  float dragThreshold = 50.0f;
  static inline glm::vec2 initialTouchPosition{0.0f};
  bool pressed = false;
  bool dragging = false;
  CompGetter<engine::RectTransform> _rect;
};

}  // namespace Tolvan::UI
