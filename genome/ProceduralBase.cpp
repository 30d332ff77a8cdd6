#include "genome/ProceduralBase.h"

#include "engine/data/Reflector.h"

namespace Tolvan::Blorins {

ENGINE_REGISTER(ProceduralBase)

void ProceduralBase::Reflect(engine::Reflector& r) {
  r.Field("_bodyAnimator", &ProceduralBase::_bodyAnimator);
  r.Field("_shape", &ProceduralBase::_shape);
  r.Field("_skin", &ProceduralBase::_skin);
}

}  // namespace Tolvan::Blorins
