#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/creatures/BodyScene.h"
#include "creatures/Falling.h"
#include "creatures/Jumping.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"

namespace bodytest {
namespace {

// Keeps where the creature is at every physics step while it is in the air.
class Flight : public engine::Behaviour {
 public:
  ENGINE_TYPE(Flight, engine::Behaviour)
  struct Sample {
    float time;
    Vector3 at;
  };
  void Watch(Character* c) { creature = c; }
  engine::Ref<Character> creature;
  std::vector<Sample> samples;
  float landedAt = -1.0f;

 protected:
  void FixedUpdate() override {
    Character* c = creature.get();
    if (!c || landedAt >= 0.0f) return;
    if (c->states()->IsInState<Jumping>() || c->states()->IsInState<Falling>()) {
      samples.push_back({engine::Time::fixedTime(), c->transform()->position()});
    } else if (!samples.empty()) {
      landedAt = engine::Time::fixedTime();
    }
  }
};

struct JumpCase {
  const char* name;
  Vector3 offset;  // from the take-off point to the landing point
  float time;
};

class JumpTo : public BodyTest, public ::testing::WithParamInterface<JumpCase> {};

// The creature jumps from the ground toward a point on a ledge: its flight follows the parabola
// that reaches the point after the given time, until it lands.
//
// Tolerance: the physics integrates gravity semi-implicitly (velocity first, then position), which
// puts the body ½·|g|·t·dt lower than the exact parabola after t seconds; a sample is taken at a
// physics step's start, so it may lag one step's travel, |v|·dt. The landing comes when the floor
// sensor first sees floor, up to 0.3 m above it (the landing keeps no horizontal speed), so it
// comes a little before the jump's time, never after it.
TEST_P(JumpTo, FliesTheParabolaUntilItLands) {
  const JumpCase& jc = GetParam();
  const Vector3 takeOff(0, 0, 0);
  const Vector3 target = takeOff + jc.offset;
  Slab("Ground", Vector3(0, 0, 0), Vector3(3, 0.4f, 3), PlatformType::Path);
  // The ledge starts 0.3 m short of the target, along the jump.
  const Vector3 dir = engine::Normalize(engine::Planar(jc.offset));
  Platform* ledge = Slab("Ledge", target + dir * 0.7f, Vector3(2.0f, 0.4f, 2.0f), PlatformType::Path);
  // Turned so that its near face lies across the jump.
  ledge->transform()->SetRotation(engine::LookRotation(dir));
  Character* c = Creature(takeOff);
  engine.RunFrames(5);
  c->OnAppearingPipeExit();
  auto* flight = engine::SceneObject::Create("Flight")->AddComponent<Flight>();
  flight->Watch(c);
  const Vector3 from = c->transform()->position();
  const float start = engine::Time::fixedTime();
  c->states()->currentState->jumpTo(target, jc.time, false);
  const Vector3 v0 = CharacterState::BallisticVelocity(from, target, jc.time, -9.81f);
  ASSERT_TRUE(RunSecondsUntil([&] { return flight->landedAt >= 0.0f; }, jc.time + 1.0f)) << "never landed";
  ASSERT_GT(flight->samples.size(), 10u);
  for (const Flight::Sample& s : flight->samples) {
    const float t = s.time - start;
    const Vector3 exact = from + v0 * t + Vector3(0, -0.5f * 9.81f * t * t, 0);
    const Vector3 speed = v0 + Vector3(0, -9.81f * t, 0);
    const float tolerance = 0.5f * 9.81f * t * 0.02f + engine::Magnitude(speed) * 0.02f + 0.01f;
    EXPECT_LT(engine::Distance(s.at, exact), tolerance) << "at t = " << t;
  }
  EXPECT_LE(flight->landedAt - start, jc.time + 3 * 0.02f);
  EXPECT_GE(flight->landedAt - start, jc.time - 0.25f);
}

INSTANTIATE_TEST_SUITE_P(Cases, JumpTo,
                         ::testing::Values(JumpCase{"AheadAndUp", {0, 1, 2}, 1.0f},
                                           JumpCase{"SidewaysQuick", {1.5f, 0.5f, 0}, 0.6f},
                                           JumpCase{"Diagonal", {1.5f, 0.8f, 1.5f}, 0.9f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bodytest
