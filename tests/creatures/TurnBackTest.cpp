#include <gtest/gtest.h>

#include <string>

#include "tests/creatures/BodyScene.h"
#include "creatures/Walking.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/math/VectorMath.h"

namespace bodytest {
namespace {

// A dead-end path: at its far end the creature turns back along the same segment.
class TurnBack : public BodyTest {
 protected:
  Character* WalkToDeadEnd() {
    Slab("Ground", Vector3(0, 0, 0), Vector3(3, 0.4f, 10), PlatformType::Path);
    WayPoint* a = Way("A", Vector3(0, 0, -3));
    WayPoint* b = Way("B", Vector3(0, 0, 3));
    LinkBoth(a, b);
    Graph();
    return Creature(Vector3(0, 0.02f, -2.5f));
  }
  void Walk(Character* c) {
    engine.RunFrames(3);
    c->OnAppearingPipeExit();
    ASSERT_TRUE(c->states()->IsInState<Walking>());
  }
  bool BackAtTheStart(Character* c, float seconds) {
    return RunSecondsUntil([&] { return c->transform()->position().z < -2.5f; }, seconds);
  }
};

TEST_F(TurnBack, WalksBackFromTheEnd) {
  Character* c = WalkToDeadEnd();
  Walk(c);
  engine::LogCapture capture;
  ASSERT_TRUE(RunSecondsUntil([&] { return c->transform()->position().z > 2.9f; }, 10.0f));
  EXPECT_TRUE(BackAtTheStart(c, 8.0f)) << "stuck at z " << c->transform()->position().z;
  EXPECT_LT(c->transform()->forward().z, -0.9f) << "faces its way back";
  EXPECT_FALSE(capture.Contains("the turn animation did not play out"));
}

// A model whose turn state exists but is never entered: the path follower's turn waits for it.
// The wait is cut after its bound, with one warning, and the creature walks back.
TEST_F(TurnBack, TurnStateThatNeverComesHoldsTheCreatureOnlyForABoundedTime) {
  Character* c = WalkToDeadEnd();
  auto* controller = engine::AssetDatabase::Get().Load<engine::AnimatorController>(
      std::string(BLORINS_FIXTURES) + "/StuckTurnController.json");
  ASSERT_NE(controller, nullptr);
  c->sceneObject()->GetComponentInChildren<engine::Animator>()->SetController(controller);
  Walk(c);
  engine::LogCapture capture;
  ASSERT_TRUE(RunSecondsUntil([&] { return c->pathFinder()->isTurning(); }, 10.0f)) << "no turn at the dead end";
  EXPECT_GT(c->transform()->position().z, 2.9f);
  const float turnStart = engine::Time::time();
  ASSERT_TRUE(RunSecondsUntil([&] { return !c->pathFinder()->isTurning(); }, 5.0f)) << "held for good";
  EXPECT_NEAR(engine::Time::time() - turnStart, PathFinder::kMaxTurnSeconds, 0.1f);
  EXPECT_EQ(capture.Count("Blorin: the turn animation did not play out within 2"), 1);
  EXPECT_TRUE(BackAtTheStart(c, 8.0f)) << "stuck at z " << c->transform()->position().z;
  EXPECT_TRUE(c->states()->IsInState<Walking>());
}

}  // namespace
}  // namespace bodytest
