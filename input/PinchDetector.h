#pragma once
#include "framework/core/NonPersistentSingleton.h"

namespace Tolvan {

// The change this frame of the distance between two fingers; positive as they spread, 0 unless
// exactly two fingers are down.
class PinchDetector : public NonPersistentSingleton<PinchDetector> {
 public:
  ENGINE_TYPE(PinchDetector, NonPersistentSingleton<PinchDetector>)
  static void Reflect(engine::Reflector& r);

  float _wheelSimulatorMultiplier = 20.0f;
  static constexpr float _kMinDelta = 0.001f;
  float _pinchDelta() const { return pinchDelta_; }

 protected:
  void Update() override;

 private:
  float pinchDelta_ = 0.0f;
};

}  // namespace Tolvan
