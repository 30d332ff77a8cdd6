/*
 * Switches the gyroscope on at start and, each frame, sets the object's rotation from the device
 * attitude, brought into scene axes, weakened by _sensibility and then filtered axis by axis.
 */
#include "genome/GyroRotation.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "engine/input/Input.h"
#include "engine/math/Rotation.h"

namespace Tolvan::Blorins {

ENGINE_REGISTER(GyroRotation)

void GyroRotation::Reflect(engine::Reflector& r) {
  r.Field("_applyX", &GyroRotation::_applyX);
  r.Field("_applyY", &GyroRotation::_applyY);
  r.Field("_applyZ", &GyroRotation::_applyZ);
  r.Field("_sensibility", &GyroRotation::_sensibility);
}

void GyroRotation::Start() {
  engine::Behaviour::Start();
  engine::Gyroscope::SetEnabled(true);
}

void GyroRotation::Update() {
  engine::Behaviour::Update();
  const glm::quat q = engine::Gyroscope::attitude();
  // The device's right-handed attitude in the scene's left-handed axes.
  const glm::quat device(q.w, q.x, -q.z, q.y);
  // Blending starts from the identity each frame, so _sensibility scales the turn and does not
  // smooth it over time: 0.5 gives half the device's rotation.
  const glm::quat blended = glm::slerp(glm::quat(1.0f, 0.0f, 0.0f, 0.0f), device, std::clamp(_sensibility, 0.0f, 1.0f));
  const engine::Vector3 target = engine::EulerAngles(blended);
  // Axes that are switched off keep the angle the object has now.
  const engine::Vector3 current = engine::EulerAngles(transform()->rotation());
  transform()->SetRotation(engine::Euler(_applyX ? target.x : current.x, _applyY ? target.y : current.y,
                                         _applyZ ? target.z : current.z));
}

}  // namespace Tolvan::Blorins
