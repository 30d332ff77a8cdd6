#include "cameras/SplineLocator.h"

#include "cameras/CameraTraveling.h"
#include "engine/data/Reflector.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(SplineLocator)

void SplineLocator::Reflect(engine::Reflector& r) {
  r.Field("cameraTraveling", &SplineLocator::cameraTraveling);
  r.Field("node", &SplineLocator::node);
}

SplineLocator::SplineLocator() = default;
SplineLocator::~SplineLocator() = default;

void SplineLocator::Start() {
  engine::Behaviour::Start();
  node = engine::SceneObject::Create("SplineLocator node", sceneObject()->scene());
}

void SplineLocator::Update() {
  engine::Behaviour::Update();
  // The fly-over is destroyed when the intro ends; the node then stays where it was last put.
  const CameraTraveling* traveling = cameraTraveling.get();
  if (!node || !traveling) return;
  const engine::Transform* own = transform();
  node->transform()->SetPosition(own->position() + own->forward() * traveling->distanceFromSpline);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
