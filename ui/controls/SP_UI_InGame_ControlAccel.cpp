/*
 * Detects a shake by sampling the motion sensors each frame and measuring how fast the angle
 * between the acceleration and up has grown over a time window. Update builds a record,
 * OnAccelerometerMoved adds it and works out the speed, and SendInput reports a shake to the
 * level's registry. HandleFillImage shows the same speed as a scale.
 */
#include "ui/controls/SP_UI_InGame_ControlAccel.h"

#include <glm/trigonometric.hpp>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/math/VectorMath.h"
#include "traps/controls/LevelControls.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

ENGINE_REGISTER(SP_UI_InGame_ControlAccel)

void SP_UI_InGame_ControlAccel::Reflect(engine::Reflector& r) {
  SP_UI_InGame_Control::Reflect(r);
  r.Field("savingTimeRange", &SP_UI_InGame_ControlAccel::savingTimeRange);
  r.Field("minAngularSpeed", &SP_UI_InGame_ControlAccel::minAngularSpeed);
  r.Field("fillImage", &SP_UI_InGame_ControlAccel::fillImage);
}

void SP_UI_InGame_ControlAccel::Initialise(int initialState) {
  SP_UI_InGame_Control::Initialise(initialState);
  engine::Gyroscope::SetEnabled(true);
  engine::Compass::SetEnabled(true);
}

void SP_UI_InGame_ControlAccel::Update() {
  SP_UI_InGame_Control::Update();
  MsgEvtAccelGyroChanged record;
  record.controlIndex = controlIdx;
  record.timestamp = engine::Time::time();
  record.portrait = engine::Input::screenOrientation() == engine::ScreenOrientation::Portrait;
  record.attitude = engine::Gyroscope::attitude();
  record.acceleration = engine::Input::acceleration();
  record.magneticHeading = engine::Compass::magneticHeading();
  OnAccelerometerMoved(record);
  HandleFillImage();
  prevAccel = record.acceleration;
}

void SP_UI_InGame_ControlAccel::OnAccelerometerMoved(MsgEvtAccelGyroChanged data) {
  accelerations.push_back(data);
  if (accelerations.size() < 3) return;
  // Every entry that left the window goes, not one a frame: during a pause game time stands
  // still and the frames' entries pile up, and a window that drains one a frame while one comes a
  // frame would stay that long for ever and never measure a shake again. The span is measured from
  // the oldest entry all the same.
  const MsgEvtAccelGyroChanged first = accelerations.front();
  while (!accelerations.empty() && data.timestamp - accelerations.front().timestamp > savingTimeRange)
    accelerations.erase(accelerations.begin());
  if (accelerations.empty()) return;
  const MsgEvtAccelGyroChanged& last = accelerations.back();
  const float diff = last.timestamp - first.timestamp;
  // Until the samples cover the window, less 0.01 of slack, the speed keeps its previous value.
  // With a range of 0.5 a span of 0.48 is too short and 0.5 is enough.
  if (diff < savingTimeRange - 0.01f) return;
  const auto angleToUp = [](const MsgEvtAccelGyroChanged& s) {
    return glm::radians(engine::Angle(engine::Vec3::up, s.acceleration));
  };
  // Only growth counts: turning back towards up gives a negative speed, below a positive
  // threshold. From 10 to 50 degrees in 0.5 s is 0.698 / 0.5, about 1.4 rad/s, past the default
  // 1.0.
  angularVelocityAverage = (angleToUp(last) - angleToUp(first)) / diff;
  if (angularVelocityAverage > minAngularSpeed) {
    // The emptied window has to fill again before the next shake, so one movement is not reported
    // frame after frame.
    accelerations.clear();
    SendInput();
  }
}

void SP_UI_InGame_ControlAccel::HandleFillImage() {
  if (!fillImage) return;
  // The scale stays between a quarter and full size: against a threshold of 1.0, a speed of 0.1
  // gives 0.25 and 0.6 gives 0.6. A zero threshold gives full size without dividing.
  const float s = minAngularSpeed != 0.0f ? engine::Clamp(angularVelocityAverage / minAngularSpeed, 0.25f, 1.0f) : 1.0f;
  engine::Transform* fill = fillImage->transform();
  const float t = engine::Time::deltaTime() * UI_FILL_SPEED;
  const glm::vec3 from = fill->localScale();
  fill->SetLocalScale({engine::Lerp(from.x, s, t), engine::Lerp(from.y, s, t), engine::Lerp(from.z, 1.0f, t)});
}

void SP_UI_InGame_ControlAccel::SendInput() {
  LevelControls* controls = Registry();
  if (!controls) return;
  MsgEvtAccelGyroAngularVelocityChanged data;
  data.controlIndex = controlIdx;
  // Numbers only the shakes that reach a registry, since the return above comes first.
  lastSeqNumber = static_cast<int16_t>(lastSeqNumber + 1);
  data.seqNumber = lastSeqNumber;
  data.angularVelocityAverage = angularVelocityAverage;
  controls->OnAccelerometerAngularVelocityChanged(data);
}

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
