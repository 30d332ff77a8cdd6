#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/level/FinishLevel.h"
#include "engine/animation/Animator.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/HashBlorins.h"

namespace finishtest {
namespace {

using Tolvan::Blorins::HashBlorins;

struct EndCase {
  std::string name;
  bool win;
};

// A creature taken straight to its end state while it walks, as the finishing substates do.
class GameFinishedState : public FinishLevelTest, public ::testing::WithParamInterface<EndCase> {
 protected:
  BlorinInGame* FinishedCreature(bool win) {
    Load("TestLevel");
    EXPECT_TRUE(RunSecondsUntil([this] { return !spawned.empty() && IsIn<Walking>(spawned.front()); }, 20.0f));
    BlorinInGame* blorin = spawned.empty() ? nullptr : spawned.front();
    if (!blorin) return nullptr;
    blorin->states()->currentState->gameFinished(win);
    return blorin;
  }
};

TEST_P(GameFinishedState, EndAnimationBoolIsSetThenResetOnce) {
  const bool win = GetParam().win;
  BlorinInGame* blorin = FinishedCreature(win);
  ASSERT_NE(blorin, nullptr);
  ASSERT_TRUE(IsIn<GameFinished>(blorin));
  EXPECT_EQ(static_cast<GameFinished*>(blorin->states()->currentState.get())->win, win);
  AnimatorControllerWrapper* wrapper = blorin->animatorWrapper();
  const int used = win ? HashBlorins::_hashWin : HashBlorins::_hashLose;
  const int other = win ? HashBlorins::_hashLose : HashBlorins::_hashWin;
  EXPECT_TRUE(wrapper->GetBool(used));
  EXPECT_FALSE(wrapper->GetBool(other));

  // The end animation starts once; entering it clears the bool, so the animator leaves it for
  // good when it is over.
  int entries = 0;
  bool inEnd = false;
  bool clearedInEnd = false;
  for (int i = 0; i < 240; ++i) {
    engine_.Step();
    const bool now = wrapper->GetAnimator()->GetCurrentAnimatorStateInfo(0).IsTag("finished");
    if (now && !inEnd) ++entries;
    if (now && !wrapper->GetBool(used)) clearedInEnd = true;
    inEnd = now;
  }
  EXPECT_EQ(entries, 1);
  EXPECT_TRUE(clearedInEnd);
  EXPECT_FALSE(wrapper->GetBool(used));
  EXPECT_FALSE(inEnd) << "the end animation repeats";
  EXPECT_TRUE(IsIn<GameFinished>(blorin));
}

TEST_P(GameFinishedState, FinishedCreatureIsFrozenAndIgnoresBeingMoved) {
  BlorinInGame* blorin = FinishedCreature(GetParam().win);
  ASSERT_NE(blorin, nullptr);
  ASSERT_TRUE(IsIn<GameFinished>(blorin));
  engine_.RunFrames(2);
  ASSERT_NE(blorin->rigidBody(), nullptr);
  EXPECT_TRUE(blorin->rigidBody()->isKinematic());
  for (engine::Collider* collider : blorin->sceneObject()->GetComponents<engine::Collider>())
    EXPECT_FALSE(collider->enabled());
  EXPECT_FALSE(blorin->floorDetector()->enabled());
  const engine::Vector3 placed = blorin->transform()->position();
  CharacterState* finished = blorin->states()->currentState.get();
  finished->walk();
  finished->dance();
  finished->jump(engine::Vector3(0.0f, 6.0f, 2.0f), true);
  finished->stunt(2.0f);
  EXPECT_EQ(blorin->states()->currentState.get(), finished);
  engine_.RunFrames(60);
  EXPECT_EQ(blorin->states()->currentState.get(), finished);
  EXPECT_LT(engine::Magnitude(blorin->transform()->position() - placed), 1e-4f);
  EXPECT_FALSE(blorin->animatorWrapper()->GetBool(HashBlorins::_hashWalk));
  EXPECT_FALSE(blorin->animatorWrapper()->GetBool(HashBlorins::_hashDance));
}

INSTANTIATE_TEST_SUITE_P(Ends, GameFinishedState, ::testing::Values(EndCase{"Win", true}, EndCase{"Lose", false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace finishtest
