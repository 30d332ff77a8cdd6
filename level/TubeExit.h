#pragma once
#include "engine/core/Ref.h"
#include "traps/base/Platform.h"

namespace engine {
class Reflector;
class Transform;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

class WayPoint;

// The platform over an exit pipe; its Exit way point lies below it.
class TubeExit : public Platform {
  ENGINE_TYPE(TubeExit, Platform)

  static void Reflect(engine::Reflector& r);

  // What an arriving creature turns to face.
  engine::Ref<engine::Transform> pipeTransform;
  engine::Ref<WayPoint> exitWP;
  // The pose of the level camera's win move.
  engine::Ref<engine::Transform> winCamera;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
