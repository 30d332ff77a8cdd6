/*
 * Turns raw acceleration records into a smoothed direction, a turning rate and a shake test.
 * Position and AngularVelocity share one sample list but store different things in it: Position
 * evens out the stored samples in place, while AngularVelocity stores vectors flattened onto the
 * axis's plane. Clear the list before switching from one to the other. The shake detector is
 * independent of that list, reads the device itself and needs Init before its first test.
 */
#include "input/AccelerometerCalculator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "engine/input/Input.h"
#include "engine/math/VectorMath.h"
#include "engine/render/DebugLines.h"

ENGINE_REGISTER(AccelerometerCalculator)
ENGINE_REGISTER(MobileAccelerometerShakeDetector)

namespace {
constexpr float kDegToRad = 0.0174532924f;
constexpr float kDiagnosticRayScale = 3.0f;

// A float's seven significant digits without trailing zeros: "-25", not "-25.000000".
std::string AngleText(float degrees) {
  char buffer[32];
  std::snprintf(buffer, sizeof(buffer), "%.7g", double(degrees));
  return buffer;
}
}

void AccelerometerCalculator::Reflect(engine::Reflector& r) {
  r.Field("savingTimeRange", &AccelerometerCalculator::savingTimeRange);
  r.Field("minAccelerationMagnitud", &AccelerometerCalculator::minAccelerationMagnitud);
  r.Field("maxAngleDifference", &AccelerometerCalculator::maxAngleDifference);
  r.Field("reference", &AccelerometerCalculator::reference);
}

// Averages the window after spacing its samples evenly in time and limiting the turn between
// neighbours. The first two readings only fill the list and come back unchanged.
engine::Vector3 AccelerometerCalculator::Position(const MsgEvtAccelGyroChanged& data) {
  const AccelerometerCalculatorData sample{data.acceleration, data.timestamp};
  engine::Vector3 sum = data.acceleration;
  if (accelerations.size() <= 1) {
    accelerations.push_back(sample);
    return data.acceleration;
  }
  float span = data.timestamp - accelerations.front().timestamp;
  // A reading no newer than the oldest sample is returned but not stored, as the step below needs
  // a positive span.
  if (span <= 0.0f) return data.acceleration;
  accelerations.push_back(sample);
  const size_t n = accelerations.size();
  // For samples at 0.00, 0.06 and 0.10 s the step is 0.05 s. The middle one is interpolated at
  // 0.05 / 0.06 of the way from its predecessor and restamped 0.05.
  const float step = span / float(n - 1);
  for (size_t i = 1; i < n; ++i) {
    const AccelerometerCalculatorData& prev = accelerations[i - 1];
    AccelerometerCalculatorData& cur = accelerations[i];
    cur.acceleration = engine::Lerp(prev.acceleration, cur.acceleration, step / (cur.timestamp - prev.timestamp));
    cur.timestamp = prev.timestamp + step;
    // Measured against the already adjusted predecessor, so one wild reading can turn the
    // direction by at most maxAngleDifference.
    const float a = std::min(engine::Angle(cur.acceleration, prev.acceleration), maxAngleDifference);
    cur.acceleration = engine::RotateTowards(prev.acceleration, cur.acceleration, a * kDegToRad, 0.0f);
    sum += cur.acceleration;
  }
  // The sum holds n terms: the new raw reading and the n - 1 adjusted samples.
  const engine::Vector3 result = sum / float(n);
  // Trimming follows the average, so samples dropped here still counted in this result. With a
  // range of 0.15 and a reading at 0.18, a sample at 0.00 goes and one at 0.06 stays.
  while (!accelerations.empty() && span > savingTimeRange) {
    accelerations.erase(accelerations.begin());
    if (accelerations.empty()) break;
    span = data.timestamp - accelerations.front().timestamp;
  }
  return result;
}

float AccelerometerCalculator::AngularVelocity(const MsgEvtAccelGyroChanged& data, engine::Vector3 axis,
                                               engine::Vector3 referenceDirection) {
  engine::Vector3 v = engine::ProjectOnPlane(data.acceleration, axis);
  // With almost all of the acceleration along the axis, the flattened vector is too short to give
  // a reliable direction.
  if (engine::Magnitude(v) < minAccelerationMagnitud) return 0.0f;
  const float s = engine::SignedAngle(v, referenceDirection, axis);
  // Only directions on this side of the reference are stored; for others the rate still comes from
  // the samples already held.
  if (s >= 0.0f && s <= 180.0f) {
    if (accelerations.size() > 1) {
      const engine::Vector3 last = accelerations.back().acceleration;
      const float d = engine::SignedAngle(last, v, axis);
      if (std::fabs(d) > maxAngleDifference) {
        // Turns the vector back by the excess only: with a limit of 10 and a jump of 25 degrees it
        // goes back 15, leaving 10.
        v = engine::RotateTowards(v, last, (std::fabs(d) - maxAngleDifference) * kDegToRad, 1.0f);
        const float sign = d < 0 ? -1.0f : 1.0f;
        // Logs an oversized jump only when its direction differs from the last one logged, which
        // keeps a steady turn from flooding the log.
        if (sign != lastSign) {
          lastSign = sign;
          engine::Debug::Log("angle: " + AngleText(d));
        }
      }
    }
    if (const engine::Transform* ref = reference.get(); ref && ref->sceneObject()->activeInHierarchy())
      engine::DebugLines::DrawRay(ref->position(), v * kDiagnosticRayScale, engine::DebugLines::color());
    accelerations.push_back({v, data.timestamp});
  }
  if (accelerations.size() <= 2) return 0.0f;
  // A copy, because the erase below would invalidate a reference to the front element.
  AccelerometerCalculatorData prev = accelerations.front();
  // At least three samples are held here and at most one goes, so n - 1 is never zero.
  if (data.timestamp - accelerations.front().timestamp > savingTimeRange) accelerations.erase(accelerations.begin());
  const size_t n = accelerations.size();
  float sum = 0.0f;
  for (size_t i = 1; i < n; ++i) {
    const AccelerometerCalculatorData& cur = accelerations[i];
    // A turn of 5 degrees in 0.02 s is 0.0873 / 0.02, about 4.4 radians per second.
    const float angle =
        std::clamp(engine::SignedAngle(prev.acceleration, cur.acceleration, axis), -maxAngleDifference, maxAngleDifference) *
        kDegToRad;
    const float dt = cur.timestamp - prev.timestamp;
    // Two samples of one moment turn at no measurable rate.
    if (dt != 0.0f) sum += angle / dt;
    prev = cur;
  }
  return sum / float(n - 1);
}

void MobileAccelerometerShakeDetector::Reflect(engine::Reflector& r) {
  r.Field("_accelerometerUpdateInterval", &MobileAccelerometerShakeDetector::_accelerometerUpdateInterval);
  r.Field("_lowPassKernelWidthInSeconds", &MobileAccelerometerShakeDetector::_lowPassKernelWidthInSeconds);
  r.Field("_shakeDetectionThreshold", &MobileAccelerometerShakeDetector::_shakeDetectionThreshold);
}

void MobileAccelerometerShakeDetector::Init(float accelerometerUpdateInterval, float lowPassKernelWidthInSeconds,
                                            float shakeDetectionTrreshold) {
  _accelerometerUpdateInterval = accelerometerUpdateInterval;
  // Stored squared so that IsShaking can compare squared lengths without a root: a threshold of 2
  // becomes 4.
  _shakeDetectionThreshold = shakeDetectionTrreshold * shakeDetectionTrreshold;
  // The share of the gap closed by each call: an interval of 1/60 s and a width of 1 s give about
  // 0.017.
  _lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
  // Starts from the present reading; starting from zero, gravity alone would look like a sudden
  // change.
  _lowPassValue = engine::Input::acceleration();
}

bool MobileAccelerometerShakeDetector::IsShaking() {
  const engine::Vector3 a = engine::Input::acceleration();
  // Each call moves the average, so call this once per update interval; extra calls make it catch
  // up faster and hide a shake.
  _lowPassValue = engine::Lerp(_lowPassValue, a, _lowPassFilterFactor);
  return engine::SqrMagnitude(a - _lowPassValue) >= _shakeDetectionThreshold;
}
