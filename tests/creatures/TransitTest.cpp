/*
 * Drives creatures through a teleport transit frame by frame and checks what is hidden, moved and
 * given back at each stage. A transit starts with enterTeleport on the current state: the body
 * goes dark, a streak appears while the creature already stands at the target, the body comes
 * back, and a short hold ends before it walks on. The checks follow that order, since each wait
 * begins where the previous one stopped. The last two tests use the plain StatesTest fixture and
 * cover the tube exit puff and the way into the exit tube.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/creatures/StatesScene.h"
#include "creatures/Dying.h"
#include "creatures/EnteringTeleport.h"
#include "creatures/EnteringTube.h"
#include "creatures/Idling.h"
#include "creatures/PathFinder.h"
#include "creatures/Walking.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "framework/core/SplinePath.h"
#include "level/CatchedItem.h"

namespace statestest {
namespace {

class Transit : public StatesTest {
 protected:
  void SetUp() override {
    StatesTest::SetUp();
    // A creature with a dust emitter, there before the transit looks for its particle systems.
    c = Creature(Vector3(-3, 0.02f, 0), "Traveller");
    // m is the state machine of c; the tests start transits through its currentState, so it has to
    // be in a state first, which doIdle below provides.
    m = c->states();
    engine::SceneObject::Create("Dust", c->transform())->AddComponent<engine::ParticleSystem>();
    engine.RunFrames(2);
    StandAnimator(c);
    m->doIdle();
  }

  // Builds a straight spline from three evenly spaced points: from (-3, 1, 0) to (7, 1, 0) they
  // lie at x -3, 2 and 7. The points are handed over before Refresh, so that it works on the
  // finished list.
  SplinePath* Line(const Vector3& from, const Vector3& to) {
    auto* o = engine::SceneObject::Create("Spline");
    auto* path = o->AddComponent<SplinePath>();
    std::vector<engine::Ref<engine::Transform>> points;
    for (int i = 0; i <= 2; ++i) {
      auto* p = engine::SceneObject::Create("Point", o->transform());
      p->transform()->SetPosition(engine::Lerp(from, to, float(i) / 2.0f));
      points.emplace_back(p->transform());
    }
    path->_pathPoints = points;
    path->Refresh();
    return path;
  }

  // The streak of the running transit: the trail that belongs to no creature.
  engine::TrailRenderer* Streak() {
    // Searched afresh on each call, so a streak that has been destroyed reads as null. Trails
    // under a Character are skipped, because a creature may carry trails of its own.
    for (auto* trail : engine::SceneManager::GetActiveScene()->FindComponents<engine::TrailRenderer>(false))
      if (!trail->GetComponentInParent<Character>(true)) return trail;
    return nullptr;
  }

  // Reads the first renderer on an object named Body. A creature without one counts as hidden, so
  // a test that waits for hiding relies on the model having that name.
  bool BodyShown() {
    for (auto* r : c->sceneObject()->GetComponentsInChildren<engine::Renderer>(true))
      if (r->sceneObject()->name() == "Body") return r->enabled();
    return false;
  }
};

TEST_F(Transit, TheStreakTravelsTheSplineWhileTheCreatureIsHiddenThenItWalksOnFromTheTarget) {
  SplinePath* spline = Line(Vector3(-3, 1, 0), Vector3(7, 1, 0));
  const Vector3 target(5, 0.02f, 5);
  const engine::Quaternion turned = engine::AngleAxis(90.0f, engine::Vec3::up);
  m->currentState->enterTeleport(target, turned, 1.25f, spline);
  ASSERT_TRUE(m->IsInState<EnteringTeleport>());

  // The waits in these tests take a positive result as the condition having come true within the
  // limit, hence the comparison with 0.
  ASSERT_GT(SecondsUntil([&] { return !BodyShown(); }, 1.0f), 0.0f) << "hidden on entering the tube";
  EXPECT_TRUE(c->rigidBody()->isKinematic());
  EXPECT_FALSE(c->rigidBody()->detectCollisions());
  EXPECT_TRUE(c->pathFinder()->bStopMoving);
  EXPECT_FALSE(c->GetComponentInChildren<engine::Projector>(true)->enabled());
  EXPECT_FALSE(c->transform()->Find("Dust")->sceneObject()->activeSelf());

  // The streak appears, then its trail is cut for exactly one frame.
  ASSERT_GT(SecondsUntil([&] { return Streak() != nullptr; }, 2.0f), 0.0f);
  engine::TrailRenderer* trail = Streak();
  EXPECT_TRUE(engine::ApproxEqual(c->transform()->position(), target)) << "moved at once, while hidden";
  for (auto* collider : c->sceneObject()->GetComponents<engine::Collider>()) EXPECT_FALSE(collider->enabled());
  // Each sample is taken before its step, so the first one belongs to the frame in which the
  // streak was found. The cut to 0 must show in the second sample and be over by the third.
  std::vector<float> trailTimes;
  for (int i = 0; i < 4; ++i) {
    trailTimes.push_back(trail->time);
    engine.Step();
  }
  EXPECT_EQ(trailTimes, (std::vector<float>{0.5f, 0.0f, 0.5f, 0.5f}));

  // It follows the spline at time / 1.25 of its length and is near the end after 1.25 s.
  const float travelStart = engine::Time::time() - 2.0f / 30.0f;
  // Four steps have run since the streak was found. With steps of 1/30 s, travelStart falls on the
  // third sample, where the trail has its 0.5 s back.
  float lastX = trail->transform()->position().x;
  // The 3 s bound ends the loop if the body never comes back, and the assertion after it then
  // fails instead of the test hanging. On the way x may stand still but not run backwards.
  while (!BodyShown() && engine::Time::time() - travelStart < 3.0f) {
    engine.Step();
    const float x = trail->transform()->position().x;
    EXPECT_GE(x, lastX - 1e-4f);
    lastX = x;
  }
  ASSERT_TRUE(BodyShown());
  EXPECT_NEAR(engine::Time::time() - travelStart, 1.25f, 0.05f);
  // The spline is 10 long and travelled in 1.25 s, so the streak makes 8 per second, or about 0.27
  // in a frame of 1/30 s. The tolerance of 0.3 allows for stopping one frame short of the end.
  EXPECT_NEAR(lastX, 7.0f, 0.3f);
  // A turn of 90 degrees about the up axis takes +z to +x, so this shows that the rotation passed
  // to enterTeleport was applied.
  EXPECT_TRUE(engine::ApproxEqual(c->transform()->forward(), Vector3(1, 0, 0)));

  // Shown, free to collide and shaded in, but still held for 0.2 s.
  EXPECT_FALSE(c->rigidBody()->isKinematic());
  EXPECT_TRUE(c->rigidBody()->detectCollisions());
  for (auto* collider : c->sceneObject()->GetComponents<engine::Collider>()) EXPECT_TRUE(collider->enabled());
  EXPECT_TRUE(c->GetComponentInChildren<engine::Projector>(true)->enabled());
  EXPECT_TRUE(c->transform()->Find("Dust")->sceneObject()->activeSelf());
  EXPECT_TRUE(shading()->shading);
  EXPECT_TRUE(shading()->currConfig.resetMaterials) << "the appear run";
  EXPECT_TRUE(c->pathFinder()->bStopMoving);
  EXPECT_NEAR(SecondsUntil([&] { return !c->pathFinder()->bStopMoving; }, 1.0f), 0.2f, 0.04f);

  // The exit animation ends the transit.
  EXPECT_GT(SecondsUntil([&] { return m->IsInState<Walking>(); }, 3.0f), 0.0f);
  EXPECT_EQ(Launches("Ploof"), 1) << "the puff as it touches down";
  // The streak fades and is gone 3 s after the travel.
  EXPECT_GT(SecondsUntil([&] { return Streak() == nullptr; }, 4.0f), 1.5f);
}

TEST_F(Transit, WithoutASplineTheStreakStaysWhereItWasMade) {
  const Vector3 target(4, 0.02f, -4);
  m->currentState->enterTeleport(target, engine::Quaternion(1, 0, 0, 0), 0.5f, nullptr);
  // The position is read as soon as the streak exists and compared exactly afterwards: with a null
  // spline nothing may move it, not even by a rounding error.
  ASSERT_GT(SecondsUntil([&] { return Streak() != nullptr; }, 2.0f), 0.0f);
  const Vector3 madeAt = Streak()->transform()->position();
  ASSERT_GT(SecondsUntil([&] { return BodyShown(); }, 2.0f), 0.0f);
  EXPECT_EQ(Streak()->transform()->position(), madeAt);
  EXPECT_TRUE(engine::ApproxEqual(c->transform()->position(), target));
}

TEST_F(Transit, FloorEventsChangeNothingDuringTheTransit) {
  m->currentState->enterTeleport(Vector3(4, 0.02f, 4), engine::Quaternion(1, 0, 0, 0), 1.0f, nullptr);
  // The state is kept by pointer so that both events reach the transit itself, even if the first
  // one had switched the machine to another state. The comparison at the end would reveal such a
  // switch.
  CharacterState* transit = m->currentState.get();
  transit->floorLost();
  transit->floorRecovered();
  EXPECT_EQ(m->currentState.get(), transit);
}

TEST_F(Transit, ALevelCreaturesItemsAreHiddenForTheTravelAndBackOnRelease) {
  BlorinInGame* blorin = LevelCreature(Vector3(3, 0.02f, 3));
  // The renderer sits on a child of the item, which lets the test watch two separate switches: the
  // model's enabled flag and the item object's active flag.
  auto item = [&](const char* name) {
    auto* o = engine::SceneObject::Create(name, blorin->transform());
    engine::SceneObject::Create("Model", o->transform())->AddComponent<engine::Renderer>();
    return o->AddComponent<CatchedItem>();
  };
  CatchedItem* seed = item("Seed");
  CatchedItem* prop = item("Hammer");
  blorin->SetCatchedSeed(seed);
  blorin->SetCatchedPowerup(prop);
  // Fetched while the item is still active, because the test goes on reading this renderer after
  // the object has been switched off.
  auto* seedModel = seed->GetComponentInChildren<engine::Renderer>();
  blorin->states()->currentState->enterTeleport(Vector3(6, 0.02f, 6), engine::Quaternion(1, 0, 0, 0), 0.5f, nullptr);
  ASSERT_TRUE(blorin->states()->IsInState<EnteringTeleport>());
  ASSERT_GT(SecondsUntil([&] { return !seedModel->enabled(); }, 1.0f), 0.0f) << "hidden with the creature";
  ASSERT_GT(SecondsUntil([&] { return !seed->sceneObject()->activeSelf(); }, 1.0f), 0.0f);
  EXPECT_FALSE(prop->sceneObject()->activeSelf());
  // The two switches come back at different times: the renderer together with the body, the item
  // object only at the end of the 0.2 s hold.
  ASSERT_GT(SecondsUntil([&] { return seedModel->enabled(); }, 2.0f), 0.0f);
  EXPECT_FALSE(seed->sceneObject()->activeSelf()) << "back only when the creature is let go";
  EXPECT_NEAR(SecondsUntil([&] { return seed->sceneObject()->activeSelf(); }, 1.0f), 0.2f, 0.04f);
  EXPECT_TRUE(prop->sceneObject()->activeSelf());
  EXPECT_FALSE(blorin->pathFinder()->bStopMoving);
}

// The item is merely a child here and was never handed over with SetCatchedSeed or
// SetCatchedPowerup. Five frames after the body is hidden it must still be active.
TEST_F(Transit, ACreatureThatIsNoLevelCreatureCarriesNothingThrough) {
  auto* stray = engine::SceneObject::Create("Stray", c->transform());
  stray->AddComponent<CatchedItem>();
  m->currentState->enterTeleport(Vector3(4, 0.02f, 4), engine::Quaternion(1, 0, 0, 0), 0.5f, nullptr);
  ASSERT_GT(SecondsUntil([&] { return !BodyShown(); }, 1.0f), 0.0f);
  engine.RunFrames(5);
  EXPECT_TRUE(stray->activeSelf());
}

TEST_F(Transit, ExitTeleportOutsideATransitDoesNothing) {
  // SetUp left the creature idle. State machine and animator are checked separately, since either
  // could react to the call without the other.
  m->doExitTeleport();
  EXPECT_TRUE(m->IsInState<Idling>());
  EXPECT_FALSE(wrapper()->GetAnimator()->GetCurrentAnimatorStateInfo(0).IsName("ExitTube"));
}

TEST_F(Transit, ADeathCutsTheTransitShort) {
  m->currentState->enterTeleport(Vector3(4, 0.02f, 4), engine::Quaternion(1, 0, 0, 0), 1.0f, nullptr);
  ASSERT_GT(SecondsUntil([&] { return Streak() != nullptr; }, 2.0f), 0.0f);
  c->OnOuchingDead(0.0f);
  EXPECT_TRUE(m->IsInState<Dying>());
  // 40 frames at 1/30 s are about 1.33 s, longer than the 1 s of travel. A transit still running
  // after the death would have shown the body again by then.
  engine.RunFrames(40);
  EXPECT_FALSE(BodyShown()) << "what the transit switched off stays off";
}

// Plays the animator state directly, without a transit. The launch count adds up over the whole
// test, so a second run that leaves it at 1 has launched nothing while the falling flag is set.
TEST_F(StatesTest, TheTubeExitPuffComesOnlyWhenNotFalling) {
  m->doIdle();
  wrapper()->GetAnimator()->Play("ExitTube", 0, 0.0f);
  engine.RunFrames(25);
  EXPECT_EQ(Launches("Ploof"), 1);
  ASSERT_EQ(launches().size(), 1u);
  EXPECT_LT(glm::distance(launches().back()->transform()->position(), c->transform()->position()), 1e-3f)
      << "placed at the creature";
  wrapper()->SetBool(HashBlorins::_hashFalling, true);
  wrapper()->GetAnimator()->Play("ExitTube", 0, 0.0f);
  engine.RunFrames(25);
  EXPECT_EQ(Launches("Ploof"), 1);
}

TEST_F(StatesTest, IntoTheExitTubeTheCreatureShadesOutAndIgnoresHurts) {
  m->doIdle();
  // A counter rather than a flag, so that the 40 extra frames further down can catch the event
  // firing a second time.
  int finished = 0;
  fx()->onExitAnimationFinishedEvent.Add(fx(), [&] { ++finished; });
  m->setState(m->enteringTube.get());
  ASSERT_TRUE(m->IsInState<EnteringTube>());
  m->currentState->ouch();
  m->currentState->stunt(2.0f);
  EXPECT_TRUE(m->IsInState<EnteringTube>());
  ASSERT_GT(SecondsUntil([&] { return shading()->shading; }, 1.0f), 0.0f);
  EXPECT_GT(SecondsUntil([&] { return InAnimatorState("DisappearPipe"); }, 0.5f), 0.0f);
  // The loop time serves as the mark that the shading runs with the tube configuration and not
  // with another one.
  EXPECT_FLOAT_EQ(shading()->currConfig.loopTime, shading()->enterTubeConfig.loopTime);
  EXPECT_GT(SecondsUntil([&] { return finished == 1; }, 2.0f), 0.0f);
  engine.RunFrames(40);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(shading()->shading);
  for (auto* r : c->characterFX()->sceneObject()->GetComponentsInChildren<engine::Renderer>(true))
    EXPECT_FALSE(r->enabled()) << "the exit run leaves the model switched off";
  EXPECT_TRUE(m->IsInState<EnteringTube>());
}

}  // namespace
}  // namespace statestest
