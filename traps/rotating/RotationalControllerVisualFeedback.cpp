#include "traps/rotating/RotationalControllerVisualFeedback.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflector.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(RotationalControllerVisualFeedback)

void RotationalControllerVisualFeedback::Reflect(engine::Reflector& r) {
  r.Field("parentRectTransform", &RotationalControllerVisualFeedback::parentRectTransform);
  r.Field("rayImageRectTransform", &RotationalControllerVisualFeedback::rayImageRectTransform);
  r.Field("switchAngleMarks", &RotationalControllerVisualFeedback::switchAngleMarks);
  r.Field("marksRadius", &RotationalControllerVisualFeedback::marksRadius);
}

void RotationalControllerVisualFeedback::UpdateGUI(float angle, float switchAngle, int32_t lastDirection,
                                                   bool canDoItL, bool canDoItR, float angleToRecover) {
  if (!_mainCamera) _mainCamera = engine::Camera::main();
  if (!_mainCamera) return;
  if (!parentRectTransform || !rayImageRectTransform || switchAngleMarks.size() < kMarks) {
    if (!_reportedMissingParts)
      engine::Debug::LogWarning("[RotationalControllerVisualFeedback::UpdateGUI] " + sceneObject()->name() +
                                " lacks its centre, needle or four marks; the parts it has are drawn");
    _reportedMissingParts = true;
  }
  const float markAngles[kMarks] = {switchAngle, -switchAngle, angleToRecover, -angleToRecover};
  if (parentRectTransform) {
    const engine::Vector3 centre = parentRectTransform->transform()->position();
    const float radius = static_cast<float>(engine::Screen::height()) * marksRadius;
    for (size_t i = 0; i < kMarks && i < switchAngleMarks.size(); ++i) {
      engine::RectTransform* mark = switchAngleMarks[i].get();
      if (!mark) continue;
      const engine::Vector3 offset = engine::Euler(0.0f, 0.0f, markAngles[i]) * engine::Vec3::up;
      mark->transform()->SetPosition(centre + offset * radius);
    }
  }
  const bool shown[2] = {lastDirection <= 0 && canDoItL, lastDirection >= 0 && canDoItR};
  for (size_t i = 0; i < 2 && i < switchAngleMarks.size(); ++i)
    if (engine::RectTransform* mark = switchAngleMarks[i].get()) mark->sceneObject()->SetActive(shown[i]);
  if (rayImageRectTransform) rayImageRectTransform->transform()->SetRotation(engine::Euler(0.0f, 0.0f, angle));
}

}  // namespace Tolvan::Blorins::BlorinsWorld
