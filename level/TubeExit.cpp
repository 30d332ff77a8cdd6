/*
 * Registers the exit platform and lists its pipe, way point and win camera for the reflector after
 * the Platform fields.
 */
#include "level/TubeExit.h"

#include "creatures/WayPoint.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(TubeExit)

void TubeExit::Reflect(engine::Reflector& r) {
  Platform::Reflect(r);
  r.Field("pipeTransform", &TubeExit::pipeTransform);
  r.Field("exitWP", &TubeExit::exitWP);
  r.Field("winCamera", &TubeExit::winCamera);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
