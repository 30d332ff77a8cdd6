/*
 * Computes the sizes that rows and columns ask for and places their children. For each axis,
 * CalculateLayoutInput stores a group's totals in total_, where the enclosing group reads them
 * through LayoutUtility, and SetLayout then divides the group's actual size among the children.
 * The totals must therefore be computed from the inner groups outward, and the placing done from
 * the outer groups inward. LayoutRebuilder keeps that order.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/data/Reflector.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace engine {

ENGINE_REGISTER(LayoutElement)
ENGINE_REGISTER(HorizontalLayoutGroup)
ENGINE_REGISTER(VerticalLayoutGroup)

void LayoutElement::Reflect(Reflector& r) {
  r.Field("ignoreLayout", &LayoutElement::ignoreLayout);
  r.Field("minWidth", &LayoutElement::minWidth);
  r.Field("minHeight", &LayoutElement::minHeight);
  r.Field("preferredWidth", &LayoutElement::preferredWidth);
  r.Field("preferredHeight", &LayoutElement::preferredHeight);
  r.Field("flexibleWidth", &LayoutElement::flexibleWidth);
  r.Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

namespace {
enum class Kind { Min, Preferred, Flexible };

// Starting from 0 means that an unset size of -1 never wins, and an element with no sizes gives 0.
// For a nested group this reads stored totals, so its CalculateLayoutInput must have run for the
// axis.
float Size(const RectTransform& rect, int axis, Kind kind) {
  float best = 0.0f;
  for (auto& c : rect.sceneObject()->components()) {
    auto* b = dynamic_cast<Behaviour*>(c.get());
    if (!b || !b->isActiveAndEnabled()) continue;
    float v = -1.0f;
    if (auto* e = dynamic_cast<LayoutElement*>(b)) {
      // Rows follow the order of Kind and columns the axis; a change to the enum must be matched
      // here.
      const float* sizes[3][2] = {{&e->minWidth, &e->minHeight},
                                  {&e->preferredWidth, &e->preferredHeight},
                                  {&e->flexibleWidth, &e->flexibleHeight}};
      v = *sizes[int(kind)][axis];
    } else if (auto* t = dynamic_cast<Text*>(b)) {
      if (kind == Kind::Preferred) v = axis == 0 ? t->preferredWidth() : t->preferredHeight();
    } else if (auto* g = dynamic_cast<LayoutGroup*>(b)) {
      if (kind == Kind::Min) v = axis == 0 ? g->minWidth() : g->minHeight();
      if (kind == Kind::Preferred) v = axis == 0 ? g->preferredWidth() : g->preferredHeight();
      if (kind == Kind::Flexible) v = axis == 0 ? g->flexibleWidth() : g->flexibleHeight();
    }
    best = std::max(best, v);
  }
  return best;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) { return Size(rect, axis, Kind::Min); }
float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
  // Keeps preferred at or above minimum, which the interpolation in SetLayout relies on.
  return std::max(Size(rect, axis, Kind::Min), Size(rect, axis, Kind::Preferred));
}
float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) { return Size(rect, axis, Kind::Flexible); }

void LayoutGroup::Reflect(Reflector& r) {
  r.Field("padding", &LayoutGroup::padding);
  r.Field("spacing", &LayoutGroup::spacing);
  r.Field("childAlignment", &LayoutGroup::childAlignment);
  r.Field("childControlWidth", &LayoutGroup::childControlWidth);
  r.Field("childControlHeight", &LayoutGroup::childControlHeight);
  r.Field("childForceExpandWidth", &LayoutGroup::childForceExpandWidth);
  r.Field("childForceExpandHeight", &LayoutGroup::childForceExpandHeight);
}

void LayoutGroup::OnEnable() { UiModule::Current().Add(this); }
void LayoutGroup::OnDisable() { UiModule::Current().Remove(this); }

std::vector<RectTransform*> LayoutGroup::Children() const {
  std::vector<RectTransform*> out;
  for (auto& child : sceneObject()->children()) {
    if (!child->activeInHierarchy()) continue;
    auto* rect = child->GetComponent<RectTransform>();
    if (!rect) continue;
    auto* element = child->GetComponent<LayoutElement>();
    // A disabled LayoutElement cannot take its object out of the layout.
    if (element && element->isActiveAndEnabled() && element->ignoreLayout) continue;
    out.push_back(rect);
  }
  return out;
}

LayoutGroup::Sizes LayoutGroup::ChildSizes(RectTransform& child, int axis) const {
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  Sizes s;
  if (control) {
    s.min = LayoutUtility::GetMinSize(child, axis);
    s.preferred = LayoutUtility::GetPreferredSize(child, axis);
    s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
  } else {
    // A child that keeps its size has nothing to shrink to, so minimum and preferred are both its
    // size delta.
    s.min = s.preferred = child.sizeDelta()[axis];
  }
  // Forced expansion gives a weight of at least 1; a child that asks for 2 keeps its 2.
  if (expand) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

float LayoutGroup::Alignment(int axis) const {
  const int a = int(childAlignment);
  return axis == 0 ? float(a % 3) * 0.5f : float(a / 3) * 0.5f;
}

void LayoutGroup::CalculateLayoutInput(int axis) {
  const float pad = float(axis == 0 ? padding.horizontal() : padding.vertical());
  // True when the axis runs across the children: vertical for a row, horizontal for a column.
  const bool across = vertical_ != (axis == 1);
  Sizes total{pad, pad, 0.0f};
  const auto children = Children();
  for (RectTransform* child : children) {
    const Sizes s = ChildSizes(*child, axis);
    if (across) {
      // Across the axis the largest child decides; along it, the children add up.
      total.min = std::max(s.min + pad, total.min);
      total.preferred = std::max(s.preferred + pad, total.preferred);
      total.flexible = std::max(s.flexible, total.flexible);
    } else {
      total.min += s.min + spacing;
      total.preferred += s.preferred + spacing;
      total.flexible += s.flexible;
    }
  }
  if (!across && !children.empty()) {
    // The loop adds a spacing after each child, so the last one comes off: padding 10, spacing 5
    // and children of 20 and 30 give 65.
    total.min -= spacing;
    total.preferred -= spacing;
  }
  total.preferred = std::max(total.min, total.preferred);
  total_[axis] = total;
}

// With size 100, padding 10 on both sides and 40 required, the surplus is 40; centred, the start
// is 10 + 20 = 30. The object must have a RectTransform, which SetLayout checks first.
float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
  const float pad = float(axis == 0 ? padding.horizontal() : padding.vertical());
  const float available = GetComponent<RectTransform>()->rect().size()[axis];
  const float surplus = available - (requiredWithoutPadding + pad);
  return float(axis == 0 ? padding.left : padding.top) + surplus * Alignment(axis);
}

// Positions on the vertical axis are measured from the top edge, so a column fills downward.
void LayoutGroup::Place(RectTransform& child, int axis, float position, float size) const {
  child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, position, size);
}

void LayoutGroup::SetLayout(int axis) {
  auto* own = GetComponent<RectTransform>();
  if (!own) return;
  const float size = own->rect().size()[axis];
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const float pad = float(axis == 0 ? padding.horizontal() : padding.vertical());
  const float alignment = Alignment(axis);
  const bool across = vertical_ != (axis == 1);
  const auto children = Children();
  if (across) {
    const float inner = size - pad;
    for (RectTransform* child : children) {
      const Sizes s = ChildSizes(*child, axis);
      const float required = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
      const float start = StartOffset(axis, required);
      if (control) {
        Place(*child, axis, start, required);
      } else {
        const float own = child->sizeDelta()[axis];
        // The child keeps its size and is aligned within its slot: 50 in a slot of 80, centred,
        // moves by 15.
        Place(*child, axis, start + (required - own) * alignment, own);
      }
    }
    return;
  }
  float position = float(axis == 0 ? padding.left : padding.top);
  float flexibleMultiplier = 0.0f;
  const Sizes& total = total_[axis];
  // Space beyond the preferred total goes to the flexible children by weight: 80 spare over a
  // total weight of 2 gives 40 per unit. With no flexible child the whole run is shifted by the
  // alignment instead. StartOffset adds the padding itself, so it is taken off here.
  const float surplus = size - total.preferred;
  if (surplus > 0) {
    if (total.flexible == 0)
      position = StartOffset(axis, total.preferred - pad);
    else if (total.flexible > 0)
      flexibleMultiplier = surplus / total.flexible;
  }
  // Below the preferred total, the children shrink toward their minimums by the same fraction:
  // with a minimum of 60, a preferred total of 120 and a size of 90 it is 0.5, so a child of 20 to
  // 50 gets 35. Equal totals would divide by zero, so they leave it at 0.
  float minMaxLerp = 0.0f;
  if (total.min != total.preferred) minMaxLerp = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
  for (RectTransform* child : children) {
    const Sizes s = ChildSizes(*child, axis);
    const float childSize = s.min + (s.preferred - s.min) * minMaxLerp + s.flexible * flexibleMultiplier;
    if (control) {
      Place(*child, axis, position, childSize);
    } else {
      const float own = child->sizeDelta()[axis];
      Place(*child, axis, position + (childSize - own) * alignment, own);
    }
    // Advances by the slot, not by the child's own size, so a child that keeps its size does not
    // pull its neighbours closer.
    position += childSize + spacing;
  }
}

void LayoutGroup::Rebuild() {
  if (auto* rect = GetComponent<RectTransform>()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
  // Collected parents first, so walking the list backwards reaches inner groups before the groups
  // that contain them.
  std::vector<LayoutGroup*> groups;
  auto collect = [&](auto&& self, SceneObject* o) -> void {
    if (!o->activeInHierarchy()) return;
    for (auto* g : o->GetComponents<LayoutGroup>())
      if (g->isActiveAndEnabled()) groups.push_back(g);
    for (auto& child : o->children()) self(self, child.get());
  };
  collect(collect, rect.sceneObject());
  // Widths are placed throughout the subtree before any height is computed. Within an axis, outer
  // groups place first because an inner group reads its own rectangle, which its parent may just
  // have resized.
  for (int axis = 0; axis < 2; ++axis) {
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) (*it)->CalculateLayoutInput(axis);
    for (LayoutGroup* g : groups) g->SetLayout(axis);
  }
}

}  // namespace engine
