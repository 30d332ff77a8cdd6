/*
 * Builds a creature from a genome on start, then steers it frame by frame from the settings held
 * here. Start keeps references to the creature's presentation and to a follower added to it;
 * Update copies the settings into both and feeds the follower's speed back to the animator. If
 * Start gives up early, Update finds a reference empty and does nothing.
 */
#include "genome/TestBoneBlending.h"

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/data/Reflector.h"
#include "engine/math/Rotation.h"
#include "framework/core/HDebug.h"
#include "genome/MainSystemBlorins.h"

namespace Tolvan::Blorins {

ENGINE_REGISTER(TestBoneBlending)

void TestBoneBlending::Reflect(engine::Reflector& r) {
  r.Field("_target", &TestBoneBlending::_target);
  r.Field("_blorinFollowerTranslation", &TestBoneBlending::_blorinFollowerTranslation);
  r.Field("_blorinFollowerOrientation", &TestBoneBlending::_blorinFollowerOrientation);
  r.Field("_blorinDNA", &TestBoneBlending::_blorinDNA);
  r.Field("_lookatAnglesLimit", &TestBoneBlending::_lookatAnglesLimit);
}

void TestBoneBlending::Start() {
  engine::Behaviour::Start();
  BlorinsEvolver* evolver = MainSystemBlorins::blorinsEvolver();
  BlorinsFactory* factory = MainSystemBlorins::blorinsFactory();
  // Without an evolver there is no skin, and the test below then skips the factory call, so every
  // missing piece ends in the one error message.
  const std::optional<BlorinSkin> skin = evolver ? evolver->GetBlorinSkin(_blorinDNA) : std::nullopt;
  engine::SceneObject* blorin =
      factory && skin ? factory->CreateProceduralBlorin(*skin, BlorinsWorld::BlorinsWorldAIType::Hub) : nullptr;
  if (!blorin) {
    HDebug::LogErrorWithClassFuncionHeader("no creature could be built from the genome");
    return;
  }
  blorin->transform()->SetRotation(engine::Euler(0.0f, 90.0f, 0.0f));
  _blorinFX = blorin->GetComponentInChildren<BlorinFX>(true);
  if (!_blorinFX) {
    HDebug::LogErrorWithClassFuncionHeader(blorin->name() + " has no BlorinFX");
    return;
  }
  if (auto* lookAt = _blorinFX->characterLookAtContoller()) lookAt->SetEnabled(true);
  if (auto* wrapper = _blorinFX->animatorWrapper()) wrapper->Play(engine::StringToHash("default_idle"), 0.0f);
  _targetFollower = blorin->AddComponent<TargetFollower>();
  // The target is handed over only here, while the limits and follower settings are copied again
  // in each Update.
  _targetFollower->_target = _target;
}

void TestBoneBlending::Update() {
  engine::Behaviour::Update();
  BlorinFX* fx = _blorinFX.get();
  TargetFollower* follower = _targetFollower.get();
  // Covers both a failed Start and a creature destroyed later.
  if (!fx || !follower) return;
  // Copied every frame, so a value changed while the scene runs takes effect at once.
  if (auto* lookAt = fx->characterLookAtContoller()) lookAt->_eulerLimit = _lookatAnglesLimit;
  follower->_translationConfig = _blorinFollowerTranslation;
  follower->_orientationConfig = _blorinFollowerOrientation;
  // The animator gets the length of the velocity, not its direction: a velocity of (3, 0, 4) gives
  // a speed of 5.
  if (auto* wrapper = fx->animatorWrapper()) wrapper->SetFloat(_hashSpeed, glm::length(follower->currentTranslationVelocity()));
}

}  // namespace Tolvan::Blorins
