/*
 * Turns a belt's linear speed into the spin of one wheel body, with the radius measured afresh on
 * each call.
 */
#include "traps/conveyor/ConveyorWheel.h"

#include "engine/data/Reflector.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Rigidbody.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(ConveyorWheel)

void ConveyorWheel::Reflect(engine::Reflector& r) {
  r.Field("body", &ConveyorWheel::body);
  r.Field("wheelLimit", &ConveyorWheel::wheelLimit);
  r.Field("scale", &ConveyorWheel::scale);
}

void ConveyorWheel::setVelocity(float linearVelocity) {
  if (!body || !wheelLimit) return;
  const float radius = engine::Distance(transform()->position(), wheelLimit->position());
  // A rim on the centre has no radius to turn at.
  if (radius <= 0.0f) return;
  // With linearVelocity 3, a rim 0.5 from the centre and scale 1, the spin is 6; a negative speed
  // turns the wheel the other way.
  body->SetAngularVelocity(transform()->right() * (linearVelocity / radius * scale));
}

}  // namespace Tolvan::Blorins::BlorinsWorld
