#pragma once
#include <array>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/CompGetter.h"
#include "ui/framework/UI_Arrows.h"
#include "ui/framework/UI_ButtonHandler.h"

namespace engine {
class Reflector;
}

namespace Tolvan::UI {

// A carousel on a scroll rectangle: its content is padded so that the first and last child can sit
// on the snap point, and whenever the player is not dragging the content glides so that the child
// at the snap index sits there. A drag's end picks the nearest child, those the swipe brings in
// counted at a fraction of their distance.
class UI_ScrollViewBase : public engine::Behaviour {
  ENGINE_TYPE(UI_ScrollViewBase, engine::Behaviour)

 public:
  using OnScrollSnapDelegate = engine::Event<int>::Function;
  static constexpr float TOLERANCE_LIMITS = 1.0f;

  static void Reflect(engine::Reflector& r);

  engine::ScrollRect* scrollRect() { return _scrollRect.Get(this); }
  int GetSnapIndex() const { return snapIndex; }
  void SetSnapIndex(int index);
  void AddToSnapIndex(int n) { SetSnapIndex(snapIndex + n); }
  void SetPositionToSnapIndex(int i);
  virtual void RefreshContent();

  engine::Event<int> onSnapIndexChange;

 protected:
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

  engine::Ref<engine::LayoutGroup> layoutGroup;
  engine::Ref<UI_ButtonHandler> buttonHandler;
  bool dragging = false;
  float touchStartPos = 0.0f;

 private:
  engine::Routine CoRefreshAtEndOfFrame();
  void OnScrolled(glm::vec2 value);
  void RefreshCorners();
  void UpdateLimits();
  int ChildCount();
  engine::Transform* Child(int i);
  glm::vec3 DistanceTo(int i);
  int ClosestChild(float direction);

  CompGetter<engine::ScrollRect> _scrollRect;
  std::array<glm::vec3, 4> viewportCorners{};
  std::array<glm::vec3, 4> contentCorners{};
  engine::Ref<UI_Arrows> horizontalLimits;
  engine::Ref<UI_Arrows> verticalLimits;
  bool autoPaddingToViewportPivot = false;
  bool snapToViewportPivot = false;
  engine::Ref<engine::RectTransform> snapPointOverride;
  engine::Ref<engine::RectTransform> snapPoint;
  int snapIndex = 0;
  float swipeDistanceReduction = 0.2f;
  float interpolationSpeed = 5.0f;
  bool snapBasedLimits = true;
};

}  // namespace Tolvan::UI
