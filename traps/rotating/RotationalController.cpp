#include "traps/rotating/RotationalController.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Reflector.h"
#include "engine/math/VectorMath.h"
#include "framework/services/EffectsManager.h"
#include "input/AccelerometerCalculator.h"
#include "traps/base/Trap.h"
#include "traps/gyro/TrapBodyRotator.h"
#include "traps/rotating/RotationalControllerVisualFeedback.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(RotationalController)

void RotationalController::Reflect(engine::Reflector& r) {
  r.Field("trapBodyRotator", &RotationalController::trapBodyRotator);
  r.Field("accelerometerCalculator", &RotationalController::accelerometerCalculator);
  r.Field("lastDirection", &RotationalController::lastDirection);
  r.Field("portraitSwitchAngle", &RotationalController::portraitSwitchAngle);
  r.Field("landscapeSwitchAngle", &RotationalController::landscapeSwitchAngle);
  r.Field("portraitAngleZone", &RotationalController::portraitAngleZone);
  r.Field("landscapeAngleZone", &RotationalController::landscapeAngleZone);
  r.Field("angleToRecoverPortrait", &RotationalController::angleToRecoverPortrait);
  r.Field("angleToRecoverLandscape", &RotationalController::angleToRecoverLandscape);
  r.Field("minMagnitude", &RotationalController::minMagnitude);
  r.Field("trap", &RotationalController::trap);
  r.Field("visualFeedbackTemplate", &RotationalController::visualFeedbackTemplate);
  r.Field("visualFeedbackTrans", &RotationalController::visualFeedbackTrans);
  r.Field("bShowVisualFeedback", &RotationalController::bShowVisualFeedback);
}

void RotationalController::Awake() {
  engine::Behaviour::Awake();
  if (!bShowVisualFeedback || !visualFeedbackTemplate || !visualFeedbackTrans) return;
  engine::SceneObject* overlay = engine::Instantiate(visualFeedbackTemplate.get(), visualFeedbackTrans.get());
  visualFeedback = overlay ? overlay->GetComponentInChildren<RotationalControllerVisualFeedback>(true) : nullptr;
}

void RotationalController::Update() {
  engine::Behaviour::Update();
  if (!bShowVisualFeedback || !visualFeedback) return;
  visualFeedback->UpdateGUI(angle, switchAngle(), lastDirection, canDoItL, canDoItR, angleToRecover());
}

void RotationalController::OnAccelerometerMoved(const MsgEvtAccelGyroChanged& data, const engine::Vector3& axis,
                                                const engine::Vector3& reference) {
  if (!accelerometerCalculator) {
    if (!_reportedNoCalculator)
      engine::Debug::LogWarning("[RotationalController::OnAccelerometerMoved] " + sceneObject()->name() +
                                " has no accelerometer calculator; the tilt is not measured");
    _reportedNoCalculator = true;
    return;
  }
  const engine::Vector3 p = engine::ProjectOnPlane(accelerometerCalculator->Position(data), axis);
  const float length = engine::Magnitude(p);
  // A reading that is not a number measures nothing.
  if (!std::isfinite(length) || length < minMagnitude) return;
  angle = engine::SignedAngle(reference, p, axis);
  portrait = data.portrait;
  const float S = switchAngle(), Z = angleZone(), R = angleToRecover();
  const int32_t s = angle >= 0.0f ? 1 : -1;
  const float a = std::fabs(angle);
  const bool armed = s > 0 ? canDoItL : canDoItR;
  const int32_t d = a > S - Z * static_cast<float>(std::abs(lastDirection)) && armed ? s : 0;
  if (d != lastDirection) {
    lastDirection = d;
    if (d != 0) {
      if (trapBodyRotator) trapBodyRotator->Rotate(d);
      if (trap) {
        trap->LaunchInputEffect();
        EffectsManager::Launch("GyroSfx", trap->transform());
      }
      canDoItL = canDoItR = false;
    }
  }
  if (a <= R && s > 0) canDoItL = true;
  if (a > R && s > 0) canDoItR = false;
  if (a <= R && s < 0) canDoItR = true;
  if (a > R && s < 0) canDoItL = false;
}

}  // namespace Tolvan::Blorins::BlorinsWorld
