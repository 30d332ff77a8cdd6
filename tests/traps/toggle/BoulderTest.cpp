#include <gtest/gtest.h>

#include <string>

#include "tests/traps/TrapKindsWorld.h"
#include "creatures/CharacterCountingCollision.h"
#include "level/BlorinInGame.h"
#include "traps/blocks/MovableBallVelocity.h"
#include "traps/toggle/TrapBoulder.h"

namespace trapkinds {
namespace {

// A boulder whose ball rolls along `axis` ("x" or "z") between the open target at -4 and the
// closed one at +4, starting at +3 (so closed), with a sphere child and a bottom collider.
std::string BoulderScene(const std::string& axis, float openAt = -4.0f, float closedAt = 4.0f) {
  auto at = [&](float v) {
    return axis == "x" ? "[" + std::to_string(v) + ", 1.5, 0]" : "[0, 1.5, " + std::to_string(v) + "]";
  };
  return R"({"version": 1, "objects": [
    {"id": "open", "name": "Open", "position": )" + at(openAt) + R"(},
    {"id": "closed", "name": "Closed", "position": )" + at(closedAt) + R"(},
    {"name": "Boulder", "components": [{"type": "TrapBoulder", "fields": {"_controlId": 0, "_controlType": 8,
                                                                          "kickOutTime": 2.0}}],
     "children": [
      {"name": "Ball", "position": )" + at(3.0f) + R"(, "components": [
        {"type": "Rigidbody", "fields": {"useGravity": false, "isKinematic": true}},
        {"type": "SphereCollider", "fields": {"radius": 1.5}},
        {"type": "CharacterCountingCollision", "id": "counter"},
        {"type": "MovableBallVelocity", "fields": {"openTarget": "@open#Transform", "closedTarget": "@closed#Transform",
          "sphereTransform": "@sphere#Transform", "bottomCollider": "@bottom", "countingCollision": "@counter"}}],
       "children": [
        {"id": "sphere", "name": "Sphere"},
        {"name": "Bottom", "position": [0, -1.4, 0], "components": [
          {"type": "BoxCollider", "id": "bottom", "fields": {"size": [1, 0.2, 1]}}]}]}]}]})";
}

class BoulderTest : public ::testing::Test {
 protected:
  void Load(const std::string& axis, float openAt = -4.0f, float closedAt = 4.0f) {
    LoadScene("Boulder", BoulderScene(axis, openAt, closedAt));
    auto* scene = engine::SceneManager::GetActiveScene();
    boulder = scene->Find("Boulder")->GetComponent<TrapBoulder>();
    ball = scene->Find("Ball")->GetComponent<MovableBallVelocity>();
    counter = ball->countingCollision.get();
    engine.Step();
  }
  static MsgEvtGyroToggleChanged Toggle(int16_t direction) {
    MsgEvtGyroToggleChanged record;
    record.direction = direction;
    return record;
  }
  void RunUntilSettled() {
    for (int i = 0; i < 120 && ball->IsBlockMoving(); ++i) engine.Step();
  }

  engine::Engine engine;
  TrapBoulder* boulder = nullptr;
  MovableBallVelocity* ball = nullptr;
  CharacterCountingCollision* counter = nullptr;
};

TEST_F(BoulderTest, TheBallRollsTheWayTheToggleSaysWithoutWaitingForTheLastRoll) {
  Load("x");
  EXPECT_TRUE(ball->IsBlockClosed());
  EXPECT_EQ(ball->axis, MovableBallVelocity::Axis::X);
  boulder->OnGyroToggleChanged(Toggle(-1));
  EXPECT_FALSE(boulder->IsClosed());
  EXPECT_TRUE(ball->IsBlockMoving());
  // The bottom collider is off while the ball rolls.
  EXPECT_FALSE(ball->bottomCollider->enabled());
  engine.Step();
  // Mid-roll, a toggle back is taken at once: the boulder does not ask whether it may change.
  boulder->OnGyroToggleChanged(Toggle(1));
  EXPECT_TRUE(boulder->IsClosed());
  RunUntilSettled();
  EXPECT_EQ(ball->transform()->position(), Vector3(4, 1.5f, 0));
  EXPECT_TRUE(ball->bottomCollider->enabled());
  // Any side but +1 opens.
  boulder->OnGyroToggleChanged(Toggle(0));
  EXPECT_FALSE(boulder->IsClosed());
}

TEST_F(BoulderTest, CarriesEveryCreatureWithTheBallAndPullsItToTheTop) {
  Load("x");
  Creature walker = MakeCreature("Walker", {10.0f, 3.0f, 1.0f});
  boulder->OnGyroToggleChanged(Toggle(-1));
  engine.Step();
  ExpectNear(boulder->velocity(walker.character), ball->rigidBody()->velocity());
  EXPECT_LT(boulder->velocity(walker.character).x, 0.0f);
  const Vector3 ballAt = ball->rigidBody()->position();
  const Vector3 pull = boulder->ToIntendedPositionVelocity(walker.character);
  ExpectNear(pull, {ballAt.x - 10.0f, 0, ballAt.z - 1.0f});
  EXPECT_EQ(boulder->velocity(nullptr), ball->rigidBody()->velocity());
}

TEST_F(BoulderTest, ABlorinThatStaysTooLongIsThrownOffBackwards) {
  Load("x");
  // Away from the ball: the test feeds its counter.
  Creature blorin = MakeCreature<BlorinInGame>("Blorin", {20, 3, 0});
  Creature other = MakeCreature("Other", {20, 3, 5});
  blorin.Face({1, 0, 0});
  blorin.state->ignoresJumps = true;
  const float start = engine::Time::time();
  counter->OnEnterEvent(blorin.character);
  counter->OnEnterEvent(other.character);
  while (engine::Time::time() - start < 1.9f) engine.Step();
  EXPECT_TRUE(blorin.state->jumpTos.empty());
  // A toggle restarts the clock.
  boulder->OnGyroToggleChanged(Toggle(1));
  const float toggled = engine::Time::time();
  while (engine::Time::time() - toggled < 1.9f) engine.Step();
  EXPECT_TRUE(blorin.state->jumpTos.empty());
  while (engine::Time::time() - toggled < 2.05f) engine.Step();
  ASSERT_FALSE(blorin.state->jumpTos.empty());
  const RecordingState::JumpTo& hop = blorin.state->jumpTos.front();
  EXPECT_FLOAT_EQ(hop.time, 0.4f);
  EXPECT_FALSE(hop.rotate);
  ExpectNear(hop.target, blorin.position() - Vector3(1, 0, 0), 0.05f);
  // Every physics step while it is still counted.
  const size_t thrown = blorin.state->jumpTos.size();
  engine.Step();
  EXPECT_GT(blorin.state->jumpTos.size(), thrown);
  // Only Blorins are thrown.
  EXPECT_TRUE(other.state->jumpTos.empty());
  // A Blorin that dies on the ball leaves the count, and nobody is thrown any more.
  counter->OnCharacterDead(blorin.character);
  const size_t hops = blorin.state->jumpTos.size();
  engine.Step();
  EXPECT_EQ(blorin.state->jumpTos.size(), hops);
}

TEST_F(BoulderTest, AnEnteringBlorinRestartsTheKickOutClock) {
  Load("x");
  Creature first = MakeCreature<BlorinInGame>("First", {20, 3, 0});
  Creature second = MakeCreature<BlorinInGame>("Second", {20, 3, 5});
  counter->OnEnterEvent(first.character);
  const float start = engine::Time::time();
  while (engine::Time::time() - start < 1.5f) engine.Step();
  counter->OnEnterEvent(second.character);
  while (engine::Time::time() - start < 3.0f) engine.Step();
  EXPECT_TRUE(first.state->jumpTos.empty());
  while (engine::Time::time() - start < 3.6f) engine.Step();
  EXPECT_FALSE(first.state->jumpTos.empty());
  EXPECT_FALSE(second.state->jumpTos.empty());
}

TEST_F(BoulderTest, CurrentTargetAsIntNamesTheSideForTheTiltToggle) {
  struct Case {
    std::string axis;
    float openAt, closedAt;
    bool sendClosed;
    int expected;
  };
  const Case cases[] = {
      // Along x, 0 is the target with the larger x.
      {"x", -4, 4, true, 0},
      {"x", -4, 4, false, 1},
      {"x", 4, -4, false, 0},
      // Along z, 0 is the target with the smaller z.
      {"z", -4, 4, false, 0},
      {"z", -4, 4, true, 1},
      {"z", 4, -4, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.axis + std::to_string(c.openAt) + (c.sendClosed ? " closed" : " open"));
    Load(c.axis, c.openAt, c.closedAt);
    EXPECT_EQ(ball->axis, c.axis == "x" ? MovableBallVelocity::Axis::X : MovableBallVelocity::Axis::Z);
    boulder->OnGyroToggleChanged(Toggle(c.sendClosed ? 1 : -1));
    EXPECT_EQ(boulder->GetCurrentTargetAsInt(), c.expected);
    EXPECT_EQ(ball->GetCurrentTargetAsInt(), c.expected);
  }
}

TEST_F(BoulderTest, ABallRollingThreePiUnitsTurnsOnce) {
  Load("x", 4.0f - 3.0f * 3.14159265f, 4.0f);
  const float before = ball->storedRotation;
  const float from = ball->previousPosition;
  boulder->OnGyroToggleChanged(Toggle(-1));
  RunUntilSettled();
  // The sphere turns 360 degrees per 3 pi units, and the roll is taken up to the last step.
  const float rolled = from - ball->previousPosition;
  EXPECT_NEAR(rolled, 3.0f * 3.14159265f, 0.35f);
  EXPECT_NEAR(ball->storedRotation - before, rolled * 360.0f / (3.0f * 3.14159265f), 0.05f);
  EXPECT_EQ(MovableBallVelocity::DIAMETER_SPHERE, 3.0f);
}

}  // namespace
}  // namespace trapkinds
