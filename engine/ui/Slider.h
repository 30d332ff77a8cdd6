#pragma once
#include "engine/ui/Selectable.h"

namespace engine {

// A value between a minimum and a maximum, set by pressing or dragging along its area; the
// fill and the handle follow the value.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  ENGINE_TYPE(Slider, Selectable)
  static void Reflect(Reflector& r);

  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  Event<float> onValueChanged;

  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetMinValue(float v);
  void SetMaxValue(float v);
  void SetWholeNumbers(bool on);
  float value() const;
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float v);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;

 private:
  int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
  bool reverse() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
  float Clamp(float v) const;
  void Set(float v, bool notify);
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);
  RectTransform* ClickRect() const;

  float minValue_ = 0.0f, maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
  glm::vec2 offset_{0.0f};
};

}  // namespace engine
