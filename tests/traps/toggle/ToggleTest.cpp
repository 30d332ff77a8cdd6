/*
 * Tests movable blocks on their own first, then toggle traps that drive them. A block snaps to the
 * nearer of its two targets when it is activated, SetTarget sends it off, and frames must be
 * stepped until it rests exactly on the target. A trap sends its blocks towards the target of its
 * new state and refuses presses while a block is moving.
 */
#include <gtest/gtest.h>

#include "tests/traps/TrapKindsWorld.h"
#include "traps/blocks/MovableBlockForce.h"
#include "traps/blocks/MovableBlockVelocity.h"
#include "traps/toggle/TrapToggle.h"

namespace trapkinds {
namespace {

// A velocity block whose targets a test places.
class PlacedBlock : public MovableBlockVelocity {
  // SetTargets is called from the fixture, so the class relies on ENGINE_TYPE leaving its members
  // public.
  ENGINE_TYPE(PlacedBlock, MovableBlockVelocity)
  void SetTargets(engine::Transform* open, engine::Transform* closed) {
    openTarget = open;
    closedTarget = closed;
  }
};

class ToggleTest : public ::testing::Test {
 protected:
  // A velocity block at `at` travelling between the two targets, under `parent` when given.
  MovableBlockVelocity* MakeBlock(const Vector3& at, const Vector3& open, const Vector3& closed,
                                  engine::Transform* parent = nullptr) {
    auto* object = parent ? engine::SceneObject::Create("Block", parent) : engine::SceneObject::Create("Block");
    // Stays inactive until the targets are set, because the block picks its starting target and
    // snaps to it on activation.
    object->SetActive(false);
    object->transform()->SetPosition(at);
    auto* body = object->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetIsKinematic(true);
    object->AddComponent<engine::BoxCollider>();
    auto* block = object->AddComponent<PlacedBlock>();
    block->SetTargets(MakePoint("Open", open), MakePoint("Closed", closed));
    object->SetActive(true);
    return block;
  }

  // Steps frames until the block rests; the game time the journey took.
  float RunUntilSettled(MovableBlockBase* block, int maxFrames = 120) {
    // Game time, not wall time: 0 for a block already at rest, and about 4 s if 120 frames pass
    // without an arrival, so the position has to be checked as well.
    const float start = engine::Time::time();
    for (int i = 0; i < maxFrames && block->IsBlockMoving(); ++i) engine.Step();
    return engine::Time::time() - start;
  }

  static MsgEvtTapChanged Press() {
    MsgEvtTapChanged tap;
    tap.justPressed = true;
    return tap;
  }

  engine::Engine engine;
};

TEST_F(ToggleTest, ABlockStartsOnItsNearerTarget) {
  struct Case {
    Vector3 at;
    bool closed;
  };
  // Open at x = 0, closed at x = 4; a tie starts open.
  for (const Case& c : {Case{{1, 0, 0}, false}, Case{{3, 0, 0}, true}, Case{{2, 0, 0}, false}}) {
    auto* block = MakeBlock(c.at, {0, 0, 0}, {4, 0, 0});
    EXPECT_EQ(block->IsBlockClosed(), c.closed) << c.at.x;
    EXPECT_FALSE(block->IsBlockMoving());
    // No frame has run, so the snap belongs to activation. From x = 3 the open target is 3 m away
    // and the closed one 1 m, so the block jumps to x = 4.
    EXPECT_EQ(block->transform()->position(), c.closed ? Vector3(4, 0, 0) : Vector3(0, 0, 0)) << c.at.x;
  }
}

TEST_F(ToggleTest, ABlockCanTravelOnlyAlongTheAxesOnWhichItsTargetsDiffer) {
  auto* lift = MakeBlock({0, 1, 0}, {0, 0, 0}, {0, 5, 0});
  // The targets share x and z and differ in y by 5, so y stays free and the other two axes are
  // frozen.
  const auto constraints = lift->rigidBody()->constraints();
  EXPECT_TRUE(engine::Any(constraints & engine::RigidbodyConstraints::FreezePositionX));
  EXPECT_FALSE(engine::Any(constraints & engine::RigidbodyConstraints::FreezePositionY));
  EXPECT_TRUE(engine::Any(constraints & engine::RigidbodyConstraints::FreezePositionZ));
}

TEST_F(ToggleTest, AVelocityBlockArrivesExactlyOnItsTargetAtItsSpeed) {
  auto* block = MakeBlock({0, 0, 0}, {0, 0, 0}, {3, 0, 0});
  block->SetTarget(true);
  EXPECT_TRUE(block->IsBlockMoving());
  // The resting body is kinematic; it must become dynamic for its velocity to carry it.
  EXPECT_FALSE(block->rigidBody()->isKinematic());
  engine.Step();
  ExpectNear(block->rigidBody()->velocity(), {15, 0, 0});
  // Adds the frame stepped above. 3 m at 15 m/s take 0.2 s, or 6 frames of 1/30 s, and the
  // tolerance leaves about two frames either way.
  const float took = RunUntilSettled(block) + 1.0f / 30.0f;
  EXPECT_FALSE(block->IsBlockMoving());
  EXPECT_NEAR(took, 0.2f, 0.07f);
  EXPECT_EQ(block->transform()->position(), Vector3(3, 0, 0));
  EXPECT_TRUE(block->IsBlockClosed());
  EXPECT_TRUE(block->rigidBody()->isKinematic());
  EXPECT_EQ(block->rigidBody()->collisionDetectionMode(), engine::CollisionDetectionMode::Discrete);
}

TEST_F(ToggleTest, AReversedBlockGoesBackAtFullSpeed) {
  auto* block = MakeBlock({0, 0, 0}, {0, 0, 0}, {6, 0, 0});
  block->SetTarget(true);
  // Three frames at about 0.5 m each put the block near x = 1.5, clear of both ends, when it is
  // turned round.
  engine.RunFrames(3);
  ASSERT_TRUE(block->IsBlockMoving());
  ASSERT_GT(block->transform()->position().x, 0.5f);
  block->SetTarget(false);
  EXPECT_EQ(block->GetCurrentTarget(), block->GetOpenTarget());
  engine.Step();
  ExpectNear(block->rigidBody()->velocity(), {-15, 0, 0});
  RunUntilSettled(block);
  EXPECT_EQ(block->transform()->position(), Vector3(0, 0, 0));
  EXPECT_FALSE(block->IsBlockClosed());
}

// A force block whose targets a test places.
class PlacedForceBlock : public MovableBlockForce {
  ENGINE_TYPE(PlacedForceBlock, MovableBlockForce)
  void SetTargets(engine::Transform* open, engine::Transform* closed) {
    openTarget = open;
    closedTarget = closed;
  }
};

TEST_F(ToggleTest, AForceBlockSpeedsUpAlongItsPathAndSettlesOnTheTarget) {
  auto* object = engine::SceneObject::Create("ForceBlock");
  object->SetActive(false);
  auto* body = object->AddComponent<engine::Rigidbody>();
  body->SetUseGravity(false);
  body->SetIsKinematic(true);
  body->SetMass(1.0f);
  object->AddComponent<engine::BoxCollider>();
  auto* block = object->AddComponent<PlacedForceBlock>();
  block->SetTargets(MakePoint("Open", {0, 0, 0}), MakePoint("Closed", {0, 0, 3}));
  object->SetActive(true);
  block->SetTarget(true);
  engine.RunFrames(2);
  // Sampled twice on the way, because a force builds speed up step by step where the velocity
  // block has its full speed at once.
  const float early = body->velocity().z;
  engine.RunFrames(2);
  EXPECT_GT(early, 0.0f);
  EXPECT_GT(body->velocity().z, early);
  EXPECT_EQ(body->velocity().x, 0.0f);
  RunUntilSettled(block);
  EXPECT_EQ(object->transform()->position(), Vector3(0, 0, 3));
}

TEST_F(ToggleTest, TheOppositeOfAnyTargetButTheOpenOneIsOpen) {
  auto* block = MakeBlock({0, 0, 0}, {0, 0, 0}, {3, 0, 0});
  EXPECT_EQ(block->GetOppositeTarget(block->GetOpenTarget()), block->GetClosedTarget());
  EXPECT_EQ(block->GetOppositeTarget(block->GetClosedTarget()), block->GetOpenTarget());
  EXPECT_EQ(block->GetOppositeTarget(nullptr), block->GetOpenTarget());
}

class ToggleTrapTest : public ToggleTest {
 protected:
  // A toggle trap whose two blocks start open.
  void SetUp() override {
    auto* object = engine::SceneObject::Create("Toggle");
    // Activated last, once both blocks hang under the trap, so that it finds them both.
    object->SetActive(false);
    trap = object->AddComponent<TrapToggle>();
    first = MakeBlock({0, 0, 0}, {0, 0, 0}, {2, 0, 0}, object->transform());
    // Moves along y where the first moves along x, so the pair shows that each block follows its
    // own targets.
    second = MakeBlock({0, 0, 5}, {0, 0, 5}, {0, 2, 5}, object->transform());
    object->SetActive(true);
  }
  TrapToggle* trap = nullptr;
  MovableBlockVelocity* first = nullptr;
  MovableBlockVelocity* second = nullptr;
};

TEST_F(ToggleTrapTest, APressSendsEveryBlockToTheOtherTarget) {
  ASSERT_EQ(trap->GetMovableBlocks().size(), 2u);
  EXPECT_FALSE(trap->IsClosed());
  MsgEvtTapChanged release;
  release.status = true;
  trap->OnTapChanged(release);
  EXPECT_FALSE(trap->IsClosed());
  EXPECT_FALSE(first->IsBlockMoving());

  trap->OnTapChanged(Press());
  EXPECT_TRUE(trap->IsClosed());
  EXPECT_TRUE(first->IsBlockMoving());
  EXPECT_TRUE(second->IsBlockMoving());
  EXPECT_FALSE(trap->CanChangeState());
  RunUntilSettled(first);
  // The trap accepts the next press once no block is moving, so both must be waited for.
  RunUntilSettled(second);
  EXPECT_TRUE(trap->CanChangeState());
  EXPECT_EQ(first->transform()->position(), Vector3(2, 0, 0));
  EXPECT_EQ(second->transform()->position(), Vector3(0, 2, 5));

  trap->OnTapChanged(Press());
  EXPECT_FALSE(trap->IsClosed());
  RunUntilSettled(first);
  EXPECT_EQ(first->transform()->position(), Vector3(0, 0, 0));
}

TEST_F(ToggleTrapTest, APressWhileABlockMovesIsIgnored) {
  trap->OnTapChanged(Press());
  ASSERT_TRUE(first->IsBlockMoving());
  trap->OnTapChanged(Press());
  EXPECT_TRUE(trap->IsClosed());
  RunUntilSettled(first);
  EXPECT_EQ(first->transform()->position(), Vector3(2, 0, 0));
}

TEST_F(ToggleTrapTest, ToggleBlocksCarryNoCreature) {
  Creature blorin = MakeCreature("Blorin", {0, 1, 0});
  trap->OnTapChanged(Press());
  // One step sets the block under the creature in motion, so the zero below is not just that of a
  // resting block.
  engine.Step();
  EXPECT_EQ(trap->velocity(blorin.character), Vector3(0, 0, 0));
}

TEST_F(ToggleTest, AToggleWhoseStateDisagreesWithItsBlocksFirstMovesNothing) {
  auto* object = engine::SceneObject::Create("Toggle");
  object->SetActive(false);
  auto* trap = object->AddComponent<TrapToggle>();
  // The block stands on its closed target while the trap reads open.
  auto* block = MakeBlock({2, 0, 0}, {0, 0, 0}, {2, 0, 0}, object->transform());
  object->SetActive(true);
  ASSERT_TRUE(block->IsBlockClosed());
  // This press turns the trap closed, and the block already stands on its closed target. The trap
  // sends blocks to the target of its new state and does not flip each one, so nothing moves.
  trap->OnTapChanged(Press());
  engine.Step();
  EXPECT_FALSE(block->IsBlockMoving());
  EXPECT_EQ(block->transform()->position(), Vector3(2, 0, 0));
  // Now the two agree, so turning open takes the block from x = 2 to x = 0.
  trap->OnTapChanged(Press());
  RunUntilSettled(block);
  EXPECT_EQ(block->transform()->position(), Vector3(0, 0, 0));
}

}  // namespace
}  // namespace trapkinds
