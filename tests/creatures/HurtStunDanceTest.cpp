#include <gtest/gtest.h>

#include "tests/creatures/StatesScene.h"
#include "creatures/Dancing.h"
#include "creatures/GameFinished.h"
#include "creatures/Idling.h"
#include "creatures/Ouching.h"
#include "creatures/PathFinder.h"
#include "creatures/Stunned.h"
#include "creatures/Walking.h"

namespace statestest {
namespace {

struct HurtEndCase {
  const char* name;
  PlatformType under;
  bool dances;
};

class HurtEnd : public StatesTest, public ::testing::WithParamInterface<HurtEndCase> {};

TEST_P(HurtEnd, AfterItsTimeTheCreatureWalksOrDances) {
  m->doIdle();
  c->_currentPlatformType = GetParam().under;
  m->currentState->ouch();
  ASSERT_TRUE(m->IsInState<Ouching>());
  EXPECT_TRUE(c->pathFinder()->bStopMoving) << "held where it is";
  const float took = SecondsUntil([&] { return !m->IsInState<Ouching>(); }, 10.0f);
  EXPECT_NEAR(took, 6.2f, 0.05f);
  EXPECT_EQ(m->IsInState<Dancing>(), GetParam().dances);
  EXPECT_EQ(m->IsInState<Walking>(), !GetParam().dances);
  EXPECT_FALSE(c->pathFinder()->bStopMoving);
}

INSTANTIATE_TEST_SUITE_P(Platforms, HurtEnd,
                         ::testing::Values(HurtEndCase{"Path", PlatformType::Path, false},
                                           HurtEndCase{"Elevator", PlatformType::Elevator, true},
                                           HurtEndCase{"Danceable", PlatformType::DanceablePlatform, true},
                                           HurtEndCase{"None", PlatformType::None, false}),
                         [](const auto& info) { return std::string(info.param.name); });

template <class T>
T* StateUnder(CharacterStates* machine, const char* name) {
  auto* o = engine::SceneObject::Create(name, machine->transform());
  o->SetActive(false);
  T* state = o->AddComponent<T>();
  state->characterStates = machine;
  return state;
}

TEST_F(StatesTest, OnAMachineWithoutDancingAHurtOnAnElevatorEndsInAWalk) {
  auto* root = engine::SceneObject::Create("Virus");
  auto* body = root->AddComponent<Character>();
  auto* plain = engine::SceneObject::Create("States", root->transform())->AddComponent<CharacterStates>();
  plain->character = body;
  plain->walking = StateUnder<Walking>(plain, "Walking");
  plain->ouching = StateUnder<Ouching>(plain, "Ouching");
  static_cast<Ouching*>(plain->ouching.get())->stunDuration = 0.5f;
  body->_currentPlatformType = PlatformType::Elevator;
  plain->doOuch();
  EXPECT_GT(SecondsUntil([&] { return plain->IsInState<Walking>(); }, 2.0f), 0.4f);
}

TEST_F(StatesTest, AHurtCreatureThatDancesOffIsNotLeftHeld) {
  m->doIdle();
  m->currentState->ouch();
  m->currentState->dance();
  ASSERT_TRUE(m->IsInState<Dancing>());
  EXPECT_FALSE(c->pathFinder()->bStopMoving);
}

TEST_F(StatesTest, HurtAtTheEndOfTheLevelGoesBackWithTheSameResult) {
  m->doIdle();
  m->currentState->gameFinished(false);
  ASSERT_TRUE(m->IsInState<GameFinished>());
  m->currentState->ouch();
  ASSERT_TRUE(m->IsInState<Ouching>());
  EXPECT_NEAR(SecondsUntil([&] { return m->IsInState<GameFinished>(); }, 10.0f), 6.2f, 0.05f);
  EXPECT_FALSE(static_cast<GameFinished*>(m->gameFinished.get())->win);
}

TEST_F(StatesTest, HurtTwiceAtTheEndOfTheLevelWalksInstead) {
  m->doIdle();
  m->currentState->gameFinished(true);
  m->currentState->ouch();
  engine.RunFrames(30);
  m->currentState->ouch();
  ASSERT_TRUE(m->IsInState<Ouching>());
  // The second hurt starts the time over.
  EXPECT_NEAR(SecondsUntil([&] { return !m->IsInState<Ouching>(); }, 10.0f), 6.2f, 0.05f);
  EXPECT_TRUE(m->IsInState<Walking>());
}

TEST_F(StatesTest, HurtIgnoresJumps) {
  m->doIdle();
  m->currentState->ouch();
  m->currentState->jump(Vector3(0, 5, 0), true);
  m->currentState->jumpTo(Vector3(2, 1, 0), 1.0f, true);
  EXPECT_TRUE(m->IsInState<Ouching>());
}

TEST_F(StatesTest, AStunEndsWhenItsTimeRunsOutAndTheAnimatorLeavesIt) {
  m->doIdle();
  auto* stun = static_cast<Stunned*>(m->stunned.get());
  stun->timeStunned = 1.0f;
  m->currentState->stunt(1.0f);
  ASSERT_TRUE(m->IsInState<Stunned>());
  EXPECT_TRUE(c->pathFinder()->bStopMoving);
  EXPECT_TRUE(wrapper()->GetBool(HashBlorins::_hashStunned));
  engine.RunFrames(10);
  EXPECT_TRUE(wrapper()->GetAnimator()->GetCurrentAnimatorStateInfo(0).IsTag("stunned"));
  // Ignored while stunned.
  m->currentState->ouch();
  m->currentState->idle();
  m->currentState->jump(Vector3(0, 5, 0), true);
  EXPECT_TRUE(m->IsInState<Stunned>());
  const float took = SecondsUntil([&] { return m->IsInState<Walking>(); }, 5.0f);
  // The stun time, then the way out of the stun animation.
  EXPECT_GT(took, 1.0f - 0.35f);
  EXPECT_LT(took, 2.0f);
  EXPECT_FALSE(c->pathFinder()->bStopMoving);
  EXPECT_FALSE(wrapper()->GetBool(HashBlorins::_hashStunned));
}

TEST_F(StatesTest, TheEndOfAStunCutShortDoesNotReachTheStateThatCutIt) {
  m->doIdle();
  m->currentState->stunt(1.0f);
  engine.RunFrames(15);
  // Leaving the stun state sends the animator out of its stun machine a little later. High up,
  // the fall lasts longer than the wait below.
  c->transform()->SetPosition(c->transform()->position() + Vector3(0, 20, 0));
  m->currentState->floorLost();
  CharacterState* falling = m->currentState.get();
  ASSERT_EQ(falling, m->falling.get());
  engine.RunFrames(45);
  EXPECT_EQ(m->currentState.get(), falling);
  EXPECT_FALSE(InAnimatorState("stun_end"));
}

TEST_F(StatesTest, StopStuntEndsARunningStun) {
  m->doIdle();
  m->currentState->stunt(5.0f);
  engine.RunFrames(10);
  m->currentState->stopStunt();
  EXPECT_LE(static_cast<Stunned*>(m->stunned.get())->timeStunned, 0.0f);
  EXPECT_GT(SecondsUntil([&] { return m->IsInState<Walking>(); }, 2.0f), 0.0f);
}

TEST_F(StatesTest, DancingEvents) {
  m->doWalk();
  m->currentState->dance();
  ASSERT_TRUE(m->IsInState<Dancing>());
  EXPECT_TRUE(wrapper()->GetBool(HashBlorins::_hashDance));
  EXPECT_FALSE(wrapper()->GetBool(HashBlorins::_hashWalk));
  m->currentState->dance();
  EXPECT_TRUE(m->IsInState<Dancing>());
  m->currentState->walk();
  EXPECT_TRUE(m->IsInState<Walking>());
  EXPECT_FALSE(wrapper()->GetBool(HashBlorins::_hashDance));

  m->currentState->dance();
  m->currentState->ouch();
  EXPECT_TRUE(m->IsInState<Ouching>());
  EXPECT_FALSE(wrapper()->GetBool(HashBlorins::_hashDance));

  m->doDance();
  m->currentState->gameFinished(true);
  EXPECT_TRUE(m->IsInState<GameFinished>());
}

}  // namespace
}  // namespace statestest
