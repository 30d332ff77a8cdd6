#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "framework/core/CompGetter.h"

namespace engine {
class Reflector;
}

namespace Tolvan {
class CameraInterpolator;
class PositionInterpolator;
}  // namespace Tolvan

namespace Tolvan::Blorins::BlorinsWorld {

class CameraTraveling;
class Character;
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

  // A seed flight asked for: where it starts and which of the display's seed places it goes to.
  struct ParticlesFlight {
    engine::Vector3 posStart{0.0f};
    int32_t seedSlot = 0;
  };

  // The intro fly-over is over; raised once per level, by the fly-over or at once when the level
  // has none to run. It outlives the level scene: listeners remove their handlers when disabled.
  static inline OnCameraDelegate onCameraTravelingFinishedEvent;

  static void Reflect(engine::Reflector& r);

  // Out of line: the cached lookups need their complete types.
  LevelCamera();
  ~LevelCamera() override;

  // Called by the camera configuration's creation step: starts the fly-over.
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

  // Whether the fly-over has been reported finished in this level.
  bool cameraTravelingFinished() const { return _cameraTravelingFinished; }
  const std::vector<ParticlesFlight>& particlesFlights() const { return _particlesFlights; }

  // Among this object and its descendants, inactive ones included, looked up once.
  VHSPostProcessEffect* vhsPostProcess();
  RailCamera* railCamera();
  CameraTraveling* cameraTraveling();

  engine::Ref<engine::Transform> cameraSet;
  // Where the rail camera object starts the lose shot from.
  engine::Ref<engine::Transform> cameraParent;
  LoseConfig loseConfig;
  // Carries the rendering camera to the win shot.
  engine::Ref<CameraInterpolator> cameraInterpolator;

 private:
  CompGetter<VHSPostProcessEffect> _vhsPostProcess;
  CompGetter<RailCamera> _railCamera;
  CompGetter<CameraTraveling> _cameraTraveling;
  bool _cameraTravelingFinished = false;
  bool _travelingCleared = false;
  std::vector<ParticlesFlight> _particlesFlights;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
