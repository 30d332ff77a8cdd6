#include "cameras/LevelCamera.h"

#include <algorithm>
#include <string>

#include "cameras/CameraInterpolator.h"
#include "cameras/CameraTraveling.h"
#include "cameras/RailCamera.h"
#include "cameras/VHSPostProcessEffect.h"
#include "creatures/Character.h"
#include "creatures/PathFinder.h"
#include "creatures/WayPoint.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflector.h"
#include "engine/math/VectorMath.h"
#include "framework/core/PositionInterpolator.h"
#include "framework/core/SplineInterpolator.h"
#include "level/GameSession.h"
#include "level/TubeExit.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(LevelCamera)

namespace {
// The display has three seed places; every later seed goes to the last one.
constexpr int32_t kLastSeedSlot = 2;
}  // namespace

void LevelCamera::LoseConfig::Reflect(engine::Reflector& r) {
  r.Field("railCameraPosInterpolator", &LoseConfig::railCameraPosInterpolator);
  r.Field("springConstant", &LoseConfig::springConstant);
  r.Field("springDamper", &LoseConfig::springDamper);
  r.Field("travelingTime", &LoseConfig::travelingTime);
  r.Field("distToTargetWhenLose", &LoseConfig::distToTargetWhenLose);
  r.Field("targetOffsetWhenLose", &LoseConfig::targetOffsetWhenLose);
}

void LevelCamera::Reflect(engine::Reflector& r) {
  r.Field("cameraSet", &LevelCamera::cameraSet);
  r.Field("cameraParent", &LevelCamera::cameraParent);
  r.Field("loseConfig", &LevelCamera::loseConfig);
  r.Field("cameraInterpolator", &LevelCamera::cameraInterpolator);
}

LevelCamera::LevelCamera() = default;
LevelCamera::~LevelCamera() = default;

VHSPostProcessEffect* LevelCamera::vhsPostProcess() { return _vhsPostProcess.Get(this); }
RailCamera* LevelCamera::railCamera() { return _railCamera.Get(this); }
CameraTraveling* LevelCamera::cameraTraveling() { return _cameraTraveling.Get(this); }

void LevelCamera::Init() {
  CameraTraveling* traveling = cameraTraveling();
  if (traveling && traveling->sceneObject()->activeInHierarchy()) {
    traveling->Init();
    return;
  }
  // A switched-off fly-over could run no routine, and nothing else would end the intro's wait.
  engine::Debug::Log(traveling ? "[LevelCamera] The CameraTraveling object is switched off: the fly-over is over at once"
                               : "[LevelCamera] No CameraTraveling under the level camera: the fly-over is over at once");
  InitialCameraTravelingDone();
}

void LevelCamera::InitialCameraTravelingStart() {
  if (RailCamera* rail = railCamera()) rail->SetEnabled(false);
}

void LevelCamera::InitialCameraTravelingDone() {
  _cameraTravelingFinished = true;
  onCameraTravelingFinishedEvent.Raise();
}

void LevelCamera::OnFinishCameraTraveling() {
  if (cameraTraveling() && !_travelingCleared) ClearTraveling();
}

void LevelCamera::OnCountdownFinished() { ClearTraveling(); }

void LevelCamera::ClearTraveling() {
  RailCamera* rail = railCamera();
  if (!rail) return;
  CameraTraveling* traveling = cameraTraveling();
  if (traveling && !_travelingCleared) {
    _travelingCleared = true;
    if (auto* mover = rail->sceneObject()->GetComponent<SplineInterpolator>()) engine::Object::Destroy(mover);
    if (auto* tween = rail->sceneObject()->GetComponent<PositionInterpolator>()) tween->CancelInterpolation();
    // Switching it off first stops its routines at once; the object itself goes at the frame's end.
    traveling->sceneObject()->SetActive(false);
    engine::Object::Destroy(traveling->sceneObject());
  }
  rail->SetEnabled(true);
}

void LevelCamera::WiningLevel(Character* lastBlorin) {
  if (RailCamera* rail = railCamera()) rail->SetEnabled(false);
  if (!lastBlorin) {
    engine::Debug::LogWarning("[LevelCamera] WiningLevel without a creature: the camera stays where it is");
    return;
  }
  PathFinder* finder = lastBlorin->pathFinder();
  if (!finder || !finder->IsHeadingToExit()) return;
  WayPoint* target = finder->_targetWayPoint.get();
  TubeExit* tube = target->GetComponentInParent<TubeExit>();
  if (!tube) return;
  if (!tube->winCamera) {
    engine::Debug::LogWarning("[LevelCamera] The exit tube '" + tube->sceneObject()->name() +
                              "' has no winCamera: the camera stays where it is");
    return;
  }
  CameraInterpolator* tween = cameraInterpolator.get();
  if (!tween) {
    engine::Debug::LogWarning("[LevelCamera] No cameraInterpolator: the camera stays where it is");
    return;
  }
  tween->InterpolateTo(tube->winCamera);
}

void LevelCamera::LosingLevel(engine::Transform* lastBlorinTrans) {
  RailCamera* rail = railCamera();
  if (!rail || !lastBlorinTrans) return;
  rail->SetEnabled(false);
  PositionInterpolator* tween = loseConfig.railCameraPosInterpolator.get();
  if (!tween) {
    tween = rail->sceneObject()->GetComponent<PositionInterpolator>();
    if (!tween) {
      engine::Debug::LogWarning("[LevelCamera] The rail camera has no PositionInterpolator for the lose shot; one is added");
      tween = rail->sceneObject()->AddComponent<PositionInterpolator>();
    }
    loseConfig.railCameraPosInterpolator = tween;
  }
  const engine::Vector3 target = lastBlorinTrans->position() -
                                 tween->transform()->forward() * loseConfig.distToTargetWhenLose +
                                 loseConfig.targetOffsetWhenLose;
  rail->SetSpringParams(loseConfig.springConstant, loseConfig.springDamper);
  if (engine::Transform* parent = cameraParent.get()) rail->transform()->SetPosition(parent->position());
  tween->_interpolationTime = loseConfig.travelingTime;
  tween->InterpolateTo(target);
}

void LevelCamera::LevelFinished(bool playerWon) { sceneObject()->SetActive(!playerWon); }

void LevelCamera::ParticlesCameraEffect(const engine::Vector3& posStart) {
  // Read before the session counts this rescue's seed, so the first seed goes to the first place.
  const int32_t rescued = NonPersistentSingleton<GameSession>::Get()->numRescuedSeeds;
  const int32_t slot = std::clamp(rescued, 0, kLastSeedSlot);
  _particlesFlights.push_back(ParticlesFlight{posStart, slot});
  engine::Debug::Log("[LevelCamera] Seed flies from " + engine::ToString(posStart) + " to seed place " +
                     std::to_string(slot + 1));
}

}  // namespace Tolvan::Blorins::BlorinsWorld
