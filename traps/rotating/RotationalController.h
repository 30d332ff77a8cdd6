#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "traps/base/MsgEvt.h"

class AccelerometerCalculator;

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

class Trap;
class TrapBodyRotator;
class RotationalControllerVisualFeedback;

// The tilt detector of the tilt rotator: one step of its rotator each time the device is tilted
// past the switch angle to an armed side; a side is armed again only once the device has come back
// within the recover angle.
class RotationalController : public engine::Behaviour {
  ENGINE_TYPE(RotationalController, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  // Measures one attitude record: the tilt about `axis`, from `reference`.
  void OnAccelerometerMoved(const MsgEvtAccelGyroChanged& data, const engine::Vector3& axis,
                            const engine::Vector3& reference);

  float switchAngle() const { return portrait ? portraitSwitchAngle : landscapeSwitchAngle; }
  float angleZone() const { return portrait ? portraitAngleZone : landscapeAngleZone; }
  float angleToRecover() const { return portrait ? angleToRecoverPortrait : angleToRecoverLandscape; }

  engine::Ref<TrapBodyRotator> trapBodyRotator;
  engine::Ref<AccelerometerCalculator> accelerometerCalculator;
  // -1, 0 or +1.
  int32_t lastDirection = 0;
  // Degrees, by screen orientation.
  float portraitSwitchAngle = 35.0f;
  float landscapeSwitchAngle = 40.0f;
  float portraitAngleZone = 10.0f;
  float landscapeAngleZone = 10.0f;
  float angleToRecoverPortrait = 25.0f;
  float angleToRecoverLandscape = 30.0f;
  float minMagnitude = 0.1f;
  engine::Ref<Trap> trap;
  // Last measured signed tilt, degrees.
  float angle = 0.0f;
  bool portrait = false;
  bool canDoItL = false;
  bool canDoItR = false;
  engine::Ref<engine::SceneObject> visualFeedbackTemplate;
  engine::Ref<engine::Transform> visualFeedbackTrans;
  engine::Ref<RotationalControllerVisualFeedback> visualFeedback;
  bool bShowVisualFeedback = false;

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool _reportedNoCalculator = false;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
