#pragma once
#include <vector>

#include "cameras/CameraConfig.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

class OnTriggerEnterExtent;

// The camera configuration of a rail camera level: the rail, and what the camera frames before
// the first creature is out.
class RailCameraConfig : public CameraConfig {
  ENGINE_TYPE(RailCameraConfig, CameraConfig)

  static void Reflect(engine::Reflector& r);

  // The objects of the startExtents volume, then the start tubes' markers in the level's start tube
  // order when _extentStart is on.
  std::vector<engine::SceneObject*> GetInitialTargets();
  // Where the level camera's rail camera frames the initial targets; the origin when the level
  // has no rail camera.
  engine::Vector3 GetInitialCameraPosition();

  // Its children 0 and 1 are the two ends of the rail.
  engine::Ref<engine::Transform> railPointsParent;
  bool _extentStart = true;
  // A follow volume whose objects are framed before the first creature is out; optional.
  engine::Ref<OnTriggerEnterExtent> startExtents;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
