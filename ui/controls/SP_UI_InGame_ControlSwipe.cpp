/*
 * Picks one of four directions from a drag round the pad's centre, shows it and sends it to
 * LevelControls. Drag events only write currentDirectionIndex; Update compares it with
 * directionIndex, the direction last shown, and acts when they differ. Several drag events between
 * two frames therefore lead to one message at most, with the latest direction.
 */
#include "ui/controls/SP_UI_InGame_ControlSwipe.h"

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/data/Reflector.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "traps/controls/LevelControls.h"
#include "ui/framework/UI_ButtonHandler.h"
#include "ui/framework/UI_DragHandler.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

ENGINE_REGISTER(SP_UI_InGame_ControlSwipe)

namespace {

// The arrow's z angle for each direction index.
constexpr float kArrowAngles[4] = {315.0f, 225.0f, 135.0f, 45.0f};

}  // namespace

// The animator list and the direction indices are not registered; Initialise rebuilds the list and
// sets currentDirectionIndex.
void SP_UI_InGame_ControlSwipe::Reflect(engine::Reflector& r) {
  SP_UI_InGame_Control::Reflect(r);
  r.Field("dragHandler", &SP_UI_InGame_ControlSwipe::dragHandler);
  r.Field("buttonHandler", &SP_UI_InGame_ControlSwipe::buttonHandler);
  r.Field("circleTransform", &SP_UI_InGame_ControlSwipe::circleTransform);
  r.Field("quartersPivot", &SP_UI_InGame_ControlSwipe::quartersPivot);
  r.Field("arrowPivot", &SP_UI_InGame_ControlSwipe::arrowPivot);
  r.Field("deadZone", &SP_UI_InGame_ControlSwipe::deadZone);
  r.Field("anchorPointOffset", &SP_UI_InGame_ControlSwipe::anchorPointOffset);
}

// Handlers are removed before they are added, so calling this again does not double them.
// circleTransform has to be found before SetAnchorPoints, which does nothing without it.
void SP_UI_InGame_ControlSwipe::Initialise(int initialState) {
  SP_UI_InGame_Control::Initialise(initialState);
  if (buttonHandler) {
    buttonHandler->onPointerDownEvent.Remove(this, &SP_UI_InGame_ControlSwipe::OnPointerDown);
    buttonHandler->onPointerDownEvent.Add(this, &SP_UI_InGame_ControlSwipe::OnPointerDown);
    buttonHandler->onPointerUpEvent.Remove(this, &SP_UI_InGame_ControlSwipe::OnPointerUp);
    buttonHandler->onPointerUpEvent.Add(this, &SP_UI_InGame_ControlSwipe::OnPointerUp);
    circleTransform = buttonHandler->GetComponent<engine::RectTransform>();
  }
  if (dragHandler) {
    dragHandler->onDragEvent.Remove(this, &SP_UI_InGame_ControlSwipe::UpdateArrowDirsInfo);
    dragHandler->onDragEvent.Add(this, &SP_UI_InGame_ControlSwipe::UpdateArrowDirsInfo);
  }
  // Emptied first, so a repeated call does not append the same quarters again. The child order
  // matters: child i stands for direction i, and a child without an Animator still takes its place
  // in the list so that the later ones keep their index.
  quartersAnimators.clear();
  if (quartersPivot) {
    engine::Transform* pivot = quartersPivot->transform();
    for (int i = 0; i < pivot->childCount(); ++i)
      quartersAnimators.emplace_back(pivot->GetChild(i)->GetComponent<engine::Animator>());
  }
  // directionIndex starts at -1, which matches no direction, so the first Update shows and sends
  // the starting one.
  SetAnchorPoints(controlIdx);
  // A trap state outside the four directions shows direction 0.
  currentDirectionIndex = static_cast<int16_t>(initialState >= 0 && initialState < 4 ? initialState : 0);
}

void SP_UI_InGame_ControlSwipe::SetAnchorPoints(int16_t idx) {
  if (!circleTransform) return;
  const float x = idx % 2 == 0 ? anchorPointOffset : 1.0f - anchorPointOffset;
  circleTransform->SetAnchorMin({x, circleTransform->anchorMin().y});
  circleTransform->SetAnchorMax({x, circleTransform->anchorMax().y});
}

// This flag is on the pivot's own animator and follows the press; the flags on the single quarters
// are set in Update and follow the direction.
void SP_UI_InGame_ControlSwipe::OnPointerDown() {
  if (quartersPivot) quartersPivot->SetBool(ANIM_BOOL_SCALED, true);
}

void SP_UI_InGame_ControlSwipe::OnPointerUp() {
  if (quartersPivot) quartersPivot->SetBool(ANIM_BOOL_SCALED, false);
}

void SP_UI_InGame_ControlSwipe::UpdateArrowDirsInfo() {
  const engine::PointerEventData* data = dragHandler ? dragHandler->getPointerEventData() : nullptr;
  if (!data || !circleTransform) return;
  const glm::vec2 d = data->position - glm::vec2(circleTransform->transform()->position());
  // Close to the centre a small movement would swing the angle widely, so the last direction is
  // kept. With the default of 20, an offset of (12, 15) is about 19.2 long and is ignored.
  if (glm::length(d) < deadZone) return;
  angle = engine::SignedAngle(glm::vec2(1.0f, 0.0f), d);
  // Brings negative angles into the 0 to 360 range that the next line divides. An offset of (-30,
  // -40) measures about -127, becomes 233 and gives direction 1.
  if (angle < 0.0f) angle += 360.0f;
  // A limit belongs to the quarter above it, so exactly 90 gives 2. The result stays within 0 to
  // 3, which the lookup in kArrowAngles relies on.
  currentDirectionIndex = angle < 90.0f ? 3 : angle < 180.0f ? 2 : angle < 270.0f ? 1 : 0;
}

void SP_UI_InGame_ControlSwipe::Update() {
  SP_UI_InGame_Control::Update();
  if (currentDirectionIndex == directionIndex) return;
  directionIndex = currentDirectionIndex;
  // All quarters are set to Scaled first and the chosen one is then cleared, so the earlier choice
  // needs no separate reset.
  for (const auto& quarter : quartersAnimators)
    if (quarter) quarter->SetBool(ANIM_BOOL_SCALED, true);
  // The pivot may have fewer than four children, so the index is checked against the list.
  if (size_t(directionIndex) < quartersAnimators.size() && quartersAnimators[size_t(directionIndex)])
    quartersAnimators[size_t(directionIndex)]->SetBool(ANIM_BOOL_SCALED, false);
  if (arrowPivot) arrowPivot->SetRotation(engine::Euler(0.0f, 0.0f, kArrowAngles[directionIndex]));
  LevelControls* controls = Registry();
  // Without controls the pad has still shown the change; only the message is left out.
  if (!controls) return;
  MsgEvtSwipeMoved data;
  data.controlIndex = controlIdx;
  data.direction = directionIndex;
  controls->OnSwipeMoved(data);
}

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
