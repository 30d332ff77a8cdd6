#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/data/Reflector.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER(Slider)

void Slider::Reflect(Reflector& r) {
  Selectable::Reflect(r);
  r.Field("fillRect", &Slider::fillRect);
  r.Field("handleRect", &Slider::handleRect);
  r.Field("direction", &Slider::direction);
  r.Field("minValue", &Slider::minValue_);
  r.Field("maxValue", &Slider::maxValue_);
  r.Field("wholeNumbers", &Slider::wholeNumbers_);
  r.Field("value", &Slider::value_);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  Set(value_, false);
  UpdateVisuals();
}

float Slider::Clamp(float v) const {
  float c = std::clamp(v, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
  if (wholeNumbers_) c = std::round(c);
  return c;
}

float Slider::value() const { return Clamp(value_); }

void Slider::Set(float v, bool notify) {
  const float c = Clamp(v);
  if (c == value_) return;
  value_ = c;
  UpdateVisuals();
  if (notify) onValueChanged.Raise(c);
}

void Slider::SetMinValue(float v) {
  minValue_ = v;
  Set(value_, true);
  UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
  UpdateVisuals();
}
void Slider::SetWholeNumbers(bool on) {
  wholeNumbers_ = on;
  Set(value_, true);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  if (minValue_ == maxValue_) return 0.0f;
  return std::clamp((value() - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) { SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(v, 0.0f, 1.0f)); }

void Slider::UpdateVisuals() {
  const int a = axis();
  const float n = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    glm::vec2 lo = fill->anchorMin(), hi = fill->anchorMax();
    if (reverse()) {
      lo[a] = 1.0f - n;
      hi[a] = 1.0f;
    } else {
      lo[a] = 0.0f;
      hi[a] = n;
    }
    fill->SetAnchorMin(lo);
    fill->SetAnchorMax(hi);
  }
  if (RectTransform* handle = handleRect.get()) {
    glm::vec2 lo = handle->anchorMin(), hi = handle->anchorMax();
    lo[a] = hi[a] = reverse() ? 1.0f - n : n;
    handle->SetAnchorMin(lo);
    handle->SetAnchorMax(hi);
  }
}

RectTransform* Slider::ClickRect() const {
  // The handle slides in its parent's area, else the fill fills its parent's.
  for (RectTransform* part : {handleRect.get(), fillRect.get()})
    if (part)
      if (RectTransform* area = part->parentRect()) return area;
  return rectTransform();
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  RectTransform* area = ClickRect();
  if (!area) return;
  const Rect r = area->rect();
  const int a = axis();
  if (r.size()[a] <= 0.0f) return;
  glm::vec2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position, nullptr, local)) return;
  local -= r.position();
  const float t = std::clamp((local - offset_)[a] / r.size()[a], 0.0f, 1.0f);
  SetNormalizedValue(reverse() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  Selectable::OnPointerDown(eventData);
  offset_ = glm::vec2(0.0f);
  // Grabbing the handle keeps the grab point under the finger; elsewhere the value jumps there.
  RectTransform* handle = handleRect.get();
  if (handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.position)) {
    glm::vec2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.position, nullptr, local))
      offset_ = local;
  } else {
    UpdateDrag(eventData);
  }
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

}  // namespace engine
