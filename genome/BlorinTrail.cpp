/*
 * Moves the trail's length towards a target in Update; FadeIn and FadeOut just set that target and
 * switch things on. Once the trail is gone the component disables itself, so a new fade has to go
 * through SwitchOn.
 */
#include "genome/BlorinTrail.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/render/TrailRenderer.h"

namespace Tolvan::Blorins {

ENGINE_REGISTER(BlorinTrail)

namespace {
constexpr float kGone = 0.001f;
}

void BlorinTrail::Reflect(engine::Reflector& r) { r.Field("fadeTime", &BlorinTrail::fadeTime); }

void BlorinTrail::Awake() {
  engine::Behaviour::Awake();
  // Target and original start equal, so nothing fades until a fade is asked for.
  if (engine::TrailRenderer* trail = trailRenderer()) _originalTrailTime = _targetTrailTime = trail->time;
}

void BlorinTrail::FadeIn() {
  _targetTrailTime = _originalTrailTime;
  SwitchOn();
}

void BlorinTrail::FadeOut() {
  _targetTrailTime = 0.0f;
  SwitchOn();
}

void BlorinTrail::ResetTrail() { StartRoutine(CoResetTrail()); }

engine::Routine BlorinTrail::CoResetTrail() {
  engine::TrailRenderer* trail = trailRenderer();
  if (!trail) co_return;
  const float length = trail->time;
  trail->time = 0.0f;
  trail->Clear();
  co_await engine::Wait::NextFrame{};
  // Fetched again because the renderer may have gone during the wait.
  if (engine::TrailRenderer* still = trailRenderer()) still->time = length;
}

void BlorinTrail::SwitchOn() {
  if (engine::TrailRenderer* trail = trailRenderer()) trail->SetEnabled(true);
  SetEnabled(true);
}

void BlorinTrail::Update() {
  engine::Behaviour::Update();
  engine::TrailRenderer* trail = trailRenderer();
  if (!trail) return;
  const float before = _targetTrailTime - trail->time;
  // At length 0.49 with target 0.5, a step of 0.02 gives 0.51; the difference changes sign, so the
  // length is set to 0.5.
  if (std::abs(before) > kGone) {
    trail->time += std::copysign(engine::Time::deltaTime(), before);
    // Crossing the target ends the fade on it exactly.
    if ((_targetTrailTime - trail->time) * before < 0.0f) trail->time = _targetTrailTime;
  }
  if (trail->time <= kGone) {
    trail->SetEnabled(false);
    SetEnabled(false);
  }
}

}  // namespace Tolvan::Blorins
