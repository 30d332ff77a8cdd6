#pragma once
#include <gtest/gtest.h>

#include <string>

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "creatures/Falling.h"
#include "creatures/FloorDetector.h"
#include "creatures/FlyingNoGravity.h"
#include "creatures/Jumping.h"
#include "creatures/Landing.h"
#include "creatures/PathFinder.h"
#include "creatures/Walking.h"
#include "engine/core/Core.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/EffectsManager.h"
#include "framework/services/HashBlorins.h"
#include "framework/services/MainSystem.h"
#include "tests/creatures/BodyScene.h"

namespace airtest {

using namespace Tolvan::Blorins::BlorinsWorld;
using bodytest::BodyTest;
using engine::Vector3;
using Tolvan::Blorins::HashBlorins;

// Counts the body's airborne events.
class AirListener : public engine::Behaviour {
 public:
  ENGINE_TYPE(AirListener, engine::Behaviour)
  void Watch(Character* c) {
    c->onChangeDirection.Add(this, &AirListener::Bounced);
    c->onCharacterBellow.Add(this, &AirListener::Landed);
  }
  void Bounced(Character*) { ++bounces; }
  void Landed(Character*) { ++landings; }
  int bounces = 0;
  int landings = 0;
};

// Scenes of creatures from the template, with a root service object for the effects that deaths
// and landings launch.
class AirTest : public BodyTest {
 protected:
  void SetUp() override {
    BodyTest::SetUp();
    AddRootWithEffects();
  }

  // A creature out of its tube and idling where it stands.
  Character* Idle(const Vector3& feet, const std::string& name = "Blorin") {
    Character* c = Creature(feet, name);
    engine.RunFrames(2);
    c->animatorWrapper()->GetAnimator()->Play("idle", 0, 0.0f);
    c->states()->doIdle();
    return c;
  }

  static bool In(Character* c, CharacterState* slot) { return c->states()->currentState.get() == slot; }
  static bool GetBool(Character* c, int hash) { return c->animatorWrapper()->GetBool(hash); }
  static float Planar(const Vector3& v) { return engine::Magnitude(engine::Planar(v)); }

  // Whole frames until pred holds; the game time it took, or a negative number when it never did.
  template <class Pred>
  float SecondsUntil(Pred pred, float maxSeconds) {
    const float start = engine::Time::time();
    return RunSecondsUntil(pred, maxSeconds) ? engine::Time::time() - start : -1.0f;
  }
};

}  // namespace airtest
