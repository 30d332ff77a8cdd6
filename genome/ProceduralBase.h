#pragma once
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "genome/BlorinEnums.h"
#include "genome/BlorinSkin.h"
#include "genome/PropEnums.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins {

// On every creature template: where the factory finds the parts it dresses, the look the creature
// was dressed with and the props it wears.
class ProceduralBase : public engine::Behaviour {
  ENGINE_TYPE(ProceduralBase, engine::Behaviour)

 public:
  ProceduralBase();

  static void Reflect(engine::Reflector& r);

  BlorinShape shape() const { return _shape; }
  // The attachment point of that kind; null outside the enumeration.
  engine::Transform* PropParent(PropBipType type) const;

  engine::Ref<engine::SceneObject> _body;
  std::vector<engine::Ref<engine::SceneObject>> _allArms;
  engine::Ref<engine::MeshFilter> _faceMeshFilter;
  engine::Ref<engine::Transform> _earsParent;
  engine::Ref<engine::Transform> _headPropParent;
  engine::Ref<engine::Transform> _facePropParent;
  engine::Ref<engine::Transform> _bodyPropParent;
  engine::Ref<engine::Transform> _pelvisPropParent;
  engine::Ref<engine::Animator> _bodyAnimator;
  // Set on the template; nothing reads them.
  engine::Ref<engine::Transform> _dLinkLHand;
  engine::Ref<engine::Transform> _dLinkBothHands;
  BlorinShape _shape = BlorinShape::Square;
  BlorinSkin _skin;
  // One slot per PropType.
  std::vector<engine::Ref<engine::SceneObject>> _generatedProps;

 protected:
  void Awake() override;
};

}  // namespace Tolvan::Blorins
