#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Hash.h"
#include "framework/core/TargetFollower.h"
#include "genome/BlorinDNA.h"
#include "genome/BlorinFX.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins {

// A test scene piece: builds a creature from a genome and lets it walk after a target, its head
// following the target within the given angles.
class TestBoneBlending : public engine::Behaviour {
  ENGINE_TYPE(TestBoneBlending, engine::Behaviour)

 public:
  static void Reflect(engine::Reflector& r);

  BlorinFX* blorinFX() const { return _blorinFX.get(); }
  TargetFollower* targetFollower() const { return _targetFollower.get(); }

  engine::Ref<engine::Transform> _target;
  TargetFollower::TranslationConfig _blorinFollowerTranslation;
  TargetFollower::OrientationConfig _blorinFollowerOrientation;
  SaveData::V0::BlorinDNA _blorinDNA;
  // Degrees, horizontal and vertical.
  glm::vec2 _lookatAnglesLimit{60.0f, 30.0f};

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<BlorinFX> _blorinFX;
  engine::Ref<TargetFollower> _targetFollower;
  const int _hashSpeed = engine::StringToHash("speed");
};

}  // namespace Tolvan::Blorins
