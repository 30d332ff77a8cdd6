/*
 * Scrolls a content rectangle by writing its anchored position, from drag events while a pointer
 * holds it and from LateUpdate otherwise. All limits are measured in the view's local space, where
 * CalculateOffset tells how far the content must shift to cover the view again. OnBeginDrag
 * records the starting points that OnDrag needs, and drags without it are ignored. LateUpdate also
 * measures the drag's speed, which carries the content on after release, and reports a changed
 * normalised position.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER(ScrollRect)

namespace {
// How far a pull past the edge moves the content: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
  // The result keeps the sign of the pull and stays below the view's size: with a view of 100, a
  // pull of 20 gives about 9.9 and a pull of 100 about 35.5.
  return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
         (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring toward the target.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  // A polynomial approximation of e^-x, which stays stable for long frames.
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * exp;
  float result = target + (change + temp) * exp;
  // True when the step reached or passed the target from either side. Landing exactly on it with
  // zero speed prevents swinging past.
  if ((target - current > 0.0f) == (result > target)) {
    result = target;
    speed = (result - target) / dt;
  }
  return result;
}
}  // namespace

void ScrollRect::Reflect(Reflector& r) {
  r.Field("content", &ScrollRect::content);
  r.Field("viewport", &ScrollRect::viewport);
  r.Field("horizontal", &ScrollRect::horizontal);
  r.Field("vertical", &ScrollRect::vertical);
  r.Field("movementType", &ScrollRect::movementType);
  r.Field("elasticity", &ScrollRect::elasticity);
  r.Field("inertia", &ScrollRect::inertia);
  r.Field("decelerationRate", &ScrollRect::decelerationRate);
}

RectTransform* ScrollRect::ViewRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return GetComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  RectTransform* view = ViewRect();
  if (!view) return {};
  const Rect r = view->rect();
  return {r.min(), r.max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  RectTransform* c = content.get();
  RectTransform* view = ViewRect();
  if (!c || !view) return {};
  // The inverted extremes let the first corner replace both limits. Going through world corners
  // takes the content's scale and rotation into account.
  Bounds b{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
  for (const glm::vec3& corner : c->GetWorldCorners()) {
    const glm::vec2 p(view->transform()->InverseTransformPoint(corner));
    b.min = glm::min(b.min, p);
    b.max = glm::max(b.max, p);
  }
  // Content smaller than the view counts as the view's size, grown about its pivot.
  const Bounds v = ViewBounds();
  for (int a = 0; a < 2; ++a) {
    const float excess = v.size()[a] - b.size()[a];
    if (excess <= 0) continue;
    // For a view 100 high and content from -20 to 20 with pivot 1, the excess is 60 and the centre
    // -30. The bounds become -80 to 20, so the top edge stays put.
    const float centre = (b.min[a] + b.max[a]) * 0.5f - excess * (c->pivot()[a] - 0.5f);
    b.min[a] = centre - v.size()[a] * 0.5f;
    b.max[a] = centre + v.size()[a] * 0.5f;
  }
  return b;
}

float ScrollRect::NormalizedPosition(int axis) const {
  const Bounds v = ViewBounds(), c = ContentBounds();
  const float hidden = c.size()[axis] - v.size()[axis];
  // Nothing is hidden, so there is no range to divide by; the answer only tells whether the
  // content's lower edge lies before the view's.
  if (hidden <= 0.0f) return v.min[axis] > c.min[axis] ? 1.0f : 0.0f;
  // A view from 0 to 100 over content from -150 to 150 hides 200 and gives 150 / 200 = 0.75.
  return (v.min[axis] - c.min[axis]) / hidden;
}

// Each axis raises onValueChanged for itself, so a change of both can raise it twice, first with
// the old y.
void ScrollRect::SetNormalizedPosition(glm::vec2 v) {
  SetNormalizedPosition(v.x, 0);
  SetNormalizedPosition(v.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* c = content.get();
  if (!c) return;
  const Bounds v = ViewBounds(), b = ContentBounds();
  const float hidden = b.size()[axis] - v.size()[axis];
  const float wantedMin = v.min[axis] - value * hidden;
  glm::vec2 position = c->anchoredPosition();
  const float moved = position[axis] + wantedMin - b.min[axis];
  // Moves of at most 0.01 are dropped, and then neither the velocity is reset nor the event
  // raised.
  if (std::fabs(moved - position[axis]) <= 0.01f) return;
  position[axis] = moved;
  c->SetAnchoredPosition(position);
  velocity[axis] = 0.0f;
  RaiseIfChanged();
}

// Gives the shift that closes a gap after a move by `delta`, or zero on an axis that is disabled
// or has none. With a view from 0 to 100, content from 20 to 320 gives -20 and content from -250
// to 50 gives 50.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
  glm::vec2 offset(0.0f);
  if (movementType == MovementType::Unrestricted) return offset;
  const Bounds v = ViewBounds();
  Bounds c = ContentBounds();
  c.min += delta;
  c.max += delta;
  if (horizontal) {
    const float minOffset = v.min.x - c.min.x, maxOffset = v.max.x - c.max.x;
    if (minOffset < -0.001f) offset.x = minOffset;
    else if (maxOffset > 0.001f) offset.x = maxOffset;
  }
  if (vertical) {
    const float minOffset = v.min.y - c.min.y, maxOffset = v.max.y - c.max.y;
    if (maxOffset > 0.001f) offset.y = maxOffset;
    else if (minOffset < -0.001f) offset.y = minOffset;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
  RectTransform* c = content.get();
  if (!c) return;
  const glm::vec2 now = c->anchoredPosition();
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  if (position != now) c->SetAnchoredPosition(position);
}

// A press stops content that is still coasting, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity = glm::vec2(0.0f); }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  RectTransform* view = ViewRect();
  if (!isActiveAndEnabled() || !view || !content) return;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, nullptr, pointerStart_)) return;
  contentStart_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  RectTransform* view = ViewRect();
  if (!dragging_ || !isActiveAndEnabled() || !view || !content) return;
  glm::vec2 cursor;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, nullptr, cursor)) return;
  // Measured from the start of the drag, not summed from steps, so corrections at the edges do not
  // build up and the content follows the pointer back.
  glm::vec2 position = contentStart_ + (cursor - pointerStart_);
  const glm::vec2 offset = CalculateOffset(position - content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    const glm::vec2 viewSize = ViewBounds().size();
    // The offset has put the content exactly on the edge; this lets it out again by the damped
    // part of the pull.
    for (int a = 0; a < 2; ++a)
      if (offset[a] != 0.0f) position[a] -= RubberDelta(offset[a], viewSize[a]);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity = glm::vec2(0.0f);
  Behaviour::OnDisable();
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  const float dt = Time::unscaledDeltaTime();
  // The spring and the drag speed below both divide by dt.
  if (dt <= 0.0f) return;
  const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
  if (!dragging_ && (offset != glm::vec2(0.0f) || velocity != glm::vec2(0.0f))) {
    glm::vec2 position = c->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
      if (movementType == MovementType::Elastic && offset[a] != 0.0f) {
        float speed = velocity[a];
        position[a] = SmoothDamp(position[a], position[a] + offset[a], speed, elasticity, dt);
        if (std::fabs(speed) < 1.0f) speed = 0.0f;
        velocity[a] = speed;
      } else if (inertia) {
        // The rate is what remains of the speed after one second, whatever the frame rate: at
        // 0.135, a speed of 1000 falls to 135.
        velocity[a] *= std::pow(decelerationRate, dt);
        if (std::fabs(velocity[a]) < 1.0f) velocity[a] = 0.0f;
        position[a] += velocity[a] * dt;
      } else {
        velocity[a] = 0.0f;
      }
    }
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia) {
    const glm::vec2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
    // Moves part of the way to the measured speed, a fifth at dt 0.02, so one uneven frame counts
    // little and holding still before release lets the speed die down. The cap of 1 prevents
    // overshooting in frames longer than 0.1.
    velocity += (newVelocity - velocity) * std::min(1.0f, dt * 10.0f);
  }
  prevPosition_ = c->anchoredPosition();
  RaiseIfChanged();
}

void ScrollRect::RaiseIfChanged() {
  const glm::vec2 now = normalizedPosition();
  if (now == prevNormalized_) return;
  // Stored before raising, so that a handler which sets the position does not raise the same value
  // again.
  prevNormalized_ = now;
  onValueChanged.Raise(now);
}

}  // namespace engine
