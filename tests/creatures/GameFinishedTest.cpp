#include <gtest/gtest.h>

#include <functional>

#include "tests/creatures/StatesScene.h"
#include "creatures/AppearingPipe.h"
#include "creatures/Dancing.h"
#include "creatures/Dying.h"
#include "creatures/FloorDetector.h"
#include "creatures/GameFinished.h"
#include "creatures/Idling.h"
#include "creatures/Ouching.h"
#include "creatures/PathFinder.h"
#include "creatures/Stunned.h"
#include "creatures/Walking.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/core/Layers.h"
#include "level/CatchedItem.h"

namespace statestest {
namespace {

class EndOfLevel : public StatesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EndOfLevel, PlaysItsAnimationOnceWithTheBodyFrozen) {
  const bool win = GetParam();
  m->doIdle();
  m->currentState->gameFinished(win);
  ASSERT_TRUE(m->IsInState<GameFinished>());
  EXPECT_EQ(static_cast<GameFinished*>(m->currentState.get())->win, win);
  EXPECT_EQ(wrapper()->GetBool(HashBlorins::_hashWin), win);
  EXPECT_EQ(wrapper()->GetBool(HashBlorins::_hashLose), !win);
  EXPECT_TRUE(c->rigidBody()->isKinematic());
  EXPECT_FALSE(c->floorDetector()->enabled());
  for (auto* collider : c->sceneObject()->GetComponents<engine::Collider>()) EXPECT_FALSE(collider->enabled());
  EXPECT_NE(c->sceneObject()->layer(), Tolvan::Layers::NameToLayer("CharacterGhost"));

  ASSERT_GT(SecondsUntil([&] { return InAnimatorState(win ? "Win" : "lose"); }, 1.0f), 0.0f);
  EXPECT_FALSE(wrapper()->GetBool(HashBlorins::_hashWin));
  EXPECT_FALSE(wrapper()->GetBool(HashBlorins::_hashLose));
  // Once through, then back to standing.
  EXPECT_GT(SecondsUntil([&] { return InAnimatorState("idle"); }, 4.0f), 1.5f);
  engine.RunFrames(60);
  EXPECT_TRUE(InAnimatorState("idle"));
  EXPECT_TRUE(m->IsInState<GameFinished>());
}

INSTANTIATE_TEST_SUITE_P(Result, EndOfLevel, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Win" : "Lose"); });

TEST_F(StatesTest, ALevelCreatureLetsGoOfWhatItCarriesInBothHands) {
  BlorinInGame* blorin = LevelCreature(Vector3(3, 0.02f, 3));
  auto* seed = engine::SceneObject::Create("Seed", blorin->transform())->AddComponent<CatchedItem>();
  blorin->SetCatchedSeed(seed);
  blorin->SetTwoHandsGrabbing(true);
  engine.RunFrames(10);
  engine::Animator* animator = blorin->animatorWrapper()->GetAnimator();
  const int arms = animator->GetLayerIndex("BlorinArms");
  ASSERT_FLOAT_EQ(animator->GetLayerWeight(arms), 1.0f);
  blorin->states()->currentState->gameFinished(true);
  ASSERT_TRUE(blorin->states()->IsInState<GameFinished>());
  engine.RunFrames(10);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(arms), 0.0f);
}

TEST_F(StatesTest, AFinishedCreatureIgnoresWhatWouldMoveItOn) {
  m->doIdle();
  m->currentState->gameFinished(true);
  CharacterState* finished = m->currentState.get();
  finished->stunt(2.0f);
  finished->walk();
  finished->dance();
  finished->jump(Vector3(0, 5, 0), true);
  finished->jumpTo(Vector3(2, 1, 0), 1.0f, true);
  finished->idle();
  finished->gameFinished(false);
  EXPECT_EQ(m->currentState.get(), finished);
  EXPECT_TRUE(static_cast<GameFinished*>(finished)->win);
}

struct AcceptCase {
  const char* name;
  std::function<void(CharacterStates*)> enter;
  bool accepts;
};

class EndEvent : public StatesTest, public ::testing::WithParamInterface<AcceptCase> {};

TEST_P(EndEvent, EntersTheEndStateFromTheStatesThatAcceptIt) {
  GetParam().enter(m);
  CharacterState* before = m->currentState.get();
  before->gameFinished(true);
  EXPECT_EQ(m->IsInState<GameFinished>(), GetParam().accepts);
  if (!GetParam().accepts) {
    EXPECT_EQ(m->currentState.get(), before);
  }
}

INSTANTIATE_TEST_SUITE_P(
    States, EndEvent,
    ::testing::Values(AcceptCase{"Walking", [](CharacterStates* m) { m->doWalk(); }, true},
                      AcceptCase{"Idling", [](CharacterStates* m) { m->doIdle(); }, true},
                      AcceptCase{"Dancing", [](CharacterStates* m) { m->doDance(); }, true},
                      AcceptCase{"Appearing", [](CharacterStates*) {}, false},
                      AcceptCase{"Ouching", [](CharacterStates* m) { m->doOuch(); }, false},
                      AcceptCase{"Stunned", [](CharacterStates* m) { m->doStunned(1.0f); }, false},
                      AcceptCase{"Tube", [](CharacterStates* m) { m->setState(m->enteringTube.get()); }, false},
                      AcceptCase{"Dying", [](CharacterStates* m) { m->doDying(DyingConfig()); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatesTest, AMisfilledSlotIsNamedAndNothingChanges) {
  m->doIdle();
  m->gameFinished = m->walking;
  m->dying = m->walking;
  m->enteringTeleport = m->walking;
  engine::LogCapture capture;
  m->doGameFinished(true);
  m->doDying(DyingConfig());
  m->doEnterTeleport(Vector3(1, 0, 1), engine::Quaternion(1, 0, 0, 0), 1.0f, nullptr);
  EXPECT_TRUE(m->IsInState<Idling>());
  EXPECT_TRUE(capture.Contains("The gameFinished slot of Blorin holds no GameFinished state"));
  EXPECT_TRUE(capture.Contains("The dying slot of Blorin holds no Dying state"));
  EXPECT_TRUE(capture.Contains("The enteringTeleport slot of Blorin holds no EnteringTeleport state"));
}

struct FacingCase {
  const char* name;
  Vector3 camera;
  Vector3 facing;  // expected afterwards
};

class FaceCamera : public StatesTest, public ::testing::WithParamInterface<FacingCase> {};

TEST_P(FaceCamera, ACreatureWalkingAwayTurnsItsSideToTheCamera) {
  auto* camera = engine::SceneObject::Create("Camera");
  camera->SetTag("MainCamera");
  camera->transform()->SetPosition(GetParam().camera);
  m->doIdle();
  c->pathFinder()->_currDir = Vector3(0, 0, 1);
  c->transform()->SetRotation(engine::Quaternion(1, 0, 0, 0));
  c->OrientateToCameraOnPath();
  engine.RunFrames(15);
  EXPECT_TRUE(engine::ApproxEqual(engine::Normalize(engine::Planar(c->transform()->forward())), GetParam().facing))
      << engine::ToString(c->transform()->forward());
}

const Vector3 kLeft85 = engine::AngleAxis(-85.0f, engine::Vec3::up) * Vector3(0, 0, 1);
const Vector3 kRight85 = engine::AngleAxis(85.0f, engine::Vec3::up) * Vector3(0, 0, 1);

INSTANTIATE_TEST_SUITE_P(Cameras, FaceCamera,
                         ::testing::Values(FacingCase{"InFront", Vector3(1, 2, 10), Vector3(0, 0, 1)},
                                           FacingCase{"Beside", Vector3(10, 2, 0), Vector3(0, 0, 1)},
                                           FacingCase{"BehindRight", Vector3(3, 2, -10), kRight85},
                                           FacingCase{"BehindLeft", Vector3(-3, 2, -10), kLeft85},
                                           FacingCase{"StraightBehind", Vector3(0, 2, -10), kRight85}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace statestest
