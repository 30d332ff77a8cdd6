/*
 * Checks the bumper's virus mode, in which a licker is shot from the mouth to a landing point
 * while other launches stay ordinary. The fixture wires a small state machine by hand, with a real
 * FlyingNoGravity state between two states that do nothing, so the tests can read where a flight
 * starts and ends. The cases mix creature kind, bumper mode and a flag left over from before; a
 * last test removes the distances.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/traps/BumperScene.h"
#include "engine/physics/CapsuleCollider.h"
#include "level/VirusLicker.h"

namespace bumpertest {

using Tolvan::Blorins::BlorinsWorld::VirusLicker;

// A state that only stands there.
class Standing : public CharacterState {
  ENGINE_TYPE(Standing, CharacterState)
};

namespace {

class BumperVirus : public BumperTest {
 protected:
  // A licker with a body, a machine standing in its current state, a real flight state and a
  // standing jumping slot.
  Character* Licker(const Vector3& feet) {
    auto* root = engine::SceneObject::Create("Licker");
    root->transform()->SetPosition(feet);
    auto* body = root->AddComponent<engine::Rigidbody>();
    // With gravity off and rotation frozen, the licker stays where it is put until the shot.
    body->SetUseGravity(false);
    body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    auto* capsule = root->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.3f);
    capsule->SetHeight(1.0f);
    auto* floor = root->AddComponent<FloorDetector>();
    floor->SetEnabled(false);
    auto* licker = root->AddComponent<VirusLicker>();
    auto* machineObject = engine::SceneObject::Create("States", root->transform());
    auto* states = machineObject->AddComponent<CharacterStates>();
    states->character = licker;
    auto slot = [&](const std::string& name, bool active) -> engine::SceneObject* {
      auto* o = engine::SceneObject::Create(name, machineObject->transform());
      o->SetActive(active);
      return o;
    };
    auto* standing = slot("Standing", true)->AddComponent<Standing>();
    standing->characterStates = states;
    states->currentState = standing;
    auto* jumping = slot("Jumping", false)->AddComponent<Standing>();
    jumping->characterStates = states;
    // The flight ends by entering this slot. A Standing state adds no motion of its own, so the
    // test can read the drop position as the flight left it.
    states->jumping = jumping;
    auto* flight = slot("Flight", false)->AddComponent<FlyingNoGravity>();
    flight->characterStates = states;
    states->flyingNoGravity = flight;
    return licker;
  }
};

struct VirusCase {
  std::string name;
  bool licker;
  bool useVirusMode;
  // The flight's virus flag before the launch, as an earlier virus-mode bumper leaves it.
  bool earlierVirusMode;
  bool shotAsVirus;
};

class VirusLaunch : public BumperVirus, public ::testing::WithParamInterface<VirusCase> {};

TEST_P(VirusLaunch, OnlyALickerInVirusModeIsShotToALandingPoint) {
  const VirusCase& p = GetParam();
  Slab("Ground", Vector3(0, 0, 0), Vector3(8, 0.4f, 12), PlatformType::Path);
  // Starts off the mouth's centre so that the two launches differ: a virus shot moves it to x = 0,
  // z = 0, an ordinary one keeps x = 0.3, z = -0.2.
  Character* c = p.licker ? Licker(Vector3(0.3f, 0.02f, -0.2f)) : Idle(Vector3(0.3f, 0.02f, -0.2f));
  TrapBumper* bumper = Bumper(Vector3(0, 0, 0), Vector3(0, 0, 1));
  bumper->useVirusMode = p.useVirusMode;
  // The launch has to write this flag both ways; if it could only switch it on, the case with the
  // leftover flag would fly as a virus shot.
  Flight(c)->virusMode = p.earlierVirusMode;
  engine.RunFrames(2);
  ASSERT_TRUE(Counted(c));
  const Vector3 before = c->transform()->position();
  Fire(bumper, 1.0f);
  ASSERT_TRUE(Flying(c));
  FlyingNoGravity* flight = Flight(c);
  EXPECT_EQ(flight->virusMode, p.shotAsVirus);
  if (!p.shotAsVirus) {
    ExpectNear(c->rigidBody()->velocity(), Vector3(0, 0, 6));
    ExpectNear(c->transform()->position(), before + Vector3(0, flight->upOffset, 0));
    return;
  }
  // The last distance, 3 m ahead of the mouth; out of the mouth at 10 m/s.
  ExpectNear(flight->landingPoint, Vector3(0, 0, 3));
  ExpectNear(c->transform()->position(), Vector3(0, 0.1f, 0));
  ExpectNear(c->rigidBody()->velocity(), Vector3(0, 0, 10));
  // 3 m at 10 m/s takes 0.3 s, well inside the 1 s limit.
  ASSERT_GT(SecondsUntil([&] { return !Flying(c); }, 1.0f), 0.0f);
  EXPECT_TRUE(In(c, c->states()->jumping.get()));
  // Dropped at the point, within one frame's flight past it.
  EXPECT_NEAR(c->transform()->position().z, 3.0f, 10.0f / 30.0f + 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, VirusLaunch,
    ::testing::Values(VirusCase{"LickerInVirusMode", true, true, false, true},
                      VirusCase{"LickerWithoutVirusMode", true, false, false, false},
                      VirusCase{"LickerShotEarlierInVirusMode", true, false, true, false},
                      VirusCase{"CreatureInVirusMode", false, true, false, false}),
    [](const ::testing::TestParamInfo<VirusCase>& info) { return info.param.name; });

TEST_F(BumperVirus, ALickerWithNoDistancesStaysWithAWarning) {
  Slab("Ground", Vector3(0, 0, 0), Vector3(8, 0.4f, 12), PlatformType::Path);
  Character* c = Licker(Vector3(0, 0.02f, 0));
  TrapBumper* bumper = Bumper(Vector3(0, 0, 0), Vector3(0, 0, 1));
  bumper->useVirusMode = true;
  // The mode is on and the target is a licker, so the empty list is what stops the shot; there is
  // no fallback to an ordinary launch.
  bumper->virusDistances.clear();
  engine.RunFrames(2);
  engine::LogCapture log;
  Fire(bumper, 1.0f);
  EXPECT_EQ(log.Count("virusDistances is empty"), 1) << log.Text();
  EXPECT_FALSE(Flying(c));
}

}  // namespace
}  // namespace bumpertest
