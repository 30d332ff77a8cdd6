#pragma once
#include <cstdint>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/controls/SP_UI_InGame_Control.h"

class UI_ButtonHandler;
class UI_DragHandler;

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// The four-way swipe pad: a drag away from its centre picks the quarter it points into, and each
// change of quarter sends the new direction (0 down right, 1 down left, 2 up left, 3 up right).
class SP_UI_InGame_ControlSwipe : public SP_UI_InGame_Control {
  ENGINE_TYPE(SP_UI_InGame_ControlSwipe, SP_UI_InGame_Control)

 public:
  static void Reflect(engine::Reflector& r);

  static constexpr const char* ANIM_BOOL_SCALED = "Scaled";

  void Initialise(int initialState) override;
  void OnPointerDown();
  void OnPointerUp();
  void UpdateArrowDirsInfo();

  engine::Ref<UI_DragHandler> dragHandler;
  engine::Ref<UI_ButtonHandler> buttonHandler;
  engine::Ref<engine::RectTransform> circleTransform;
  engine::Ref<engine::Animator> quartersPivot;
  std::vector<engine::Ref<engine::Animator>> quartersAnimators;
  engine::Ref<engine::Transform> arrowPivot;
  float deadZone = 20.0f;
  float anchorPointOffset = 0.25f;
  int16_t directionIndex = -1;
  int16_t currentDirectionIndex = 0;
  float angle = 0.0f;

 protected:
  void Update() override;

 private:
  void SetAnchorPoints(int16_t controlIdx);
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
