#include "cameras/RailCameraConfig.h"

#include "cameras/LevelCamera.h"
#include "cameras/RailCamera.h"
#include "creatures/OnTriggerEnterExtent.h"
#include "engine/data/Reflector.h"
#include "level/BlorinsLevel.h"
#include "level/LevelSpace.h"
#include "level/StartExtent.h"
#include "level/TubeStart.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(RailCameraConfig)

void RailCameraConfig::Reflect(engine::Reflector& r) {
  r.Field("railPointsParent", &RailCameraConfig::railPointsParent);
  r.Field("_extentStart", &RailCameraConfig::_extentStart);
  r.Field("startExtents", &RailCameraConfig::startExtents);
}

std::vector<engine::SceneObject*> RailCameraConfig::GetInitialTargets() {
  std::vector<engine::SceneObject*> targets;
  if (OnTriggerEnterExtent* extents = startExtents.get())
    for (const auto& object : extents->objectsToFollow) targets.push_back(object.get());
  if (!_extentStart) return targets;
  LevelSpace* space = NonPersistentSingleton<BlorinsLevel>::Get()->levelSpace();
  if (!space) return targets;
  for (const auto& tube : space->GetStartTubes())
    if (tube && tube->startExtent) targets.push_back(tube->startExtent->sceneObject());
  return targets;
}

engine::Vector3 RailCameraConfig::GetInitialCameraPosition() {
  LevelCamera* camera = levelCamera();
  RailCamera* rail = camera ? camera->railCamera() : nullptr;
  if (!rail) return engine::Vec3::zero;
  return rail->GetCameraPosition(GetInitialTargets());
}

}  // namespace Tolvan::Blorins::BlorinsWorld
