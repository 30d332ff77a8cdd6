#pragma once
#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class Camera;

// The rectangle of a UI object, placed in its parent's rectangle by anchors and a pivot. It sits
// beside the object's transform and keeps the transform's local x and y on the pivot's place:
// anchored position is the pivot's offset from the anchors' reference point. A move of the
// transform itself is taken over as a new anchored position.
class RectTransform : public Component {
 public:
  ENGINE_TYPE(RectTransform, Component)
  static void Reflect(Reflector& r);

  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

  glm::vec2 anchorMin() const { return anchorMin_; }
  glm::vec2 anchorMax() const { return anchorMax_; }
  glm::vec2 pivot() const { return pivot_; }
  glm::vec2 sizeDelta() const { return sizeDelta_; }
  glm::vec2 anchoredPosition() const;
  void SetAnchorMin(glm::vec2 v);
  void SetAnchorMax(glm::vec2 v);
  void SetPivot(glm::vec2 v);
  void SetSizeDelta(glm::vec2 v);
  void SetAnchoredPosition(glm::vec2 v);

  // In its own space: the pivot is at the origin.
  Rect rect() const;
  // Corners in world space, in the order bottom-left, top-left, top-right, bottom-right.
  std::array<glm::vec3, 4> GetWorldCorners() const;
  std::array<glm::vec3, 4> GetLocalCorners() const;
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  RectTransform* parentRect() const;
  // Brings the transform's local x and y in line with the rectangle (parents first).
  void Refresh() const;

 protected:
  void Awake() override;

 private:
  glm::vec2 AnchorReference() const;
  // Changes of this rectangle move the pivots of the rectangles below it: their anchored
  // positions are kept.
  template <class F>
  void Change(F&& change);

  glm::vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f}, sizeDelta_{100.0f};
  mutable glm::vec2 anchored_{0.0f};
  mutable glm::vec2 written_{0.0f};
  mutable bool placed_ = false;
};

// Screen points and rectangles. UI drawn on a screen canvas lives in screen pixels: a screen
// point is the world point at the rectangle's plane.
class RectTransformUtility {
 public:
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint, const Camera* camera,
                                                 glm::vec2& localPoint);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint, const Camera* camera,
                                                 glm::vec3& worldPoint);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint, const Camera* camera = nullptr);
};

}  // namespace engine
