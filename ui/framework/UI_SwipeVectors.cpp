/*
 * Polls the input every frame and turns one press into drag and swipe events. Update is the state
 * machine: it starts a press through OnPointerDown, calls OnDrag while the finger is beyond the
 * threshold, and finishes through OnPointerUp. Distances are measured from the static start
 * position that OnPointerDown stores and OnPointerUp puts back to the screen centre.
 */
#include "ui/framework/UI_SwipeVectors.h"

#include <cmath>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/data/Reflector.h"
#include "engine/input/Input.h"
#include "engine/math/VectorMath.h"
#include "level/FinishingGameSubstate.h"

namespace Tolvan::UI {

void UI_SwipeVectors::Reflect(engine::Reflector& r) {
  r.Field("dragThreshold", &UI_SwipeVectors::dragThreshold);
  r.Field("showLogs", &UI_SwipeVectors::showLogs);
}

void UI_SwipeVectors::Awake() {
  engine::Behaviour::Awake();
  ResetInitialTouch();
  if (showLogs) engine::Debug::Log("Initial Touch Reset!");
}

void UI_SwipeVectors::ResetInitialTouch() {
  initialTouchPosition = {float(engine::Screen::width() / 2), float(engine::Screen::height() / 2)};
}

glm::vec2 UI_SwipeVectors::GetTouchPosition() {
  if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).position;
  return {float(engine::Screen::width() / 2), float(engine::Screen::height() / 2)};
}

glm::vec2 UI_SwipeVectors::GetLocalTouchPosition() {
  glm::vec2 local{0.0f};
  if (engine::RectTransform* r = rect())
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*r, GetTouchPosition(), nullptr, local);
  return local;
}

bool UI_SwipeVectors::Inside() {
  engine::RectTransform* r = rect();
  return r && r->rect().Contains(GetLocalTouchPosition());
}

void UI_SwipeVectors::Update() {
  engine::Behaviour::Update();
  const bool touching = engine::Input::touchCount() > 0;
  if (!pressed) {
    if ((touching || engine::Input::GetMouseButtonDown(0)) && Inside()) OnPointerDown();
    return;
  }
  if (touching && !engine::Input::GetMouseButtonUp(0)) {
    const glm::vec2 d = GetTouchPosition() - initialTouchPosition;
    // The comparison is strict: with a threshold of 50, a move of (30, 40) is exactly 50 and no
    // drag yet. Beyond the threshold the finger may leave the rectangle; within it, leaving ends
    // the press. Coming back under the threshold stops the drag events but leaves dragging true
    // until the press ends.
    if (std::sqrt(d.x * d.x + d.y * d.y) > dragThreshold)
      OnDrag();
    else if (!Inside())
      OnPointerUp();
    return;
  }
  OnPointerUp();
}

void UI_SwipeVectors::OnPointerDown() {
  pressed = true;
  dragging = false;
  initialTouchPosition = GetTouchPosition();
  if (showLogs) engine::Debug::Log("Swipe Vectors: Pointer Down: " + engine::ToString(initialTouchPosition));
}

void UI_SwipeVectors::OnDrag() {
  dragging = true;
  const glm::vec2 d = GetTouchPosition() - initialTouchPosition;
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  onDragLengthEvent.Raise(length);
  onDragHorizontalEvent.Raise(d.x);
  onDragVerticalEvent.Raise(d.y);
  if (showLogs) engine::Debug::Log("Dragging: " + Blorins::BlorinsWorld::FinishingGameSubstate::FloatText(length));
}

void UI_SwipeVectors::OnPointerUp() {
  // Both flags are cleared before the events go out, so a listener that asks IsDragging during a
  // swipe event already gets false.
  pressed = false;
  dragging = false;
  const glm::vec2 pointer = GetTouchPosition();
  const glm::vec2 d = pointer - initialTouchPosition;
  if (showLogs) engine::Debug::Log("Swipe Vectors: Pointer Up: " + engine::ToString(pointer) + " | Distance Vector: " + engine::ToString(d));
  onSwipeLengthEvent.Raise(std::sqrt(d.x * d.x + d.y * d.y));
  onSwipeHorizontalEvent.Raise(d.x);
  onSwipeVerticalEvent.Raise(d.y);
  // Reset last, so that listeners can still read the start position during the events.
  ResetInitialTouch();
}

ENGINE_REGISTER(UI_SwipeVectors)

}  // namespace Tolvan::UI
