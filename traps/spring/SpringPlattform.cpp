#include "traps/spring/SpringPlattform.h"

#include "engine/core/Debug.h"
#include "engine/data/Reflector.h"
#include "engine/math/VectorMath.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(SpringPlattform)

void SpringPlattform::Reflect(engine::Reflector& r) {
  r.Field("body", &SpringPlattform::body);
  r.Field("bottomLimit", &SpringPlattform::bottomLimit);
}

void SpringPlattform::Start() {
  engine::Behaviour::Start();
  initialPosition = transform()->localPosition() + engine::Vector3(0.1f, 0.0f, 0.0f);
  if (!body || !bottomLimit || !positionInterpolator())
    engine::Debug::LogWarning("[SpringPlattform] " + sceneObject()->name() +
                              " lacks its body, bottom limit or position interpolator; the plate cannot follow the spring");
}

void SpringPlattform::startCompressing() {
  if (body) body->SetIsKinematic(true);
  // Without a bottom limit there is no way to press along: the plate stays put.
  const engine::Vector3 way =
      bottomLimit ? bottomLimit->localPosition() - transform()->localPosition() : engine::Vec3::zero;
  compressionDirection = engine::Normalize(way);
  maxDisplacement = engine::Magnitude(way);
}

void SpringPlattform::compress(float displacement) {
  if (Tolvan::PositionInterpolator* tween = positionInterpolator())
    tween->InterpolateTo(initialPosition + compressionDirection * (maxDisplacement * displacement), true);
}

void SpringPlattform::release() {
  if (Tolvan::PositionInterpolator* tween = positionInterpolator()) tween->CancelInterpolation();
  if (body) body->SetIsKinematic(false);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
