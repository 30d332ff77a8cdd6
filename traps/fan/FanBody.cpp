#include "traps/fan/FanBody.h"

#include "engine/core/Random.h"
#include "engine/data/Reflector.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Rigidbody.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(FanBody)

void FanBody::Reflect(engine::Reflector& r) {
  r.Field("body", &FanBody::body);
  r.Field("minAngularVelocity", &FanBody::minAngularVelocity);
  r.Field("scale", &FanBody::scale);
  r.Field("maxAngularVelocity", &FanBody::maxAngularVelocity);
}

void FanBody::Start() {
  engine::Behaviour::Start();
  SetVelocity(0.0f);
  minAngularVelocity += engine::Random::Range(0.0f, 1.0f);
  if (body) body->SetMaxAngularVelocity(maxAngularVelocity);
}

void FanBody::SetVelocity(float frequency) {
  if (!body) return;
  const engine::Vector3 axis = body->transform()->up();
  if (engine::Magnitude(body->angularVelocity()) <= minAngularVelocity)
    body->AddTorque(axis * (-2.0f * scale), engine::ForceMode::Force);
  body->AddTorque(axis * (-scale * frequency), engine::ForceMode::Force);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
