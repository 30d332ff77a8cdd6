#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Math.h"
#include "framework/core/CompGetter.h"

namespace engine {
class Camera;
class Reflector;
}  // namespace engine

namespace Tolvan {
class CameraInterpolator;
class PositionInterpolator;
}  // namespace Tolvan

namespace Tolvan::Blorins::BlorinsWorld {

class BlorinsLevel;
class CameraTraveling;
class Character;
class ParticlesCamera;
class RailCamera;
class VHSPostProcessEffect;

// The level's camera director: runs the intro fly-over and reports its end, hands the picture to
// the rail camera once the intro is over, and stops the rail camera for the win and lose shots.
class LevelCamera : public engine::Behaviour {
  ENGINE_TYPE(LevelCamera, engine::Behaviour)

  using OnCameraDelegate = engine::Event<>;

  // The spring, pull-back and travelling time of the lose shot.
  struct LoseConfig {
    static void Reflect(engine::Reflector& r);

    // On the rail camera object; the rail camera object's own one when left empty.
    engine::Ref<PositionInterpolator> railCameraPosInterpolator;
    float springConstant = 0.0f;
    float springDamper = 0.0f;
    float travelingTime = 3.0f;
    float distToTargetWhenLose = 10.0f;
    engine::Vector3 targetOffsetWhenLose{0.0f};
  };

  // Which curve pair a reward flight bends along.
  enum EffectType : int32_t { Seeds = 0, Time = 1, ExtraLife = 2 };

  // The heads-up display's targets, found by name in the level's scene at initialisation; on the
  // screen-space canvas their positions are screen pixels.
  static constexpr const char* SEED1_TARGET = "Seed1Target";
  static constexpr const char* SEED2_TARGET = "Seed2Target";
  static constexpr const char* SEED3_TARGET = "Seed3Target";
  static constexpr const char* TIME_TARGET = "TimeTarget";
  static constexpr const char* EXTRA_LIFE_TARGET = "ExtraLifeTarget";
  // Frames a flight's trail stays off, so that it draws no streak from the particles' last place.
  static constexpr int32_t kTrailHiddenFrames = 5;

  // The intro fly-over is over; raised once per level, by the fly-over or at once when the level
  // has none to run. It outlives the level scene: listeners remove their handlers when disabled.
  static inline OnCameraDelegate onCameraTravelingFinishedEvent;

  static void Reflect(engine::Reflector& r);

  // Out of line: the cached lookups need their complete types.
  LevelCamera();
  ~LevelCamera() override;

  // Called by the camera configuration's creation step: finds the display's targets, starts the
  // fly-over and has the main camera render a depth texture.
  void Init();
  // The fly-over takes the picture: the rail camera stops.
  void InitialCameraTravelingStart();
  void InitialCameraTravelingDone();
  // The move to the start shot ended: clears the fly-over unless that was already done.
  void OnFinishCameraTraveling();
  void OnCountdownFinished();
  // Drops the fly-over and gives the picture back to the rail camera; only switches the rail
  // camera on again once the fly-over is gone.
  void ClearTraveling();

  // Stops the rail camera; when the creature walks to an Exit way point under an exit tube, the
  // camera moves to that tube's win camera pose.
  void WiningLevel(Character* lastBlorin);
  // Stops the rail camera and moves it toward the transform; without a transform or a rail camera
  // nothing changes.
  virtual void LosingLevel(engine::Transform* lastBlorinTrans);
  // Off on a win, on otherwise.
  void LevelFinished(bool playerWon);
  // A rescued creature brought a seed: it flies from there to the display's place for the seeds
  // the session counted so far (the third place for every seed after the second).
  void ParticlesCameraEffect(const engine::Vector3& posStart);
  // Extra time flies to the display's clock, an extra life to its creature counter.
  void TimeCameraEffect(const engine::Vector3& posStart);
  void ExtraLifeCameraEffect(const engine::Vector3& posStart);

  // Whether the fly-over has been reported finished in this level.
  bool cameraTravelingFinished() const { return _cameraTravelingFinished; }

  // Among this object and its descendants, inactive ones included, looked up once.
  VHSPostProcessEffect* vhsPostProcess();
  RailCamera* railCamera();
  CameraTraveling* cameraTraveling();
  // The level object above, looked up once.
  BlorinsLevel* blorinsLevel();
  // The engine's main camera, looked up on first use (and again once it is gone).
  engine::Camera* mainCamera();

  engine::Ref<engine::Transform> cameraSet;
  // Where the rail camera object starts the lose shot from.
  engine::Ref<engine::Transform> cameraParent;
  LoseConfig loseConfig;
  // Carries the rendering camera to the win shot.
  engine::Ref<CameraInterpolator> cameraInterpolator;
  engine::Ref<ParticlesCamera> cameraParticles;
  engine::AnimationCurve particlesCameraCurveX;
  engine::AnimationCurve particlesCameraCurveY;
  engine::AnimationCurve particlesTimeCameraCurveX;
  engine::AnimationCurve particlesTimeCameraCurveY;
  engine::AnimationCurve particlesExtraLifeCameraCurveX;
  engine::AnimationCurve particlesExtraLifeCameraCurveY;
  float curveAmplitude = 10.0f;

 private:
  // Flies `particles` from posStart to the display target `target`; without particles, a target
  // or a main camera there is nothing to fly, which one warning line says.
  void StartFlight(engine::Transform* particles, engine::Transform* target, const engine::Vector3& posStart,
                   float timeInterpolation, EffectType effectType, const char* what);
  engine::Routine ParticlesCameraEffectIE(engine::Ref<engine::Transform> particles, engine::Vector3 posStart,
                                          engine::Vector3 posToBe, float timeInterpolation, EffectType effectType);
  void FindDisplayTargets();

  CompGetter<BlorinsLevel> _blorinsLevel;
  CompGetter<VHSPostProcessEffect> _vhsPostProcess;
  CompGetter<RailCamera> _railCamera;
  CompGetter<CameraTraveling> _cameraTraveling;
  bool _cameraTravelingFinished = false;
  bool _travelingCleared = false;
  engine::Ref<engine::Transform> seed1RT;
  engine::Ref<engine::Transform> seed2RT;
  engine::Ref<engine::Transform> seed3RT;
  engine::Ref<engine::Transform> timeRT;
  engine::Ref<engine::Transform> extraLifeRT;
  float timeSeedParticlesInterpolation = 1.5f;
  float timeTimeParticlesInterpolation = 0.75f;
  float timeExtraLifeParticlesInterpolation = 0.15f;
  engine::Ref<engine::Camera> _mainCamera;
  // One warning per kind of flight that has nothing to fly.
  uint32_t _flightWarnings = 0;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
