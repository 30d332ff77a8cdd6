/*
 * Exercises a row of three pistons end to end: where its input effects are placed, how a turn
 * record steps the rotator, and how a creature beside the row's axis is hopped back onto it. The
 * fixture wires the piston, its rotator, the hop and the hop's trigger volume under one root that
 * stays inactive until everything is connected. Hop tests drop a creature into the volume, run
 * frames and read the recorded jump velocity. The last test needs no piston, so it builds its own
 * engine and a rotator without a pivot.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/traps/TrapKindsWorld.h"
#include "traps/gyro/PistonCollider.h"
#include "traps/gyro/PistonJump.h"
#include "traps/gyro/TrapBodyRotator.h"
#include "traps/gyro/TrapPiston.h"

namespace trapkinds {
namespace {

class PistonTest : public ::testing::Test {
 protected:
  // A row of three pistons along +z, 2 m apart, its axis line 1 m up; the row's volume 1 m long.
  void SetUp() override {
    auto* root = engine::SceneObject::Create("Pistons");
    // The root stays off while fields are filled in, so the components wake with their references
    // already set. Activating it earlier would let them start with null bodies and points.
    root->SetActive(false);
    piston = root->AddComponent<TrapPiston>();
    auto* bodyObject = engine::SceneObject::Create("Body", root->transform());
    body = bodyObject->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetIsKinematic(true);
    row = engine::SceneObject::Create("Row", bodyObject->transform())->transform();
    for (int i = 0; i < 3; ++i) {
      auto* p = MakePoint("Piston" + std::to_string(i), {0, 1, 2.0f * static_cast<float>(i)}, row);
      p->SetRotation(engine::Euler(0, 30, 0));
    }
    piston->body = body;
    piston->pistonsParent = row;
    piston->_inputFxLaunchers.resize(2);
    // Only the first launcher starts with an entry, the second is empty. Both must end up with
    // exactly two, so the preset entry has to be replaced, not added to.
    piston->_inputFxLaunchers[0]._transToLaunch = {root->transform()};
    rotator = root->AddComponent<TrapBodyRotator>();
    rotator->body = body;
    rotator->toTransform = MakePoint("To", {0, 0, 0}, root->transform());
    rotator->axis = MakePoint("Axis", {0, 1, 0}, root->transform());
    piston->trapBodyRotator = rotator;

    auto* jumpObject = engine::SceneObject::Create("Jump", root->transform());
    jump = jumpObject->AddComponent<PistonJump>();
    jump->pointA = MakePoint("A", {0, 1, 0}, root->transform());
    jump->pointB = MakePoint("B", {0, 1, 4}, root->transform());
    auto* volume = engine::SceneObject::Create("Volume", root->transform());
    volume->transform()->SetPosition({0, 1, 2});
    MakeTriggerBox(volume, {3, 2, 1});
    collider = volume->AddComponent<PistonCollider>();
    collider->pistonJump = jump;
    collider->pistonParent = row;
    root->SetActive(true);
    engine.Step();
  }

  engine::Engine engine;
  TrapPiston* piston = nullptr;
  engine::Rigidbody* body = nullptr;
  engine::Transform* row = nullptr;
  TrapBodyRotator* rotator = nullptr;
  PistonJump* jump = nullptr;
  PistonCollider* collider = nullptr;
};

TEST_F(PistonTest, TheInputEffectsPlayBelowTheFirstAndTheLastPiston) {
  EXPECT_EQ(body->maxAngularVelocity(), 10.0f);
  for (const auto& launcher : piston->_inputFxLaunchers) {
    ASSERT_EQ(launcher._transToLaunch.size(), 2u);
    const engine::Transform* first = launcher._transToLaunch[0];
    const engine::Transform* last = launcher._transToLaunch[1];
    EXPECT_EQ(first->sceneObject()->name(), "InputFX");
    EXPECT_EQ(first->parent(), piston->transform());
    // The pistons stand at height 1, so 0.5 is half a metre below them; the last is at z = 2 * 2 =
    // 4.
    ExpectNear(first->position(), {0, 0.5f, 0});
    ExpectNear(last->position(), {0, 0.5f, 4});
    EXPECT_NEAR(engine::EulerAngles(last->rotation()).y, 30.0f, 1e-3f);
  }
}

TEST_F(PistonTest, ATurnRecordTurnsTheRowOneStep) {
  MsgEvtAccelGyroTurned turn;
  turn.direction = -1;
  piston->OnAccelerometerTurned(turn);
  // No frame runs between the record and this check, so the step must be counted during the call
  // itself.
  EXPECT_EQ(rotator->currentStep, -1);
  EXPECT_TRUE(rotator->rotating);
}

TEST_F(PistonTest, TheVolumeIsAsDeepAsTheRowHasPistons) {
  // The box is 1 m long, so a z scale of 3 makes it 3 m, reaching from z = 0.5 to 3.5 around its
  // centre.
  EXPECT_EQ(collider->transform()->localScale(), Vector3(1, 1, 3));
}

TEST_F(PistonTest, ACreatureBesideTheAxisHopsBackOntoIt) {
  Creature blorin = MakeCreature("Blorin", {0.6f, 0.4f, 2}, true, true);
  blorin.pathFinder->_currDir = {0, 0, 1};
  engine.RunFrames(2);
  ASSERT_EQ(blorin.state->jumps.size(), 1u);
  const Vector3 v = blorin.state->jumps[0].velocity;
  const float g = engine::Physics::gravity().y;
  const float up = std::sqrt(-2.0f * g * 0.7f);
  EXPECT_NEAR(v.y, up, 1e-4f);
  EXPECT_TRUE(blorin.state->jumps[0].rotate);
  // Falling back to the line's height after the flight time, it is over the line.
  const float rise = 1.0f - 0.4f;
  // The later root of 0.4 + up * t + g * t * t / 2 = 1, the moment of coming down through the
  // line. With g = -9.81, up is about 3.71 and t about 0.52, so closing 0.6 m takes about 1.15 m/s
  // sideways.
  const float time = (-up - std::sqrt(up * up + 2.0f * g * rise)) / g;
  const Vector3 landing = Vector3(0.6f, 0.4f, 2) + Vector3(v.x, 0, v.z) * time;
  EXPECT_NEAR(landing.x, 0.0f, 1e-4f);
  EXPECT_NEAR(landing.z, 2.0f + 0.05f * time, 1e-4f);
}

TEST_F(PistonTest, ALineAboveTheHopsReachStillGivesAFiniteHop) {
  jump->jumpHeight = 0.1f;
  // The line is 0.8 m above the feet but the hop rises only 0.1 m, so the flight time equation has
  // no real root. An unguarded square root would give NaN.
  Creature blorin = MakeCreature("Blorin", {0.6f, 0.2f, 2}, true, true);
  engine.RunFrames(2);
  ASSERT_EQ(blorin.state->jumps.size(), 1u);
  const Vector3 v = blorin.state->jumps[0].velocity;
  EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
  EXPECT_LT(v.x, 0.0f);
}

TEST_F(PistonTest, AHopThatNeverLandsIsNotMadeAndIsReportedOnce) {
  jump->jumpHeight = 0.0f;
  engine::LogCapture log;
  // Feet level with the line and no height give a flight time of zero, which no sideways speed can
  // be divided by.
  Creature blorin = MakeCreature("Blorin", {0.6f, 1, 2}, true, true);
  engine.RunFrames(2);
  jump->HandleJump(blorin.character->GetComponent<engine::Collider>());
  EXPECT_TRUE(blorin.state->jumps.empty());
  EXPECT_EQ(log.Count("[PistonJump] Jump: a hop 0.000000 high"), 1) << log.Text();
}

TEST(TrapBodyRotatorMissingPartsTest, ARotatorWithoutItsPivotIsReportedAndNeverTurns) {
  engine::Engine engine;
  engine::LogCapture log;
  auto* object = engine::SceneObject::Create("Rotator");
  object->SetActive(false);
  auto* rotator = object->AddComponent<TrapBodyRotator>();
  // Body and target are present, so the pivot is the one part left out and the report can only be
  // about that.
  rotator->body = engine::SceneObject::Create("Body")->AddComponent<engine::Rigidbody>();
  rotator->toTransform = MakePoint("To", {0, 0, 0});
  object->SetActive(true);
  engine.Step();
  EXPECT_EQ(log.Count("[TrapBodyRotator] Rotator lacks its body, target transform or pivot; it never turns"), 1)
      << log.Text();
  rotator->Rotate(1);
  engine.RunFrames(2);
  EXPECT_EQ(rotator->currentStep, 0);
  EXPECT_FALSE(rotator->rotating);
}

}  // namespace
}  // namespace trapkinds
