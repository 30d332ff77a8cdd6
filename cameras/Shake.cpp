#include "cameras/Shake.h"

#include <algorithm>

#include "cameras/CameraInterpolator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "framework/core/PositionInterpolator.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(Shake)

void Shake::TShakeParams::Reflect(engine::Reflector& r) {
  r.Field("duration", &TShakeParams::duration);
  r.Field("magnitude", &TShakeParams::magnitude);
}

void Shake::DoShake(TShakeParams parameters, int priority) {
  if (auto* tween = sceneObject()->GetComponent<PositionInterpolator>(); tween && tween->interpolating()) return;
  if (auto* tween = sceneObject()->GetComponent<CameraInterpolator>(); tween && tween->interpolating()) return;
  if (_shaking && _currShakePriority >= priority) return;
  // A shake that takes over a running one keeps that one's rest position, so the camera ends
  // where it stood before the first of them.
  if (!_shaking) _restPosition = transform()->localPosition();
  _shaking = true;
  StartRoutine(CoShake(parameters, priority, ++_generation));
}

void Shake::OnDisable() {
  engine::Behaviour::OnDisable();
  // Switching the camera off stops the routine: put the camera back and accept shakes again.
  if (_shaking) {
    transform()->SetLocalPosition(_restPosition);
    _shaking = false;
  }
}

engine::Routine Shake::CoShake(TShakeParams parameters, int priority, unsigned generation) {
  float elapsed = 0.0f;
  _currShakePriority = priority;
  for (;;) {
    // Taken over: the newer shake owns the camera and the flag now.
    if (generation != _generation) co_return;
    if (elapsed >= parameters.duration) {
      transform()->SetLocalPosition(_restPosition);
      _shaking = false;
      co_return;
    }
    elapsed += engine::Time::deltaTime();
    const float k = std::clamp(elapsed / parameters.duration * 4.0f - 3.0f, 0.0f, 1.0f);
    const float a = (1.0f - k) * parameters.magnitude;
    const float r1 = engine::Random::value();
    const float r2 = engine::Random::value();
    transform()->SetLocalPosition(_restPosition + engine::Vector3((2.0f * r1 - 1.0f) * a, (2.0f * r2 - 1.0f) * a, 0.0f));
    co_await engine::Wait::NextFrame{};
  }
}

}  // namespace Tolvan::Blorins::BlorinsWorld
