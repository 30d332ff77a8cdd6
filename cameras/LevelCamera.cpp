/*
 * Coordinates what the level's camera does from the intro to the end of the level. Init picks who
 * reports the end of the intro flight, and that report goes out once through a static event. The
 * rail camera behaviour is switched off whenever something else moves the camera, and
 * ClearTraveling switches it on again for play. The win and lose shots switch it off once more and
 * leave the motion to interpolators. Apart from this, pick-up effects run as routines on this
 * object, each flying a particle object from a world position to a place on the display.
 */
#include "cameras/LevelCamera.h"

#include <algorithm>
#include <string>

#include "cameras/CameraInterpolator.h"
#include "cameras/CameraPath.h"
#include "cameras/CameraTraveling.h"
#include "cameras/ParticlesCamera.h"
#include "cameras/RailCamera.h"
#include "cameras/VHSPostProcessEffect.h"
#include "creatures/Character.h"
#include "creatures/PathFinder.h"
#include "creatures/WayPoint.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "framework/core/PositionInterpolator.h"
#include "framework/core/SplineInterpolator.h"
#include "level/BlorinsLevel.h"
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
  r.Field("cameraParticles", &LevelCamera::cameraParticles);
  r.Field("particlesCameraCurveX", &LevelCamera::particlesCameraCurveX);
  r.Field("particlesCameraCurveY", &LevelCamera::particlesCameraCurveY);
  r.Field("particlesTimeCameraCurveX", &LevelCamera::particlesTimeCameraCurveX);
  r.Field("particlesTimeCameraCurveY", &LevelCamera::particlesTimeCameraCurveY);
  r.Field("particlesExtraLifeCameraCurveX", &LevelCamera::particlesExtraLifeCameraCurveX);
  r.Field("particlesExtraLifeCameraCurveY", &LevelCamera::particlesExtraLifeCameraCurveY);
  r.Field("curveAmplitude", &LevelCamera::curveAmplitude);
  r.Field("timeSeedParticlesInterpolation", &LevelCamera::timeSeedParticlesInterpolation);
  r.Field("timeTimeParticlesInterpolation", &LevelCamera::timeTimeParticlesInterpolation);
  r.Field("timeExtraLifeParticlesInterpolation", &LevelCamera::timeExtraLifeParticlesInterpolation);
}

LevelCamera::LevelCamera() = default;
LevelCamera::~LevelCamera() = default;

VHSPostProcessEffect* LevelCamera::vhsPostProcess() { return _vhsPostProcess.Get(this); }
RailCamera* LevelCamera::railCamera() { return _railCamera.Get(this); }
CameraTraveling* LevelCamera::cameraTraveling() { return _cameraTraveling.Get(this); }
// Searched for among the ancestors, whereas the three lookups above search this object and what
// lies below it.
BlorinsLevel* LevelCamera::blorinsLevel() { return _blorinsLevel.GetInParent(this); }

// Kept after the first success; while there is no main camera, each call looks again.
engine::Camera* LevelCamera::mainCamera() {
  if (!_mainCamera) _mainCamera = engine::Camera::main();
  return _mainCamera.get();
}

// Takes exactly one of three ways, and each has to lead to an end report, since the intro substate
// waits for it. The report may come before this call returns, for example when there is no rail
// camera to fly.
void LevelCamera::Init() {
  FindDisplayTargets();
  CameraTraveling* traveling = cameraTraveling();
  if (traveling && traveling->sceneObject()->activeInHierarchy()) {
    traveling->Init();
  } else if (GetComponentInChildren<CameraPath>(false)) {
    // The straight intro move reports its own end; a retry plays it again, so the request to
    // skip a fly-over is spent here.
    NonPersistentSingleton<GameSession>::Get()->preventTraveling = false;
  } else {
    // A switched-off fly-over could run no routine, and nothing else would end the intro's wait.
    engine::Debug::Log(traveling
                           ? "[LevelCamera] The CameraTraveling object is switched off: the fly-over is over at once"
                           : "[LevelCamera] No CameraTraveling under the level camera: the fly-over is over at once");
    InitialCameraTravelingDone();
  }
  // Adds the depth flag to the mode and leaves flags set by others in place.
  if (engine::Camera* camera = mainCamera()) camera->depthTextureMode |= engine::DepthTextureDepth;
}

// The targets are found by name once, at set-up. One that is missing stays null, which StartFlight
// reports when an effect needs it.
void LevelCamera::FindDisplayTargets() {
  engine::Scene* scene = sceneObject()->scene();
  auto find = [scene](const char* name) -> engine::Transform* {
    engine::SceneObject* object = scene ? scene->Find(name) : nullptr;
    return object ? object->transform() : nullptr;
  };
  seed1RT = find(SEED1_TARGET);
  seed2RT = find(SEED2_TARGET);
  seed3RT = find(SEED3_TARGET);
  timeRT = find(TIME_TARGET);
  extraLifeRT = find(EXTRA_LIFE_TARGET);
}

void LevelCamera::InitialCameraTravelingStart() {
  // Only the behaviour goes off, not its object, so the flight can move the transform without the
  // rail camera working against it. ClearTraveling turns it on again.
  if (RailCamera* rail = railCamera()) rail->SetEnabled(false);
}

void LevelCamera::InitialCameraTravelingDone() {
  // Once per level: a second report would start the playing substate over again.
  if (_cameraTravelingFinished) return;
  // Set before the event is raised, so that a listener asking for the state already sees the
  // flight as finished, and a listener reporting again is turned away.
  _cameraTravelingFinished = true;
  onCameraTravelingFinishedEvent.Raise();
}

// The move to the start shot ends here. If the countdown ended first, the fly-over is already
// cleared and nothing is left to do.
void LevelCamera::OnFinishCameraTraveling() {
  if (cameraTraveling() && !_travelingCleared) ClearTraveling();
}

void LevelCamera::OnCountdownFinished() { ClearTraveling(); }

// Reached from the end of the move to the start shot and from the end of the countdown, in either
// order. The first call takes the fly-over down; a later one only makes sure that the rail camera
// is on.
void LevelCamera::ClearTraveling() {
  RailCamera* rail = railCamera();
  if (!rail) return;
  CameraTraveling* traveling = cameraTraveling();
  if (traveling && !_travelingCleared) {
    // The flag is needed because destruction is delayed to the frame's end, so the lookup may
    // still return the fly-over to a second caller.
    _travelingCleared = true;
    if (auto* mover = rail->sceneObject()->GetComponent<SplineInterpolator>()) engine::Object::Destroy(mover);
    // Only cancelled, not destroyed: the move to the start shot must stop pulling at the camera,
    // but LosingLevel uses the same component for its own shot.
    if (auto* tween = rail->sceneObject()->GetComponent<PositionInterpolator>()) tween->CancelInterpolation();
    // Switching it off first stops its routines at once; the object itself goes at the frame's end.
    traveling->sceneObject()->SetActive(false);
    engine::Object::Destroy(traveling->sceneObject());
  }
  // Outside the condition, so a level without a fly-over gets its rail camera switched on too.
  rail->SetEnabled(true);
}

// Moves the view to the win camera of the tube the last creature is heading for. The rail camera
// goes off first, and each early return leaves it off, so the view then holds still instead of
// following the rail.
void LevelCamera::WiningLevel(Character* lastBlorin) {
  if (RailCamera* rail = railCamera()) rail->SetEnabled(false);
  if (!lastBlorin) {
    engine::Debug::LogWarning("[LevelCamera] WiningLevel without a creature: the camera stays where it is");
    return;
  }
  PathFinder* finder = lastBlorin->pathFinder();
  if (!finder || !finder->IsHeadingToExit()) return;
  WayPoint* target = finder->_targetWayPoint.get();
  // The tube is found from the way point upwards, so the exit's way point has to sit on the tube's
  // object or below it.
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

// Pulls the camera to a point in front of the last creature. Without a rail camera or a creature
// nothing changes, and the rail camera stays as it was.
void LevelCamera::LosingLevel(engine::Transform* lastBlorinTrans) {
  RailCamera* rail = railCamera();
  if (!rail || !lastBlorinTrans) return;
  rail->SetEnabled(false);
  PositionInterpolator* tween = loseConfig.railCameraPosInterpolator.get();
  // The configured interpolator is preferred, then one on the rail camera's object, and as a last
  // resort a new one. The result is stored, so a further call does not search again.
  if (!tween) {
    tween = rail->sceneObject()->GetComponent<PositionInterpolator>();
    if (!tween) {
      engine::Debug::LogWarning("[LevelCamera] The rail camera has no PositionInterpolator for the lose shot; one is added");
      tween = rail->sceneObject()->AddComponent<PositionInterpolator>();
    }
    loseConfig.railCameraPosInterpolator = tween;
  }
  // Steps back from the creature against the view direction, then adds the offset. With the
  // creature at (0, 0, 0), forward (0, 0, 1), distance 10 and offset (0, 2, 0), the target is (0,
  // 2, -10).
  const engine::Vector3 target = lastBlorinTrans->position() -
                                 tween->transform()->forward() * loseConfig.distToTargetWhenLose +
                                 loseConfig.targetOffsetWhenLose;
  rail->SetSpringParams(loseConfig.springConstant, loseConfig.springDamper);
  // Without a cameraParent the shot starts from wherever the rail camera stands.
  if (engine::Transform* parent = cameraParent.get()) rail->transform()->SetPosition(parent->position());
  tween->_interpolationTime = loseConfig.travelingTime;
  tween->InterpolateTo(target);
}

// A win switches the whole camera object off, which also stops its routines and so any particle
// flight under way. A loss leaves it on for the lose shot.
void LevelCamera::LevelFinished(bool playerWon) { sceneObject()->SetActive(!playerWon); }

void LevelCamera::ParticlesCameraEffect(const engine::Vector3& posStart) {
  // Read before the session counts this rescue's seed, so the first seed goes to the first place.
  const int32_t rescued = NonPersistentSingleton<GameSession>::Get()->numRescuedSeeds;
  // Counts 0, 1 and 2 pick the first, second and third place; a count of 5 is held at 2, the
  // third.
  const int32_t slot = std::clamp(rescued, 0, kLastSeedSlot);
  ParticlesCamera* particles = cameraParticles.get();
  // Both arrays are indexed by the same slot, so their entries must stay in the same order.
  engine::Transform* objects[] = {particles ? particles->seedParticles.get() : nullptr,
                                  particles ? particles->seedParticles2.get() : nullptr,
                                  particles ? particles->seedParticles3.get() : nullptr};
  engine::Transform* targets[] = {seed1RT.get(), seed2RT.get(), seed3RT.get()};
  StartFlight(objects[slot], targets[slot], posStart, timeSeedParticlesInterpolation, Seeds, "seed");
}

void LevelCamera::TimeCameraEffect(const engine::Vector3& posStart) {
  ParticlesCamera* particles = cameraParticles.get();
  StartFlight(particles ? particles->timeParticles.get() : nullptr, timeRT.get(), posStart,
              timeTimeParticlesInterpolation, Time, "time");
}

void LevelCamera::ExtraLifeCameraEffect(const engine::Vector3& posStart) {
  ParticlesCamera* particles = cameraParticles.get();
  StartFlight(particles ? particles->extraLifeParticles.get() : nullptr, extraLifeRT.get(), posStart,
              timeExtraLifeParticlesInterpolation, ExtraLife, "extra life");
}

// The common entry for the three effects: checks that everything needed is there, works out the
// end point in the world and starts the routine. The routine relies on these checks and does not
// repeat the one for the camera.
void LevelCamera::StartFlight(engine::Transform* particles, engine::Transform* target,
                              const engine::Vector3& posStart, float timeInterpolation, EffectType effectType,
                              const char* what) {
  engine::Camera* camera = mainCamera();
  if (!particles || !target || !camera) {
    // One bit for each effect type, so a level that lacks a part logs it once per type and not at
    // each pick-up.
    const uint32_t bit = 1u << static_cast<uint32_t>(effectType);
    if (!(_flightWarnings & bit))
      engine::Debug::LogWarning(std::string("[LevelCamera] The ") + what + " flight has no " +
                                (!particles ? "particle object" : !target ? "display target" : "main camera") +
                                "; nothing flies");
    _flightWarnings |= bit;
    return;
  }
  // The display target's position is read as screen coordinates. Giving the end point the start's
  // distance from the camera as depth keeps the particles from rushing towards or away from the
  // viewer. It is worked out once, so a camera that moves during the flight does not change the
  // goal.
  const engine::Vector3 screen = target->position();
  const float depth = engine::Distance(camera->transform()->position(), posStart);
  const engine::Vector3 posToBe = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
  StartRoutine(ParticlesCameraEffectIE(particles, posStart, posToBe, timeInterpolation, effectType));
}

// The parameters are taken by value because the routine outlives the call that starts it, and
// references to the caller's locals would dangle after the first wait. The Ref also tells when the
// particle object has been destroyed.
engine::Routine LevelCamera::ParticlesCameraEffectIE(engine::Ref<engine::Transform> particles,
                                                     engine::Vector3 posStart, engine::Vector3 posToBe,
                                                     float timeInterpolation, EffectType effectType) {
  const engine::AnimationCurve& curveX = effectType == Seeds  ? particlesCameraCurveX
                                         : effectType == Time ? particlesTimeCameraCurveX
                                                              : particlesExtraLifeCameraCurveX;
  const engine::AnimationCurve& curveY = effectType == Seeds  ? particlesCameraCurveY
                                         : effectType == Time ? particlesTimeCameraCurveY
                                                              : particlesExtraLifeCameraCurveY;
  // The first step runs inside the start, where the camera was just found.
  const engine::Transform* view = mainCamera()->transform();
  engine::Vector3 side = view->right();
  // Points the sideways axis towards the middle of the view: a start on the right half, or exactly
  // in the middle, bends to the left for positive curve values, and a start on the left half bends
  // to the right.
  if (engine::Dot(side, posStart - view->position()) >= 0.0f) side = -side;
  const engine::Vector3 up = view->up();
  // Capturing by reference holds across the waits, because the axes live in the routine's own
  // frame and the curves belong to this object. The axes are those of the first step, so turning
  // the camera later does not twist the path.
  auto bend = [&](float u) { return side * curveX.Evaluate(u) * curveAmplitude + up * curveY.Evaluate(u) * curveAmplitude; };

  const engine::Vector3 start = posStart + bend(0.0f);
  particles->SetPosition(start);
  engine::Ref<engine::ParticleSystem> system = particles->sceneObject()->GetComponent<engine::ParticleSystem>();
  engine::Ref<engine::TrailRenderer> trail = particles->sceneObject()->GetComponent<engine::TrailRenderer>();
  if (system) system->Play();
  const float trailTime = trail ? trail->time : 0.0f;
  if (trail) trail->time = 0.0f;
  int32_t frames = 0;
  float timer = 0.0f;
  // Ends quietly when the particle object is destroyed during a flight.
  while (particles) {
    // Checked before moving, so the end position is shown for a frame before the particles stop. A
    // time of 0 or less stops on the first pass, with the particles still at the start.
    if (timer >= timeInterpolation) {
      if (system) system->Stop();
      if (trail) trail->time = 0.0f;
      co_return;
    }
    // For the first kTrailHiddenFrames steps the trail stays at zero length, so that the jump to
    // the start position draws no streak across the picture.
    if (frames < kTrailHiddenFrames)
      ++frames;
    else if (trail && trail->time != 0.0f)
      ++frames;
    else if (trail)
      trail->time = trailTime;
    // Clamped so that a long frame cannot overshoot: with a flight of 1 second and frames of 0.4,
    // the timer goes 0.4, 0.8, 1.0 and the fourth pass ends it.
    timer = engine::Clamp(timer + engine::Time::deltaTime(), 0.0f, timeInterpolation);
    const float u = timeInterpolation > 0.0f ? timer / timeInterpolation : 1.0f;
    // A straight line with the bend added on top, so the flight ends exactly on posToBe only when
    // both curves are 0 at 1.
    particles->SetPosition(engine::Lerp(start, posToBe, u) + bend(u));
    co_await engine::Wait::NextFrame{};
  }
}

}  // namespace Tolvan::Blorins::BlorinsWorld
