#pragma once
#include <cstdint>
#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/controls/SP_UI_InGame_Control.h"

class UI_ButtonHandler;
class UI_DragHandler;

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// The rotary dial: it follows the finger round its centre and sends a turn for each 45-degree
// step; let go, it settles on the nearest quarter turn.
class SP_UI_InGame_ControlRotate : public SP_UI_InGame_Control {
  ENGINE_TYPE(SP_UI_InGame_ControlRotate, SP_UI_InGame_Control)

 public:
  static void Reflect(engine::Reflector& r);

  static constexpr float UI_INTERP_SPEED = 10.0f;

  void Initialise(int initialState) override;
  void OnPointerDown();
  void OnPointerUp();
  void Dragging();

  engine::Ref<engine::RectTransform> transToRotate;
  engine::Ref<UI_DragHandler> dragHandler;
  engine::Ref<UI_ButtonHandler> buttonHandler;
  engine::Ref<engine::RectTransform> buttonRect;
  float rotateAngle = 45.0f;
  glm::vec2 touchStartVector{0.0f};
  float touchStartRotation = 0.0f;
  float angle = 0.0f;
  int32_t lastInput = 0;

 protected:
  void Update() override;

 private:
  // The dial hugs the right edge of its place for even control ids and the left for odd ones.
  void SetCircleAnchor();
  void SendInput(int32_t direction);
  glm::vec2 Centre() const;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
