/*
 * Measures each frame how far two fingers moved apart or together.
 */
#include "input/PinchDetector.h"

#include <glm/geometric.hpp>

#include "engine/data/Reflector.h"
#include "engine/input/Input.h"

namespace Tolvan {

ENGINE_REGISTER(PinchDetector)

void PinchDetector::Reflect(engine::Reflector& r) { r.Field("_wheelSimulatorMultiplier", &PinchDetector::_wheelSimulatorMultiplier); }

void PinchDetector::Update() {
  const auto& touches = engine::Input::touches();
  if (touches.size() != 2) {
    pinchDelta_ = 0.0f;
    return;
  }
  const engine::Touch& a = touches[0];
  const engine::Touch& b = touches[1];
  const float now = glm::distance(a.position, b.position);
  // Subtracting each finger's movement restores last frame's positions. Fingers now at x 100 and
  // 200 that moved by -5 and +5 were 90 apart, so the delta is 10.
  const float before = glm::distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
  pinchDelta_ = now - before;
}

}  // namespace Tolvan
