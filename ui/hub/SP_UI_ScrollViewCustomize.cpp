/*
 * Compares the world-space edges of the scrolled content with those of its viewport and shows the
 * outcome on two limit indicators. LateUpdate repeats this after the base class has done its own
 * late work, so the indicators follow the current scroll position. SetContentSize fits the
 * content's height to its layout, which moves the edges that the two limit checks read.
 */
#include "ui/hub/SP_UI_ScrollViewCustomize.h"

#include "engine/data/Reflector.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

namespace {
// World-space top (corner 1) and bottom (corner 0) edges of a rectangle.
float Top(const engine::RectTransform& r) { return r.GetWorldCorners()[1].y; }
float Bottom(const engine::RectTransform& r) { return r.GetWorldCorners()[0].y; }

void SetIndicator(engine::Animator* indicator, bool enabled) {
  // An indicator with no animator or no controller is skipped, so a list may leave either one out.
  if (indicator && indicator->controller())
    indicator->SetBool(SP_UI_ScrollViewCustomize::ANIM_BOOL_ENABLED, enabled);
}
}  // namespace

void SP_UI_ScrollViewCustomize::Reflect(engine::Reflector& r) {
  Tolvan::UI::UI_ScrollViewBase::Reflect(r);
  r.Field("scrollButtonGroup", &SP_UI_ScrollViewCustomize::scrollButtonGroup);
  r.Field("topLimitAnimator", &SP_UI_ScrollViewCustomize::topLimitAnimator);
  r.Field("bottomLimitAnimator", &SP_UI_ScrollViewCustomize::bottomLimitAnimator);
}

void SP_UI_ScrollViewCustomize::LateUpdate() {
  Tolvan::UI::UI_ScrollViewBase::LateUpdate();
  SetIndicator(topLimitAnimator.get(), IsOverTopLimit());
  SetIndicator(bottomLimitAnimator.get(), IsUnderBottomLimit());
}

// True while content is hidden above the viewport. With the viewport's top at 10, a content top of
// 12 counts and one of 10.5 does not.
bool SP_UI_ScrollViewCustomize::IsOverTopLimit() {
  engine::ScrollRect* rect = scrollRect();
  if (!rect || !rect->content) return false;
  // Without a viewport of its own, the scroll rectangle itself serves as the visible area.
  const engine::RectTransform* viewport = rect->viewport ? rect->viewport.get() : rect->GetComponent<engine::RectTransform>();
  return viewport && Top(*rect->content) - Top(*viewport) > LIMITS_TOLERANCE;
}

// Mirror of IsOverTopLimit: the content's bottom must lie more than the tolerance below the
// viewport's.
bool SP_UI_ScrollViewCustomize::IsUnderBottomLimit() {
  engine::ScrollRect* rect = scrollRect();
  if (!rect || !rect->content) return false;
  const engine::RectTransform* viewport = rect->viewport ? rect->viewport.get() : rect->GetComponent<engine::RectTransform>();
  return viewport && Bottom(*viewport) - Bottom(*rect->content) > LIMITS_TOLERANCE;
}

// Does nothing without content or a layout group; the height is then left as it was.
void SP_UI_ScrollViewCustomize::SetContentSize() {
  engine::ScrollRect* rect = scrollRect();
  if (!rect || !rect->content || !layoutGroup) return;
  rect->content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, layoutGroup->preferredHeight());
}

ENGINE_REGISTER(SP_UI_ScrollViewCustomize)

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
