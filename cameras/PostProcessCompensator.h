#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class Camera;
class Reflector;
}  // namespace engine

namespace Tolvan {

// Moves the fog with the camera's travel along its view axis: a camera that has come nearer the
// scene by some distance has the fog start nearer by as much, and the fog's range stays.
class PostProcessCompensator : public engine::Behaviour {
  ENGINE_TYPE(PostProcessCompensator, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  PostProcessCompensator();
  ~PostProcessCompensator() override;

  // The travel along the view axis since creation, from the recorded main camera position.
  engine::Vector3 ViewAxisTravel() const;

  bool _drawGizmos = false;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  engine::Ref<engine::Camera> _mainCamera;
  engine::Vector3 _initialPos{0.0f};
  float _initialFogDist = 0.0f;
  float _fogRange = 0.0f;
};

}  // namespace Tolvan
