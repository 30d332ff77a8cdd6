#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace engine {
class Camera;
class Reflector;
}  // namespace engine

namespace Tolvan {
class PositionInterpolator;
}

namespace Tolvan::Blorins::BlorinsWorld {

class LevelCamera;

// A straight intro move a scene may carry instead of the spline fly-over: carries _cameraTrans to
// the final shot's position over `time` seconds, then, two seconds later, ends the intro.
class CameraPath : public engine::Behaviour {
  ENGINE_TYPE(CameraPath, engine::Behaviour)

  static constexpr float kDelayAfterMove = 2.0f;

  static void Reflect(engine::Reflector& r);

  CameraPath();
  ~CameraPath() override;

  engine::Ref<LevelCamera> levelCamera;
  engine::Ref<engine::Transform> _cameraTrans;
  engine::Ref<engine::Camera> finalCameraShot;
  float time = 3.0f;

 protected:
  // A path without its start or its end has nothing to move along: the intro ends at once, so it
  // never waits for a move that cannot come.
  void Start() override;
  void OnDestroy() override;

 private:
  void OnMoveFinished();
  engine::Routine CoFinish();
  void FinishIntro();

  engine::Ref<PositionInterpolator> _tween;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
