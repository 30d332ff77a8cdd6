#include "framework/core/Billboard.h"

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"

void Billboard::Reflect(engine::Reflector& r) {
  r.Field("_bForceUp", &Billboard::_bForceUp);
  r.Field("_forcedCamera", &Billboard::_forcedCamera);
}

void Billboard::OnEnable() {
  engine::Behaviour::OnEnable();
  Face();
}

void Billboard::Update() {
  engine::Behaviour::Update();
  Face();
}

void Billboard::Face() {
  engine::Camera* camera = _forcedCamera.get();
  if (!camera) {
    if (!_mainCamera) _mainCamera = engine::Camera::main();
    camera = _mainCamera.get();
  }
  if (!camera) return;
  engine::Transform* t = transform();
  const engine::Transform* view = camera->transform();
  const glm::vec3 forward = view->forward();
  t->SetRotation(engine::LookRotation(-forward, view->up()));
  if (_bForceUp) {
    const glm::vec3 flat(-forward.x, 0.0f, -forward.z);
    if (glm::length(flat) > 0.0f) t->SetRotation(engine::LookRotation(glm::normalize(flat)));
  }
}

ENGINE_REGISTER(Billboard)
