#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "traps/base/MsgEvt.h"
#include "ui/controls/SP_UI_InGame_Control.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// The shake widget: the growth of the device's angle to up over a half-second window is its
// angular speed; past minAngularSpeed it is a shake and goes to the control.
class SP_UI_InGame_ControlAccel : public SP_UI_InGame_Control {
  ENGINE_TYPE(SP_UI_InGame_ControlAccel, SP_UI_InGame_Control)

 public:
  static void Reflect(engine::Reflector& r);

  static constexpr float UI_FILL_SPEED = 20.0f;

  void Initialise(int initialState) override;
  void OnAccelerometerMoved(MsgEvtAccelGyroChanged data);
  void HandleFillImage();
  void SendInput();

  float savingTimeRange = 0.5f;
  float minAngularSpeed = 1.0f;
  engine::Ref<engine::RectTransform> fillImage;
  glm::vec3 prevAccel{0.0f};
  float angularVelocityAverage = 0.0f;
  std::vector<MsgEvtAccelGyroChanged> accelerations;
  int16_t lastSeqNumber = 0;

 protected:
  void Update() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
