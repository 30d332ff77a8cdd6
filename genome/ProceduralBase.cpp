#include "genome/ProceduralBase.h"

#include "engine/data/Reflector.h"

namespace Tolvan::Blorins {

ENGINE_REGISTER(ProceduralBase)

ProceduralBase::ProceduralBase() : _generatedProps(kNumPropTypes) {}

void ProceduralBase::Reflect(engine::Reflector& r) {
  r.Field("_body", &ProceduralBase::_body);
  r.Field("_allArms", &ProceduralBase::_allArms);
  r.Field("_faceMeshFilter", &ProceduralBase::_faceMeshFilter);
  r.Field("_earsParent", &ProceduralBase::_earsParent);
  r.Field("_headPropParent", &ProceduralBase::_headPropParent);
  r.Field("_facePropParent", &ProceduralBase::_facePropParent);
  r.Field("_bodyPropParent", &ProceduralBase::_bodyPropParent);
  r.Field("_pelvisPropParent", &ProceduralBase::_pelvisPropParent);
  r.Field("_bodyAnimator", &ProceduralBase::_bodyAnimator);
  r.Field("_dLinkLHand", &ProceduralBase::_dLinkLHand);
  r.Field("_dLinkBothHands", &ProceduralBase::_dLinkBothHands);
  r.Field("_shape", &ProceduralBase::_shape);
  r.Field("_skin", &ProceduralBase::_skin);
}

void ProceduralBase::Awake() {
  engine::Behaviour::Awake();
  _generatedProps.assign(kNumPropTypes, nullptr);
}

engine::Transform* ProceduralBase::PropParent(PropBipType type) const {
  switch (type) {
    case PropBipType::Head: return _headPropParent.get();
    case PropBipType::Face: return _facePropParent.get();
    case PropBipType::Body: return _bodyPropParent.get();
    case PropBipType::Pelvis: return _pelvisPropParent.get();
  }
  return nullptr;
}

}  // namespace Tolvan::Blorins
