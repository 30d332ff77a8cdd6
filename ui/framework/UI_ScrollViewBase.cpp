/*
 * Runs a scroll view with arrows that show where more content lies and, if wanted, snapping of one
 * child to a fixed point. Enabling it leads to RefreshContent at the end of the frame, which lays
 * the content out, pads it, jumps to the current child and sets the arrows. After that, scrolling
 * refreshes the arrows through OnScrolled. With snapping on, arrow clicks and the end of a drag
 * change snapIndex, and LateUpdate draws the content towards that child.
 */
#include "ui/framework/UI_ScrollViewBase.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"

namespace Tolvan::UI {

void UI_ScrollViewBase::Reflect(engine::Reflector& r) {
  r.Field("layoutGroup", &UI_ScrollViewBase::layoutGroup);
  r.Field("horizontalLimits", &UI_ScrollViewBase::horizontalLimits);
  r.Field("verticalLimits", &UI_ScrollViewBase::verticalLimits);
  r.Field("autoPaddingToViewportPivot", &UI_ScrollViewBase::autoPaddingToViewportPivot);
  r.Field("snapToViewportPivot", &UI_ScrollViewBase::snapToViewportPivot);
  r.Field("snapPointOverride", &UI_ScrollViewBase::snapPointOverride);
  r.Field("swipeDistanceReduction", &UI_ScrollViewBase::swipeDistanceReduction);
  r.Field("interpolationSpeed", &UI_ScrollViewBase::interpolationSpeed);
  r.Field("snapBasedLimits", &UI_ScrollViewBase::snapBasedLimits);
  r.Field("buttonHandler", &UI_ScrollViewBase::buttonHandler);
}

namespace {
// The scroll rectangle's own rectangle when no viewport is set.
engine::RectTransform* ViewportOf(engine::ScrollRect* scroll) {
  if (!scroll) return nullptr;
  return scroll->viewport ? scroll->viewport.get() : scroll->GetComponent<engine::RectTransform>();
}
}  // namespace

void UI_ScrollViewBase::Awake() {
  engine::Behaviour::Awake();
  engine::ScrollRect* scroll = scrollRect();
  if (!layoutGroup && scroll && scroll->content) layoutGroup = scroll->content->GetComponent<engine::LayoutGroup>();
  if (!buttonHandler) buttonHandler = GetComponent<UI_ButtonHandler>();
  // Scroll events are needed for the arrows alone, so without arrows nothing is subscribed.
  if (scroll && (horizontalLimits || verticalLimits)) scroll->onValueChanged.Add(this, &UI_ScrollViewBase::OnScrolled);
  if (snapToViewportPivot) {
    // Both pairs of arrows step the same snapIndex. Steps past either end are caught by
    // SetSnapIndex.
    for (UI_Arrows* limits : {horizontalLimits.get(), verticalLimits.get()}) {
      if (!limits) continue;
      limits->SetLeftArrowAction([this] { SetSnapIndex(snapIndex - 1); });
      limits->SetRightArrowAction([this] { SetSnapIndex(snapIndex + 1); });
    }
  }
  // An override wins over the viewport as the point where children snap.
  snapPoint = snapPointOverride ? snapPointOverride.get() : ViewportOf(scroll);
}

void UI_ScrollViewBase::OnEnable() {
  engine::Behaviour::OnEnable();
  // After the frame's layout and drawing.
  StartRoutine(CoRefreshAtEndOfFrame());
}

engine::Routine UI_ScrollViewBase::CoRefreshAtEndOfFrame() {
  co_await engine::Wait::EndOfFrame();
  RefreshContent();
}

int UI_ScrollViewBase::ChildCount() {
  engine::ScrollRect* scroll = scrollRect();
  return scroll && scroll->content ? scroll->content->transform()->childCount() : 0;
}

engine::Transform* UI_ScrollViewBase::Child(int i) {
  if (i < 0 || i >= ChildCount()) return nullptr;
  return scrollRect()->content->transform()->GetChild(i);
}

void UI_ScrollViewBase::SetSnapIndex(int index) {
  const int last = ChildCount() - 1;
  if (index > last) index = last;
  // The lower bound comes last on purpose: with no children, last is -1, and an index of 3 becomes
  // -1 and then 0. The event below is raised even when the index did not change.
  if (index < 0) index = 0;
  snapIndex = index;
  onSnapIndexChange.Raise(index);
}

// Gives the shift that would bring child i onto the snap point. With the point at x 500 and the
// child at 300 it is +200. An axis that does not scroll gives 0, and a missing child or snap point
// gives no shift at all.
glm::vec3 UI_ScrollViewBase::DistanceTo(int i) {
  engine::ScrollRect* scroll = scrollRect();
  engine::Transform* child = Child(i);
  if (!scroll || !child || !snapPoint) return glm::vec3(0.0f);
  const glm::vec3 d = snapPoint->transform()->position() - child->position();
  return {scroll->horizontal ? d.x : 0.0f, scroll->vertical ? d.y : 0.0f, 0.0f};
}

void UI_ScrollViewBase::SetPositionToSnapIndex(int i) {
  if (!snapToViewportPivot) return;
  SetSnapIndex(i);
  engine::ScrollRect* scroll = scrollRect();
  if (!scroll || !scroll->content) return;
  engine::Transform* content = scroll->content->transform();
  // Jumps the whole distance in one step, unlike the gradual approach in LateUpdate.
  content->SetPosition(content->position() + DistanceTo(i));
}

// The order matters: a first layout gives the children their sizes, the padding is worked out from
// these, and a second layout applies it. Corners, position and arrows depend on the result and
// follow.
void UI_ScrollViewBase::RefreshContent() {
  engine::ScrollRect* scroll = scrollRect();
  if (layoutGroup) {
    for (int axis : {0, 1}) {
      layoutGroup->CalculateLayoutInput(axis);
      layoutGroup->SetLayout(axis);
    }
  }
  engine::RectTransform* viewport = ViewportOf(scroll);
  if (autoPaddingToViewportPivot && layoutGroup && viewport && ChildCount() > 0) {
    const engine::Rect view = viewport->rect();
    const glm::vec2 pivot = viewport->pivot();
    auto sizeOf = [](engine::Transform* t) {
      auto* r = t->sceneObject()->GetComponent<engine::RectTransform>();
      return r ? r->rect().size() : glm::vec2(0.0f);
    };
    const glm::vec2 first = sizeOf(Child(0));
    const glm::vec2 last = sizeOf(Child(ChildCount() - 1));
    // Leaves room for the first child's centre to reach the viewport's pivot. A view 800 wide with
    // pivot 0.5 and a first child 200 wide gives 400 - 100 = 300. The right side does the same
    // with the last child and the rest of the width.
    layoutGroup->padding.left = int(view.width * pivot.x - first.x / 2.0f);
    layoutGroup->padding.right = int(view.width * (1.0f - pivot.x) - last.x / 2.0f);
    layoutGroup->padding.top = int(view.height * pivot.y - first.y / 2.0f);
    layoutGroup->padding.bottom = int(view.height * (1.0f - pivot.y) - last.y / 2.0f);
    for (int axis : {0, 1}) {
      layoutGroup->CalculateLayoutInput(axis);
      layoutGroup->SetLayout(axis);
    }
  }
  RefreshCorners();
  SetPositionToSnapIndex(snapIndex);
  // The animators restart before UpdateLimits, so the arrow states are set on the restarted
  // animators.
  for (UI_Arrows* limits : {horizontalLimits.get(), verticalLimits.get()})
    if (limits) limits->RestartAnimator();
  UpdateLimits();
}

void UI_ScrollViewBase::OnScrolled(glm::vec2) {
  RefreshCorners();
  UpdateLimits();
}

// UpdateLimits compares these stored corners and does not fetch them itself, so they have to be
// refreshed before it runs.
void UI_ScrollViewBase::RefreshCorners() {
  engine::ScrollRect* scroll = scrollRect();
  if (engine::RectTransform* viewport = ViewportOf(scroll)) viewportCorners = viewport->GetWorldCorners();
  if (scroll && scroll->content) contentCorners = scroll->content->GetWorldCorners();
}

void UI_ScrollViewBase::UpdateLimits() {
  engine::ScrollRect* scroll = scrollRect();
  if (!scroll) return;
  const bool notFirst = snapIndex > 0;
  const bool notLast = snapIndex < ChildCount() - 1;
  // Corners: bottom-left, top-left, top-right, bottom-right.
  if (scroll->horizontal && horizontalLimits) {
    // Arrows follow the index here: with three children, index 0 shows the second arrow, 1 shows
    // both and 2 shows the first.
    if (snapBasedLimits) {
      horizontalLimits->SetArrowsActive(notFirst, notLast);
    } else {
      // An arrow shows when the content reaches past the viewport's edge by more than the
      // tolerance. With the viewport's right edge at 800 and the content's at 1200, the difference
      // is 400.
      const bool right = contentCorners[2].x - viewportCorners[2].x > TOLERANCE_LIMITS;
      const bool left = viewportCorners[0].x - contentCorners[0].x > TOLERANCE_LIMITS;
      horizontalLimits->SetArrowsActive(left, right);
    }
  }
  if (scroll->vertical && verticalLimits) {
    if (snapBasedLimits) {
      verticalLimits->SetArrowsActive(notFirst, notLast);
    } else {
      const bool bottom = viewportCorners[0].y - contentCorners[0].y > TOLERANCE_LIMITS;
      const bool top = contentCorners[1].y - viewportCorners[1].y > TOLERANCE_LIMITS;
      verticalLimits->SetArrowsActive(bottom, top);
    }
  }
}

// Picks the child nearest to the snap point, with distances on the side given by direction scaled
// first. On equal distances the lower index wins, and with no children or no snap point the result
// is 0.
int UI_ScrollViewBase::ClosestChild(float direction) {
  float best = std::numeric_limits<float>::infinity();
  int result = 0;
  if (!snapPoint) return result;
  const glm::vec3 point = snapPoint->transform()->position();
  const bool positive = direction >= 0.0f;
  for (int i = 0; i < ChildCount(); ++i) {
    const glm::vec3 offset = Child(i)->position() - point;
    glm::vec2 v{offset.x, offset.y};
    // A factor below 1 makes children on the swiped side seem nearer. With 0.5 and direction 1,
    // offsets of -100 and +150 count as 100 and 75, so the second child wins although it is
    // farther away.
    if ((v.x >= 0.0f) == positive) v *= swipeDistanceReduction;
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    if (length < best) {
      best = length;
      result = i;
    }
  }
  return result;
}

void UI_ScrollViewBase::LateUpdate() {
  engine::Behaviour::LateUpdate();
  if (!snapToViewportPivot) return;
  if (const engine::PointerEventData* data = buttonHandler ? buttonHandler->getPointerEventData() : nullptr) {
    // Comparing the pointer's state with the stored flag finds the frames in which a drag starts
    // and ends.
    if (data->dragging && !dragging) {
      dragging = true;
      touchStartPos = data->position.x;
    } else if (!data->dragging && dragging) {
      dragging = false;
      // A pointer moving left pulls the content left, so children to the right are favoured: from
      // 600 to 450 is -150, which gives 1.
      const float direction = data->position.x - touchStartPos <= 0.0f ? 1.0f : -1.0f;
      SetSnapIndex(ClosestChild(direction));
    }
    // While the drag lasts, the content must not be pulled back to the old child.
    if (data->dragging) return;
  }
  engine::ScrollRect* scroll = scrollRect();
  if (!scroll || !scroll->content || ChildCount() == 0) return;
  engine::Transform* content = scroll->content->transform();
  // Covers a fraction of the remaining distance each frame, so the movement slows down near the
  // target. With speed 10 and a frame of 0.02 seconds, a distance of 200 shrinks by 40 to 160,
  // then by 32.
  content->SetPosition(content->position() + DistanceTo(snapIndex) * (interpolationSpeed * engine::Time::deltaTime()));
}

ENGINE_REGISTER(UI_ScrollViewBase)

}  // namespace Tolvan::UI
