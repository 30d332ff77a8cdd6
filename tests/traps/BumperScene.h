#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creatures/CharacterCountingTrigger.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "framework/core/PositionInterpolator.h"
#include "tests/creatures/AirScene.h"
#include "traps/spring/SpringPlatformManipulator.h"
#include "traps/spring/SpringPlattform.h"
#include "traps/spring/TrapBumper.h"

namespace bumpertest {

using namespace Tolvan::Blorins::BlorinsWorld;
using airtest::AirTest;
using engine::Vector3;

// The layer the creatures' obstacle sensor does not see, where scenes keep their volumes.
constexpr int kIgnoreRaycast = 2;

// What a bumper built for a test has.
struct Options {
  bool withReference = true;
  bool withMouth = true;
};

// Scenes of template creatures with a bumper built in code: a spring plate, a mouth volume and a
// mouth point facing the launch direction.
class BumperTest : public AirTest {
 protected:
  TrapBumper* Bumper(const Vector3& mouth, const Vector3& forward, Options options = {}) {
    auto* root = engine::SceneObject::Create("Bumper");
    root->SetActive(false);
    root->transform()->SetPosition(mouth);
    root->transform()->SetRotation(engine::LookRotation(forward));
    auto* bumper = root->AddComponent<TrapBumper>();
    bumper->_type = PlatformType::Spring;
    manipulator = root->AddComponent<SpringPlatformManipulator>();
    auto* plateObject = engine::SceneObject::Create("Plate", root->transform());
    auto* body = plateObject->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
    plateObject->AddComponent<Tolvan::PositionInterpolator>()->_interpolationTime = 0.1f;
    auto* plate = plateObject->AddComponent<SpringPlattform>();
    plate->body = body;
    auto* bottom = engine::SceneObject::Create("Bottom", root->transform());
    bottom->transform()->SetPosition(mouth - forward * 0.5f);
    plate->bottomLimit = bottom->transform();
    if (options.withMouth) {
      auto* mouthObject = engine::SceneObject::Create("Mouth", root->transform());
      mouthObject->SetLayer(kIgnoreRaycast);
      mouthObject->transform()->SetPosition(mouth + Vector3(0, 0.75f, 0));
      auto* box = mouthObject->AddComponent<engine::BoxCollider>();
      box->SetSize(Vector3(1.6f, 1.5f, 1.6f));
      box->SetIsTrigger(true);
      mouthCounter = mouthObject->AddComponent<CharacterCountingTrigger>();
    }
    if (options.withReference) {
      auto* reference = engine::SceneObject::Create("Reference", root->transform());
      reference->transform()->SetPosition(mouth);
      reference->transform()->SetRotation(engine::LookRotation(forward));
      bumper->reference = reference->transform();
      bumper->direction = reference->transform();
    }
    // The firing shows input effect 1; this scene has no effects module, so it stays unseen.
    bumper->_inputFxLaunchers.resize(2);
    for (Trap::TrapInputFx& fx : bumper->_inputFxLaunchers) {
      auto* effect = engine::SceneObject::Create("BumperFx", root->transform());
      effect->SetActive(false);
      fx._launcher = effect;
    }
    bumper->initialSpeeds = {2.0f, 4.0f, 6.0f};
    bumper->virusDistances = {1.0f, 2.0f, 3.0f};
    root->SetActive(true);
    return bumper;
  }

  // A whole pull of the slide widget to `compression`, then the release.
  static void Fire(TrapBumper* bumper, float compression) {
    MsgEvtSpringManipulated pull;
    pull.pressing = true;
    pull.justReleased = false;
    pull.compression = compression;
    bumper->OnSpringManipulated(pull);
    bumper->OnSpringManipulated(pull);
    MsgEvtSpringManipulated letGo;
    letGo.justReleased = true;
    bumper->OnSpringManipulated(letGo);
  }

  static FlyingNoGravity* Flight(Character* c) {
    return static_cast<FlyingNoGravity*>(c->states()->flyingNoGravity.get());
  }
  static bool Flying(Character* c) { return In(c, c->states()->flyingNoGravity.get()); }

  void Wall(const Vector3& centre, const Vector3& size) {
    auto* wall = engine::SceneObject::Create("Wall");
    wall->transform()->SetPosition(centre);
    wall->AddComponent<engine::BoxCollider>()->SetSize(size);
  }

  bool Counted(const Character* c) const {
    for (const auto& inside : mouthCounter->GetCharactersList())
      if (inside.get() == c) return true;
    return false;
  }

  SpringPlatformManipulator* manipulator = nullptr;
  CharacterCountingTrigger* mouthCounter = nullptr;
};

inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << engine::ToString(actual);
  EXPECT_NEAR(actual.y, expected.y, tolerance) << engine::ToString(actual);
  EXPECT_NEAR(actual.z, expected.z, tolerance) << engine::ToString(actual);
}

}  // namespace bumpertest
