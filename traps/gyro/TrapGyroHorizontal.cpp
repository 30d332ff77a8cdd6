#include "traps/gyro/TrapGyroHorizontal.h"

#include <algorithm>
#include <cmath>

#include "creatures/Character.h"
#include "creatures/WayPoint.h"
#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/math/VectorMath.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(TrapGyroHorizontal)

void TrapGyroHorizontal::Reflect(engine::Reflector& r) {
  Trap::Reflect(r);
  r.Field("trapBodyRotator", &TrapGyroHorizontal::trapBodyRotator);
  r.Field("_frontWayPoint", &TrapGyroHorizontal::_frontWayPoint);
  r.Field("_backWayPoint", &TrapGyroHorizontal::_backWayPoint);
  r.Field("possibleLandingPoints", &TrapGyroHorizontal::possibleLandingPoints);
  r.Field("maxWayPointRotation", &TrapGyroHorizontal::maxWayPointRotation);
  r.Field("maxSeekWayPointRotation", &TrapGyroHorizontal::maxSeekWayPointRotation);
}

engine::Vector3 TrapGyroHorizontal::velocity(Character* character) {
  const engine::Vector3 combined = Trap::velocity(character);
  engine::Rigidbody* platform = body();
  if (!character || !platform) return combined;
  const engine::Vector3 r = character->transform()->position() - platform->position();
  const engine::Vector3 w = platform->angularVelocity();
  const float dt = engine::Time::fixedDeltaTime();
  const engine::Vector3 tangent = engine::Cross(w, r);
  const engine::Vector3 radial = engine::Normalize(engine::Cross(tangent, w));
  const engine::Vector3 radius = radial * engine::Dot(r, radial);
  const float theta = engine::Magnitude(w) * dt;
  const float length = engine::Magnitude(radius);
  // Along the chord of this step's arc: forward along the tangent and in toward the axis.
  const engine::Vector3 step = engine::Normalize(tangent) * (length * std::sin(theta)) +
                               -engine::Normalize(radius) * (length * (1.0f - std::cos(theta)));
  return combined + step / dt;
}

void TrapGyroHorizontal::OnAccelerometerTurned(const MsgEvtAccelGyroTurned& data) {
  LaunchInputEffect(data.direction > 0 ? 0 : 1, false);
  if (trapBodyRotator) trapBodyRotator->Rotate(data.direction);
}

void TrapGyroHorizontal::Update() {
  Trap::Update();
  engine::Rigidbody* platform = body();
  if (!platform) return;
  const engine::Vector3 forward = platform->rotation() * engine::Vec3::forward;
  PlaceExit(_frontWayPoint, forward);
  PlaceExit(_backWayPoint, -forward);
}

void TrapGyroHorizontal::PlaceExit(WayPoint* exit, const engine::Vector3& direction) {
  if (!exit) return;
  engine::Rigidbody* platform = body();
  const engine::Vector3 center = platform->position();
  const engine::Vector3 right = platform->rotation() * engine::Vec3::right;
  float bestAngle = 360.0f;
  engine::Vector3 best = direction;
  for (const auto& point : possibleLandingPoints) {
    if (!point) continue;
    const engine::Vector3 toPoint = point->position() - center;
    const float angle = engine::Angle(direction, toPoint);
    if (angle < 90.0f && angle < bestAngle) {
      best = toPoint;
      bestAngle = angle;
    }
  }
  const float side = engine::Sign(engine::Dot(right, best));
  const float bend = bestAngle > maxSeekWayPointRotation ? 0.0f : std::min(maxWayPointRotation, bestAngle);
  const engine::Vector3 bent =
      engine::Normalize(direction + right * (side * std::tan(bend * engine::kDeg2Rad)));
  const float distance = engine::Distance(exit->position(), center);
  exit->transform()->SetPosition(center + bent * distance);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
