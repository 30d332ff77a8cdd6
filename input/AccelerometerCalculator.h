#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "traps/base/MsgEvt.h"

namespace engine {
class Transform;
}

struct AccelerometerCalculatorData {
  engine::Vector3 acceleration{0.0f};
  float timestamp = 0.0f;
};

// Steadier readings of the device's acceleration over a short window of tilt records: a
// smoothed direction, and the mean turning rate about an axis.
class AccelerometerCalculator : public engine::Behaviour {
 public:
  ENGINE_TYPE(AccelerometerCalculator, engine::Behaviour)
  static void Reflect(engine::Reflector& r);

  float savingTimeRange = 0.15f;
  float maxAngleDifference = 10.0f;
  std::vector<AccelerometerCalculatorData> accelerations;
  engine::Ref<engine::Transform> reference;

  engine::Vector3 Position(const MsgEvtAccelGyroChanged& data);
  // Radians per second about the axis.
  float AngularVelocity(const MsgEvtAccelGyroChanged& data, engine::Vector3 axis, engine::Vector3 referenceDirection);
  void Clear() { accelerations.clear(); }

 private:
  float minAccelerationMagnitud = 0.15f;
  float lastSign = 1.0f;
};

// A low-pass shake test of the device's acceleration.
class MobileAccelerometerShakeDetector : public engine::Behaviour {
 public:
  ENGINE_TYPE(MobileAccelerometerShakeDetector, engine::Behaviour)
  static void Reflect(engine::Reflector& r);

  void Init(float accelerometerUpdateInterval, float lowPassKernelWidthInSeconds, float shakeDetectionTrreshold);
  bool IsShaking();

  float _accelerometerUpdateInterval = 1.0f / 60.0f;
  float _lowPassKernelWidthInSeconds = 1.0f;
  float _shakeDetectionThreshold = 2.0f;
  float _lowPassFilterFactor = 0.0f;
  engine::Vector3 _lowPassValue{0.0f};
};
