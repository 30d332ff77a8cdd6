/*
 * Turns drags, swipes and flap taps into an open flag and a pivot on the panel's rectangle. While
 * the finger moves, OnDrag sets the pivot directly; at release, OnButtonUp may flip the flag.
 * Flipping it moves nothing by itself: when no drag runs, Update eases the pivot toward the rest
 * value of the current flag. Awake has to come first, since it measures the width and scales the
 * distance the handlers use.
 */
#include "ui/framework/UI_SidePanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/ui/Canvas.h"

namespace Tolvan::UI {

void UI_SidePanel::Reflect(engine::Reflector& r) {
  r.Field("panelSide", &UI_SidePanel::panelSide);
  r.Field("touchArea", &UI_SidePanel::touchArea);
  r.Field("flapButtonArea", &UI_SidePanel::flapButtonArea);
  r.Field("distanceToOpen", &UI_SidePanel::distanceToOpen);
  r.Field("interpolationSpeed", &UI_SidePanel::interpolationSpeed);
  r.Field("open", &UI_SidePanel::open);
}

void UI_SidePanel::Awake() {
  engine::Behaviour::Awake();
  if (engine::RectTransform* rect = rectTransform()) panelWidth = rect->rect().width;
  if (const engine::Canvas* canvas = GetComponentInParent<engine::Canvas>(true)) scaleFactor = canvas->scaleFactor;
  // Multiplied in place, so this belongs in Awake; on every enable it would scale the distance
  // again. With a scale of 2, 200 becomes 400.
  distanceToOpen *= scaleFactor;
  // The panel starts at its closed pivot even if open is set, and Update then slides it out.
  SetPivot(RestPivot(false));
}

void UI_SidePanel::OnEnable() {
  engine::Behaviour::OnEnable();
  Subscribe(false);
  Subscribe(true);
}

void UI_SidePanel::OnDisable() {
  engine::Behaviour::OnDisable();
  Subscribe(false);
}

// Removes before adding, so a repeated enable leaves one registration per handler.
void UI_SidePanel::Subscribe(bool add) {
  if (touchArea) {
    auto& swipe = Horizontal() ? touchArea->onSwipeHorizontalEvent : touchArea->onSwipeVerticalEvent;
    auto& drag = Horizontal() ? touchArea->onDragHorizontalEvent : touchArea->onDragVerticalEvent;
    swipe.Remove(this, &UI_SidePanel::OnButtonUp);
    drag.Remove(this, &UI_SidePanel::OnDrag);
    if (add) {
      swipe.Add(this, &UI_SidePanel::OnButtonUp);
      drag.Add(this, &UI_SidePanel::OnDrag);
    }
  }
  if (flapButtonArea) {
    flapButtonArea->onPointerClickEvent.Remove(this, &UI_SidePanel::OnFlapButtonClick);
    if (add) flapButtonArea->onPointerClickEvent.Add(this, &UI_SidePanel::OnFlapButtonClick);
  }
}

float UI_SidePanel::RestPivot(bool isOpen) const { return isOpen == ClosesAtOne() ? 0.0f : 1.0f; }

void UI_SidePanel::SetOpen(bool wish) {
  if (wish != open) ToggleOpen();
}

void UI_SidePanel::ToggleOpen() {
  open = !open;
  onSidePanelToggled.Raise(open);
}

void UI_SidePanel::ForceOpen(bool value) { SetPivot(value ? 1.0f : 0.0f); }

float UI_SidePanel::GetPivot() {
  engine::RectTransform* rect = rectTransform();
  if (!rect) return 0.0f;
  return Horizontal() ? rect->pivot().x : rect->pivot().y;
}

void UI_SidePanel::SetPivot(float value) {
  engine::RectTransform* rect = rectTransform();
  if (!rect) return;
  glm::vec2 pivot = rect->pivot();
  (Horizontal() ? pivot.x : pivot.y) = std::clamp(value, 0.0f, 1.0f);
  rect->SetPivot(pivot);
}

void UI_SidePanel::OnDrag(float distance) {
  // A closed Left panel 400 wide, dragged by +100, gets a share of 0.25 and a pivot of 0.75.
  const float share = panelWidth > 0.0f ? std::fabs(distance) / panelWidth : 0.0f;
  // Closed, the drawer follows a drag in its opening direction only; open, in its closing one.
  float pivot;
  if (ClosesAtOne())
    pivot = open ? (distance >= 0.0f ? 0.0f : share) : (distance <= 0.0f ? 1.0f : 1.0f - share);
  else
    pivot = open ? (distance <= 0.0f ? 1.0f : 1.0f - share) : (distance >= 0.0f ? 0.0f : share);
  SetPivot(pivot);
}

void UI_SidePanel::OnButtonUp(float distance) {
  // UI_SwipeVectors clears its dragging flag before it raises the swipe, so this frame stamp is
  // what tells OnFlapButtonClick that a click in the same frame ended a drag.
  if (touchArea && std::fabs(distance) > touchArea->DragThreshold()) dragEndFrame = engine::Time::frameCount();
  // Too short a swipe leaves the flag alone, and Update glides the panel back.
  if (std::fabs(distance) < std::fabs(distanceToOpen)) return;
  const bool opensThisSide = ClosesAtOne() ? distance > 0.0f : distance < 0.0f;
  SetOpen(opensThisSide);
}

void UI_SidePanel::OnFlapButtonClick() {
  if (touchArea && (touchArea->IsDragging() || dragEndFrame == engine::Time::frameCount())) return;
  ToggleOpen();
}

void UI_SidePanel::Update() {
  engine::Behaviour::Update();
  if (touchArea && touchArea->IsDragging()) return;
  const float current = GetPivot();
  // Covers a share of the remaining way: speed 10 and a 0.02 s frame give a fifth of it. The cap
  // at 1 makes a long frame land on the rest value.
  SetPivot(current + (RestPivot(open) - current) * std::min(1.0f, interpolationSpeed * engine::Time::deltaTime()));
}

ENGINE_REGISTER(UI_SidePanel)

}  // namespace Tolvan::UI
