#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;

// Sizes a layout reads from an element; -1 means not set.
class LayoutElement : public Behaviour {
 public:
  ENGINE_TYPE(LayoutElement, Behaviour)
  static void Reflect(Reflector& r);

  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1, preferredWidth = -1, preferredHeight = -1, flexibleWidth = -1,
        flexibleHeight = -1;
};

// Minimum, preferred and flexible sizes of an element along an axis (0 across, 1 up): the
// largest a layout element, a text or a layout group on it gives.
class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform& rect, int axis);
  static float GetPreferredSize(const RectTransform& rect, int axis);
  static float GetFlexibleSize(const RectTransform& rect, int axis);
  static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
  static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
};

// Places the active children of its object in a row or a column: padding, spacing, alignment,
// child sizes controlled or kept, flexible children stretched.
class LayoutGroup : public Behaviour {
 public:
  ENGINE_TYPE(LayoutGroup, Behaviour)
  static void Reflect(Reflector& r);

  RectOffset padding;
  float spacing = 0.0f;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool childControlWidth = false, childControlHeight = false;
  bool childForceExpandWidth = true, childForceExpandHeight = true;

  // Sizes it asks for, from its children.
  float minWidth() const { return total_[0].min; }
  float preferredWidth() const { return total_[0].preferred; }
  float flexibleWidth() const { return total_[0].flexible; }
  float minHeight() const { return total_[1].min; }
  float preferredHeight() const { return total_[1].preferred; }
  float flexibleHeight() const { return total_[1].flexible; }

  void CalculateLayoutInput(int axis);
  void SetLayout(int axis);
  // Lays out the children now: both axes, sizes computed bottom-up first.
  void Rebuild();

 protected:
  explicit LayoutGroup(bool vertical = false) : vertical_(vertical) {}
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Sizes {
    float min = 0, preferred = 0, flexible = 0;
  };
  std::vector<RectTransform*> Children() const;
  Sizes ChildSizes(RectTransform& child, int axis) const;
  float StartOffset(int axis, float requiredWithoutPadding) const;
  float Alignment(int axis) const;
  void Place(RectTransform& child, int axis, float position, float size) const;

  bool vertical_;
  Sizes total_[2];
};

class HorizontalLayoutGroup : public LayoutGroup {
 public:
  ENGINE_TYPE(HorizontalLayoutGroup, LayoutGroup)
  static void Reflect(Reflector& r) { LayoutGroup::Reflect(r); }
  HorizontalLayoutGroup() : LayoutGroup(false) {}
};

class VerticalLayoutGroup : public LayoutGroup {
 public:
  ENGINE_TYPE(VerticalLayoutGroup, LayoutGroup)
  static void Reflect(Reflector& r) { LayoutGroup::Reflect(r); }
  VerticalLayoutGroup() : LayoutGroup(true) {}
};

// Lays out at once every layout group in a rectangle's subtree, inner groups' sizes first.
class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform& rect);
};

}  // namespace engine
