/*
 * Registers the elevator's platform component and exposes its body and snap detector to reflection
 * under the names "body" and "snapDetector".
 */
#include "traps/elevator/ElevatorPlatform.h"

#include "engine/data/Reflector.h"
#include "traps/elevator/RailLinkSnap.h"
#include "traps/elevator/TrapElevator.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(ElevatorPlatform)

void ElevatorPlatform::Reflect(engine::Reflector& r) {
  r.Field("body", &ElevatorPlatform::body);
  r.Field("snapDetector", &ElevatorPlatform::snapDetector);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
