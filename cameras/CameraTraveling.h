#pragma once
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
class RailCamera;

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

 private:
  RailCamera* railCamera();
  // The flight's end: reported to the level camera, then the move to the start shot.
  void FinishTraveling();
  engine::Vector3 ViewDirection();

  CompGetter<CameraConfig> _cameraConfig;
  CompGetter<LevelCamera> _levelCamera;
  CompGetter<SplinePath> _splinePath;
  engine::Ref<SplineInterpolator> splineInterpolator;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
