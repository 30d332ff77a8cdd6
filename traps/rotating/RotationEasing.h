#pragma once
#include "engine/core/Time.h"
#include "engine/math/Math.h"

namespace Tolvan::Blorins::BlorinsWorld {

// One frame of the easing the rotating block and the flip platform share: while the shown angle
// is a degree or more off the target it eases toward it by frame time x speed and the turn is
// moving; otherwise it is at rest, to be shown at the target.
inline bool StepRotationEasing(float& currentAngle, float angleToSet, float rotationSpeed) {
  const bool moving = currentAngle <= angleToSet - 1.0f || currentAngle >= angleToSet + 1.0f;
  if (moving) currentAngle = engine::Lerp(currentAngle, angleToSet, engine::Time::deltaTime() * rotationSpeed);
  return moving;
}

}  // namespace Tolvan::Blorins::BlorinsWorld
