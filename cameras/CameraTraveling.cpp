#include "cameras/CameraTraveling.h"

#include <string>

#include "cameras/CameraConfig.h"
#include "cameras/LevelCamera.h"
#include "cameras/RailCamera.h"
#include "cameras/RailCameraConfig.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "framework/core/PositionInterpolator.h"
#include "framework/core/SplineInterpolator.h"
#include "framework/core/SplinePath.h"
#include "level/GameSession.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(CameraTraveling)

namespace {

// A retry skips the flight once: the flag is read and cleared here.
bool TakePreventTraveling() {
  GameSession* session = NonPersistentSingleton<GameSession>::Get();
  if (!session || !session->preventTraveling) return false;
  session->preventTraveling = false;
  return true;
}

// A speed of 0 or less would never arrive: such a move takes no time.
float TravelTime(float distance, float speed, const char* what) {
  if (speed > 0.0f) return distance / speed;
  engine::Debug::LogWarning(std::string("[CameraTraveling] ") + what + " is not above 0: the move takes no time");
  return 0.0f;
}

}  // namespace

void CameraTraveling::Reflect(engine::Reflector& r) {
  r.Field("speed", &CameraTraveling::speed);
  r.Field("distanceFromSpline", &CameraTraveling::distanceFromSpline);
  r.Field("delayBeforeTraveling", &CameraTraveling::delayBeforeTraveling);
  r.Field("delayAfterTraveling", &CameraTraveling::delayAfterTraveling);
  r.Field("travelingToStartSpeed", &CameraTraveling::travelingToStartSpeed);
}

CameraTraveling::CameraTraveling() = default;
CameraTraveling::~CameraTraveling() = default;

CameraConfig* CameraTraveling::cameraConfig() { return _cameraConfig.GetInParent(this); }
LevelCamera* CameraTraveling::levelCamera() { return _levelCamera.GetInParent(this); }
SplinePath* CameraTraveling::splinePath() { return _splinePath.Get(this); }

RailCamera* CameraTraveling::railCamera() {
  LevelCamera* camera = levelCamera();
  return camera ? camera->railCamera() : nullptr;
}

engine::Vector3 CameraTraveling::ViewDirection() {
  RailCamera* rail = railCamera();
  return rail ? rail->transform()->forward() : engine::Vec3::forward;
}

void CameraTraveling::Init() {
  LevelCamera* camera = levelCamera();
  if (!camera) {
    engine::Debug::LogError("[CameraTraveling] No LevelCamera above the fly-over: nobody can be told of its end");
    return;
  }
  RailCamera* rail = railCamera();
  if (!rail) {
    engine::Debug::Log("[CameraTraveling] The level camera has no rail camera to fly: the fly-over is over at once");
    camera->InitialCameraTravelingDone();
    return;
  }
  splineInterpolator = rail->sceneObject()->GetComponent<SplineInterpolator>();
  SplinePath* path = splinePath();
  // The camera set-up may come before the path has sampled its points.
  if (path && !path->awake()) path->RemoveNullPathPoints();
  const bool pathHasNodes = path && path->transform()->childCount() > 0;
  if (TakePreventTraveling()) {
    if (pathHasNodes) SetCameraPosition(path->GetPositionAt(1.0f) - ViewDirection() * distanceFromSpline);
    // The rail camera stays off until the move to the start shot or the countdown is over, so
    // that this move is the one that shows.
    camera->InitialCameraTravelingStart();
    camera->InitialCameraTravelingDone();
    if (sceneObject()->activeInHierarchy()) StartRoutine(CoTravelingToStartLevelCameraShot());
    return;
  }
  if (pathHasNodes) SetCameraPosition(path->GetPositionAt(0.0f) - ViewDirection() * distanceFromSpline);
  StartRoutine(CoSplineTraveling());
}

void CameraTraveling::SetCameraPosition(const engine::Vector3& positionToSet) {
  RailCamera* rail = railCamera();
  if (!rail) return;
  rail->transform()->SetPosition(positionToSet);
  if (engine::SpringJoint* joint = rail->springJoint())
    if (engine::Rigidbody* body = joint->connectedBody()) body->SetPosition(positionToSet);
}

engine::Routine CameraTraveling::CoSplineTraveling() {
  SplinePath* path = splinePath();
  engine::Transform* firstPoint = nullptr;
  if (path)
    for (const auto& point : path->_pathPoints)
      if (point) {
        firstPoint = point.get();
        break;
      }
  if (!firstPoint) {
    engine::Debug::Log("[CameraTraveling] The spline path has no points: the flight is skipped");
  } else {
    levelCamera()->InitialCameraTravelingStart();
    // A target-camera level has removed the rail camera behaviour: the flight starts where its object stands.
    if (RailCamera* rail = railCamera())
      rail->transform()->SetPosition(firstPoint->position() - ViewDirection() * distanceFromSpline);
    if (SplineInterpolator* mover = splineInterpolator.get()) {
      mover->_interpolationTime = TravelTime(path->length(), speed, "speed");
      mover->backOffset = distanceFromSpline;
      co_await engine::Wait::EndOfFrame{};
      co_await engine::Wait::Seconds{delayBeforeTraveling};
      // The mover or the path may have gone meanwhile; a mover that cannot run ends the wait.
      if ((mover = splineInterpolator.get()) && (path = splinePath())) {
        mover->InterpolateOnSpline(path);
        engine::Wait::While flying{[this] {
          SplineInterpolator* running = splineInterpolator.get();
          return running && running->isActiveAndEnabled() && running->interpolating();
        }};
        co_await std::move(flying);
      }
    } else {
      engine::Debug::LogError("[CameraPath] No spline interpolator found!");
    }
  }
  FinishTraveling();
  co_await engine::Wait::NextFrame{};
}

void CameraTraveling::FinishTraveling() {
  if (LevelCamera* camera = levelCamera()) camera->InitialCameraTravelingDone();
  // Ending the intro at once switches this object off: the move to the start shot then never runs.
  if (sceneObject()->activeInHierarchy()) StartRoutine(CoTravelingToStartLevelCameraShot());
}

engine::Routine CameraTraveling::CoTravelingToStartLevelCameraShot() {
  co_await engine::Wait::Seconds{delayAfterTraveling};
  RailCamera* rail = railCamera();
  if (!rail) co_return;
  if (SplineInterpolator* mover = splineInterpolator.get()) engine::Object::Destroy(mover);
  // On a target camera level there is no start shot to move to.
  auto* config = dynamic_cast<RailCameraConfig*>(cameraConfig());
  if (!config) co_return;
  PositionInterpolator* tween = rail->sceneObject()->GetComponent<PositionInterpolator>();
  if (!tween) {
    engine::Debug::LogWarning("[CameraTraveling] The rail camera has no PositionInterpolator: no move to the start shot");
  } else {
    const engine::Vector3 target = config->GetInitialCameraPosition();
    tween->_interpolationTime =
        TravelTime(engine::Distance(rail->transform()->position(), target), travelingToStartSpeed, "travelingToStartSpeed");
    tween->InterpolateTo(target);
    engine::Ref<PositionInterpolator> moving = tween;
    engine::Wait::While travelling{[moving] { return moving && moving->isActiveAndEnabled() && moving->interpolating(); }};
    co_await std::move(travelling);
  }
  if (LevelCamera* camera = levelCamera()) camera->OnFinishCameraTraveling();
}

}  // namespace Tolvan::Blorins::BlorinsWorld
