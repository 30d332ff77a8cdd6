#include "cameras/TargetCameraTrigger.h"

#include "cameras/TargetCameraConfig.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflector.h"
#include "engine/math/Rotation.h"
#include "engine/render/DebugLines.h"
#include "level/BlorinInGame.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(TargetCameraTrigger)

namespace {
constexpr float kGizmoLength = 2.0f;
const glm::vec4 kYellow{1.0f, 0.92f, 0.016f, 1.0f};
}  // namespace

void TargetCameraTrigger::Reflect(engine::Reflector& r) {
  TargetCameraTarget::Reflect(r);
  r.Field("cameraTarget", &TargetCameraTrigger::cameraTarget);
  r.Field("target", &TargetCameraTrigger::target);
  r.Field("removeTarget", &TargetCameraTrigger::removeTarget);
  r.Field("heightOffset", &TargetCameraTrigger::heightOffset);
  r.Field("springValue", &TargetCameraTrigger::springValue);
  r.Field("rotationLerpSpeed", &TargetCameraTrigger::rotationLerpSpeed);
}

void TargetCameraTrigger::Awake() {
  TargetCameraTarget::Awake();
  if (targetCameraConfig) return;
  if (engine::Scene* scene = sceneObject()->scene()) {
    auto found = scene->FindComponents<TargetCameraConfig>(true);
    if (!found.empty()) targetCameraConfig = found.front();
  }
}

void TargetCameraTrigger::OnTriggerEnter(engine::Collider*) {
  if (!targetCameraConfig) {
    engine::Debug::LogWarning("[TargetCameraTrigger] '" + sceneObject()->name() +
                              "' found no TargetCameraConfig; the camera is not retargeted");
    return;
  }
  if (SetTarget(cameraTarget)) SetValues();
}

bool TargetCameraTrigger::SetTarget(CameraTarget mode) {
  TargetCameraConfig* config = targetCameraConfig.get();
  if (!config) return false;
  switch (mode) {
    case CameraTarget::None:
      config->SetTarget(nullptr);
      return true;
    case CameraTarget::Transform:
      if (engine::Transform* to = target.get()) {
        if (const auto* values = to->sceneObject()->GetComponent<TargetCameraTarget>()) {
          distance = values->distance;
          angle = values->angle;
          azimuth = values->azimuth;
        }
        config->SetTarget(to);
      }
      return true;
    case CameraTarget::Blorin:
      if (engine::Scene* scene = sceneObject()->scene()) {
        auto blorins = scene->FindComponents<BlorinInGame>(false);
        if (blorins.empty()) return false;
        config->SetTarget(blorins.front()->transform());
        return true;
      }
      return false;
  }
  return false;
}

void TargetCameraTrigger::SetValues() {
  TargetCameraConfig* config = targetCameraConfig.get();
  if (!config) return;
  config->heightOffset = cameraTarget == CameraTarget::Blorin ? heightOffset : 0.0f;
  if (distance > kUnset) config->distance = distance;
  if (angle > kUnset) config->angle = angle;
  if (springValue > kUnset) config->springValue = springValue;
  if (rotationLerpSpeed > kUnset) config->rotationLerpSpeed = rotationLerpSpeed;
  if (azimuth != kUnset) config->azimuth = azimuth;
}

void TargetCameraTrigger::Update() {
  TargetCameraTarget::Update();
  // An authoring aid: the line points against the view this trigger asks for.
  const TargetCameraConfig* config = targetCameraConfig.get();
  const float lineAngle = angle == kUnset && config ? config->angle : angle;
  const float lineAzimuth = azimuth == kUnset && config ? config->azimuth : azimuth;
  const engine::Vector3 from = transform()->position();
  engine::DebugLines::DrawLine(from, from - engine::Euler(lineAngle, lineAzimuth, 0.0f) * engine::Vec3::forward * kGizmoLength,
                               kYellow);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
