/*
 * Registers the belt piece type and exposes its renderer and wheels to the reflector;
 * TrapConveyorBelt does the scrolling and spinning each frame.
 */
#include "traps/conveyor/ConveyorBeltPiece.h"

#include "engine/data/Reflector.h"
#include "engine/render/MeshRenderer.h"
#include "traps/conveyor/ConveyorWheel.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(ConveyorBeltPiece)

void ConveyorBeltPiece::Reflect(engine::Reflector& r) {
  r.Field("meshRenderer", &ConveyorBeltPiece::meshRenderer);
  r.Field("wheels", &ConveyorBeltPiece::wheels);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
