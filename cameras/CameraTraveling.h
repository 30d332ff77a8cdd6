#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "framework/core/CompGetter.h"

class SplinePath;

namespace engine {
class Reflector;
}

namespace Tolvan {
class SplineInterpolator;
}

namespace Tolvan::Blorins::BlorinsWorld {

class CameraConfig;
class LevelCamera;
class Platform;
class RailCamera;
class Trap;

// The intro fly-over: the rail camera object flies once along the level's spline path, held
// distanceFromSpline behind it, then moves to the start shot. A retried level skips the flight.
// A fly-over that cannot run (no rail camera, no path, the object switched off) is reported
// finished at once, so that the level never waits for it.
class CameraTraveling : public engine::Behaviour {
  ENGINE_TYPE(CameraTraveling, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  // Out of line: the cached lookups need their complete types.
  CameraTraveling();
  ~CameraTraveling() override;

  // Called once by the level camera's set-up: places the rig and starts the fly-over.
  void Init();
  // Puts the rail camera object there, and the body its spring joint pulls, with no spring motion.
  void SetCameraPosition(const engine::Vector3& positionToSet);

  engine::Routine CoSplineTraveling();
  engine::Routine CoTravelingToStartLevelCameraShot();

  // Among this object and its ancestors, looked up once.
  CameraConfig* cameraConfig();
  LevelCamera* levelCamera();
  // Among this object and its descendants, looked up once.
  SplinePath* splinePath();

  float speed = 3.0f;
  float distanceFromSpline = 18.0f;
  float delayBeforeTraveling = 0.25f;
  float delayAfterTraveling = 0.5f;
  float travelingToStartSpeed = 3.0f;
  // The trap-indicator schedule: the flight passes the flagged traps of _splineTraps at the
  // mover's normalised positions in showIndicatorTimes, and each trap's indicator is due for
  // indicatorsShowTime seconds from then.
  float indicatorsShowTime = 3.0f;
  std::vector<engine::Ref<Platform>> _splineTraps;
  std::vector<bool> _includeTrapOnSpline;
  std::vector<float> showIndicatorTimes;

  // The trap whose indicator is due now; none between traps and once the schedule is over.
  Trap* currentIndicatorTrap() const;
  int32_t indicatorIndex() const { return indicatorTrapIdx; }

 protected:
  void Update() override;

 private:
  // The flagged entries of _splineTraps that are traps, in order.
  void CollectIndicatorTraps();
  RailCamera* railCamera();
  // The flight's end: reported to the level camera, then the move to the start shot.
  void FinishTraveling();
  engine::Vector3 ViewDirection();

  CompGetter<CameraConfig> _cameraConfig;
  CompGetter<LevelCamera> _levelCamera;
  CompGetter<SplinePath> _splinePath;
  engine::Ref<SplineInterpolator> splineInterpolator;
  std::vector<engine::Ref<Trap>> _splineIndicatorTraps;
  int32_t indicatorTrapIdx = 0;
  float _indicatorShownAt = -1.0f;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
