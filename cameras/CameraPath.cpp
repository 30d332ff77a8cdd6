#include "cameras/CameraPath.h"

#include "cameras/LevelCamera.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflector.h"
#include "engine/render/Camera.h"
#include "framework/core/PositionInterpolator.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(CameraPath)

void CameraPath::Reflect(engine::Reflector& r) {
  r.Field("levelCamera", &CameraPath::levelCamera);
  r.Field("_cameraTrans", &CameraPath::_cameraTrans);
  r.Field("finalCameraShot", &CameraPath::finalCameraShot);
  r.Field("time", &CameraPath::time);
}

CameraPath::CameraPath() = default;
CameraPath::~CameraPath() = default;

void CameraPath::Start() {
  engine::Behaviour::Start();
  if (!_cameraTrans || !finalCameraShot) {
    engine::Debug::LogError("[CameraPath] '" + sceneObject()->name() +
                            "' needs both a camera to move and a final camera shot; the intro ends at once");
    FinishIntro();
    return;
  }
  _tween = _cameraTrans->sceneObject()->AddComponent<PositionInterpolator>();
  _tween->_interpolationTime = time;
  _tween->onInterpolationFinishedEvent.Add(this, &CameraPath::OnMoveFinished);
  _tween->InterpolateTo(finalCameraShot->transform()->position());
  engine::Object::Destroy(finalCameraShot->sceneObject());
  if (LevelCamera* camera = levelCamera.get()) camera->InitialCameraTravelingStart();
}

void CameraPath::OnDestroy() {
  if (PositionInterpolator* tween = _tween.get()) tween->onInterpolationFinishedEvent.Remove(this, &CameraPath::OnMoveFinished);
  engine::Behaviour::OnDestroy();
}

void CameraPath::OnMoveFinished() { StartRoutine(CoFinish()); }

engine::Routine CameraPath::CoFinish() {
  co_await engine::Wait::Seconds{kDelayAfterMove};
  FinishIntro();
}

void CameraPath::FinishIntro() {
  if (LevelCamera* camera = levelCamera.get()) {
    camera->InitialCameraTravelingDone();
    camera->OnFinishCameraTraveling();
  }
  engine::Object::Destroy(this);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
