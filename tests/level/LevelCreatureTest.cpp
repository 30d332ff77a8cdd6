#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/level/RosterLevel.h"
#include "cameras/Shake.h"
#include "engine/animation/Animator.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TrailRenderer.h"
#include "framework/core/ExtTransform.h"
#include "framework/core/PositionTracker.h"
#include "framework/core/RotationTracker.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/HashBlorins.h"
#include "genome/BlorinFX.h"
#include "genome/BlorinTrail.h"
#include "genome/GridShadingConfig.h"
#include "level/CatchedItem.h"
#include "level/ItemPowerupProp.h"
#include "level/TubeExit.h"

namespace rostertest {
namespace {

using Tolvan::Blorins::HashBlorins;

constexpr const char* kArms = "BlorinArms";

class LevelCreature : public RosterTest {
 protected:
  // The test level with the roster's creatures, none out yet and the intro current.
  void SetUp() override {
    Boot();
    LoadLevel();
  }

  static float ArmsWeight(BlorinInGame* b) {
    engine::Animator* animator = b->animatorWrapper()->GetAnimator();
    return animator->GetLayerWeight(animator->GetLayerIndex(kArms));
  }

  // A carried item as its template makes it: the item under the creature, followed by its trackers.
  static CatchedItem* Item(BlorinInGame* b, const std::string& name, bool powerupProp) {
    auto* object = engine::SceneObject::Create(name, b->transform());
    if (powerupProp) object->AddComponent<ItemPowerupProp>();
    return object->AddComponent<CatchedItem>();
  }

  static engine::SceneObject* SeedTemplate() {
    auto* seed = engine::SceneObject::Create("SeedTemplate");
    seed->transform()->SetPosition(engine::Vector3(0.0f, -50.0f, 0.0f));
    seed->AddComponent<CatchedItem>();
    auto* follow = engine::SceneObject::Create("Follow", seed->transform());
    follow->AddComponent<PositionTracker>();
    follow->AddComponent<RotationTracker>();
    return seed;
  }

  // Steps until the creature has come out of its pipe and walks.
  bool RunUntilWalking(BlorinInGame* b) {
    return RunSecondsUntil([b] { return b->states()->currentState.get() == b->states()->walking.get(); }, 5.0f);
  }

  template <class T>
  static int Count(const std::vector<T*>& v, T* x) {
    return int(std::count(v.begin(), v.end(), x));
  }
};

TEST_F(LevelCreature, InitialisedCreatureWaitsInItsPipeStateWithoutTrailOnItsLayer) {
  BlorinInGame* b = Blorins(BlorinInGameState::Unspawned).front();
  auto* trail = b->sceneObject()->GetComponentInChildren<engine::TrailRenderer>(true);
  auto* fader = b->sceneObject()->GetComponentInChildren<Tolvan::Blorins::BlorinTrail>(true);
  ASSERT_NE(trail, nullptr);
  ASSERT_NE(fader, nullptr);
  // Whatever it was before, Init puts it back.
  trail->SetEnabled(true);
  fader->SetEnabled(true);
  b->sceneObject()->SetLayer(0);
  b->states()->currentState = b->states()->walking;
  int changes = 0;
  b->states()->onStateChangedEvent.Add(this, [&changes](CharacterState*, CharacterState*) { ++changes; });
  b->Init(State());
  b->states()->onStateChangedEvent.RemoveKey(this);
  EXPECT_EQ(changes, 0) << "set directly, without a switch";

  EXPECT_EQ(b->states()->currentState.get(), b->states()->appearingPipe.get());
  EXPECT_FALSE(trail->enabled());
  EXPECT_FALSE(fader->enabled());
  EXPECT_EQ(b->sceneObject()->layer(), engine::LayerMask::NameToLayer("Blorin"));
  EXPECT_EQ(b->gameState.get(), State());
}

TEST_F(LevelCreature, ReleasedCreatureComesOutOfThePipeThenWalksWithItsArmsDown) {
  BlorinInGame* b = Release();
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->sceneObject()->activeSelf());
  EXPECT_EQ(b->states()->currentState.get(), b->states()->appearingPipe.get());
  auto* wrapper = b->animatorWrapper();
  wrapper->SetLayerActive(kArms, true, 0.0f);
  ASSERT_TRUE(RunUntilWalking(b));
  EXPECT_FLOAT_EQ(ArmsWeight(b), 0.0f);
}

// Heading to an exit is reported at every new exit target, and such a creature takes no taps.
TEST_F(LevelCreature, ExitTargetIsReportedPerTargetChangeAndStopsTaps) {
  RecordingSubstate* recording = Record();
  BlorinInGame* b = Release();
  ASSERT_NE(b, nullptr);
  PathFinder* path = b->pathFinder();
  WayPoint* spawn = Way("Spawn");
  WayPoint* p1 = Way("P1");
  WayPoint* p2 = Way("P2");
  WayPoint* exit = Way("Exit");

  EXPECT_TRUE(BlorinsInGameManager::BlorinIsReadyToBeTapped(b));
  struct Step {
    WayPoint* from;
    WayPoint* to;
    size_t reports;
    bool tappable;
  };
  const Step steps[] = {
      {spawn, p1, 0, true}, {p1, p2, 0, true}, {p2, exit, 1, false}, {p2, exit, 2, false}, {exit, p2, 2, true},
      {p1, p2, 2, true},    {p2, exit, 3, false},
  };
  for (const Step& s : steps) {
    path->SetWay(s.from, s.to, false);
    EXPECT_EQ(recording->preExit.size(), s.reports) << s.from->sceneObject()->name() << " to " << s.to->sceneObject()->name();
    EXPECT_EQ(BlorinsInGameManager::BlorinIsReadyToBeTapped(b), s.tappable) << s.to->sceneObject()->name();
  }
  for (BlorinInGame* reported : recording->preExit) EXPECT_EQ(reported, b);
  path->StopWalking();
  EXPECT_TRUE(BlorinsInGameManager::BlorinIsReadyToBeTapped(b));
  EXPECT_TRUE(BlorinsInGameManager::BlorinIsReadyToBeTapped(nullptr));
  EXPECT_TRUE(recording->rescued.empty());
}

// Reaching the exit way point: frozen in place, into the tube state, turned to the pipe, reported.
TEST_F(LevelCreature, ReachingTheExitEntersTheTubeFacingThePipe) {
  RecordingSubstate* recording = Record();
  BlorinInGame* b = Release();
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(RunUntilWalking(b));
  // Looking away from the pipe, which is straight ahead along x.
  b->transform()->SetRotation(engine::LookRotation(engine::Vector3(0.0f, 0.0f, -1.0f)));
  WayPoint* exit = Way("Exit");
  b->pathFinder()->onWayPointReachedEvent.Raise(exit);

  EXPECT_TRUE(b->rigidBody()->isKinematic());
  for (engine::Collider* c : b->sceneObject()->GetComponents<engine::Collider>()) EXPECT_FALSE(c->enabled());
  EXPECT_EQ(b->states()->currentState.get(), b->states()->enteringTube.get());
  EXPECT_EQ(recording->rescued, (std::vector<BlorinInGame*>{b}));
  EXPECT_TRUE(recording->dead.empty());

  engine_.RunFrames(30);
  const engine::Vector3 pipe = exit->sceneObject()->GetComponentInParent<TubeExit>()->pipeTransform->position();
  engine::Vector3 toPipe = pipe - b->transform()->position();
  toPipe.y = 0.0f;
  const engine::Vector3 forward = b->transform()->forward();
  EXPECT_NEAR(forward.x, engine::Normalize(toPipe).x, 1e-3f);
  EXPECT_NEAR(forward.z, engine::Normalize(toPipe).z, 1e-3f);
  // Reaching it again reports nothing more: the way-point reactions ended.
  b->pathFinder()->onWayPointReachedEvent.Raise(exit);
  EXPECT_EQ(recording->rescued.size(), 1u);
}

// The whole road in play: out of the tube, along the path, into the exit, inactive under Rescued.
TEST_F(LevelCreature, RescuedCreatureEndsInactiveUnderTheRescuedParent) {
  BlorinInGame* first = nullptr;
  bool untappableAtExitTarget = false;
  int exitTargets = 0;
  PlayingSubstate::onBlorinSpawnedEvent.Add(this, [&](BlorinInGame* b) {
    if (first) return;
    first = b;
    b->pathFinder()->onWayPointTargetSetEvent.Add(this, [&, b](engine::SceneObject*, WayPoint*, WayPoint* target) {
      if (target && target->_type == WayPoint::Type::Exit) {
        ++exitTargets;
        untappableAtExitTarget = !BlorinsInGameManager::BlorinIsReadyToBeTapped(b);
      }
    });
  });
  BlorinInGame* rescued = nullptr;
  bool frozenAtRescue = false;
  PlayingSubstate::onBlorinRescuedEvent.Add(this, [&](int32_t, BlorinInGame* b) {
    if (rescued) return;
    rescued = b;
    frozenAtRescue = b->rigidBody()->isKinematic() && b->states()->currentState.get() == b->states()->enteringTube.get();
  });
  const bool done = RunSecondsUntil([&] { return rescued && !rescued->sceneObject()->activeSelf(); }, 30.0f);
  PlayingSubstate::onBlorinSpawnedEvent.RemoveKey(this);
  PlayingSubstate::onBlorinRescuedEvent.RemoveKey(this);
  if (first) first->pathFinder()->onWayPointTargetSetEvent.RemoveKey(this);

  ASSERT_TRUE(done) << "no rescued creature went into the tube";
  EXPECT_EQ(rescued, first);
  EXPECT_EQ(exitTargets, 1);
  EXPECT_TRUE(untappableAtExitTarget);
  EXPECT_TRUE(frozenAtRescue);
  EXPECT_EQ(rescued->transform()->parent(), Roster()->blorinsParents[int(BlorinInGameState::Rescued)].get());
}

// Below -90 a creature dies, once: its items go, the substate hears of it, the camera shakes.
TEST_F(LevelCreature, FallingOutOfTheLevelKillsOnce) {
  int deaths = 0;
  PlayingSubstate::onBlorinDeadEvent.Add(this, [&deaths](BlorinInGame*) { ++deaths; });
  BlorinInGame* b = nullptr;
  ASSERT_TRUE(RunSecondsUntil([&] {
    b = Roster()->GetBlorinInState(BlorinInGameState::Spawned)
            ? Roster()->GetBlorinInState(BlorinInGameState::Spawned)->GetComponent<BlorinInGame>()
            : nullptr;
    return b != nullptr;
  }, 10.0f));
  ASSERT_TRUE(RunUntilWalking(b));
  engine::Ref<CatchedItem> seed = Item(b, "Seed", false);
  engine::Ref<CatchedItem> prop = Item(b, "Hammer", true);
  b->SetCatchedSeed(seed.get());
  b->SetCatchedPowerup(prop.get());
  // Just above the bound it only falls.
  b->rigidBody()->SetIsKinematic(true);
  b->transform()->SetPosition(engine::Vector3(2.0f, -89.0f, 0.0f));
  engine_.RunFrames(5);
  EXPECT_NE(b->states()->currentState.get(), b->states()->dying.get());

  b->transform()->SetPosition(engine::Vector3(2.0f, -95.0f, 0.0f));
  engine_.Step();
  EXPECT_EQ(b->states()->currentState.get(), b->states()->dying.get());
  ASSERT_TRUE(RunSecondsUntil([&] { return deaths > 0; }, 5.0f));
  auto* shake = b->mainCamera()->GetComponent<Shake>();
  ASSERT_NE(shake, nullptr);
  EXPECT_TRUE(shake->IsShaking());
  EXPECT_FALSE(b->HasSeed());
  EXPECT_FALSE(b->HasPowerup());
  EXPECT_FALSE(b->sceneObject()->activeSelf());
  EXPECT_EQ(b->transform()->parent(), Roster()->blorinsParents[int(BlorinInGameState::Dead)].get());
  engine_.Step();
  EXPECT_FALSE(seed);
  EXPECT_FALSE(prop);

  // Far below and still there: no second death.
  RunSecondsUntil([] { return false; }, 3.0f);
  PlayingSubstate::onBlorinDeadEvent.RemoveKey(this);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(Counts()[int(BlorinInGameState::Dead)], 1);
}

// The death report goes to whichever substate is current.
TEST_F(LevelCreature, DeathIsReportedToTheCurrentSubstate) {
  RecordingSubstate* recording = Record();
  BlorinInGame* b = Release();
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(RunUntilWalking(b));
  b->OnDeath();
  EXPECT_EQ(recording->dead, (std::vector<BlorinInGame*>{b}));
  EXPECT_FALSE(b->sceneObject()->activeSelf());
}

TEST_F(LevelCreature, SeedCarriedInBothHandsFollowsTheHandsBone) {
  BlorinInGame* b = Release();
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(RunUntilWalking(b));
  // The creature's model carries the bone.
  engine::Transform* bone = Tolvan::ExtTransform::FindChildRecursively(b->transform(), "DLink Both Hands");
  ASSERT_NE(bone, nullptr);
  engine::SceneObject* seedTemplate = SeedTemplate();

  b->CatchSceneObjectWithHands(seedTemplate);
  ASSERT_TRUE(b->HasSeed());
  CatchedItem* seed = b->GetCatchedSeed();
  EXPECT_NE(seed->sceneObject(), seedTemplate);
  EXPECT_EQ(seed->transform()->parent(), b->transform());
  EXPECT_EQ(seed->GetComponentInChildren<PositionTracker>(true)->_trackedTrans.get(), bone);
  EXPECT_EQ(seed->GetComponentInChildren<RotationTracker>(true)->_trackedTrans.get(), bone);
  EXPECT_FALSE(b->HasPowerup());
  engine_.RunFrames(10);
  EXPECT_FLOAT_EQ(ArmsWeight(b), 1.0f);

  // A destroyed item leaves its slot empty.
  engine::Object::Destroy(seed->sceneObject());
  engine_.Step();
  EXPECT_FALSE(b->HasSeed());
  EXPECT_EQ(b->GetCatchedSeed(), nullptr);
}

// A creature holds one seed at most: a second catch replaces the first.
TEST_F(LevelCreature, SecondSeedReplacesTheFirst) {
  BlorinInGame* b = Release();
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(RunUntilWalking(b));
  engine::SceneObject* seedTemplate = SeedTemplate();
  b->CatchSceneObjectWithHands(seedTemplate);
  engine::Ref<CatchedItem> first = b->GetCatchedSeed();
  b->CatchSceneObjectWithHands(seedTemplate);
  engine::Ref<CatchedItem> second = b->GetCatchedSeed();
  ASSERT_TRUE(second);
  EXPECT_NE(second.get(), first.get());
  engine_.Step();
  EXPECT_FALSE(first);
  int carried = 0;
  for (CatchedItem* item : b->sceneObject()->GetComponentsInChildren<CatchedItem>(true)) carried += item ? 1 : 0;
  EXPECT_EQ(carried, 1);
  // Nothing to carry: the slot stays as it is.
  b->CatchSceneObjectWithHands(nullptr);
  EXPECT_EQ(b->GetCatchedSeed(), second.get());
}

struct GrabCase {
  std::string name;
  bool seed;
  bool prop;
  bool armsBefore;
  bool grabbing;
  bool armsAfter;
};

class TwoHandsGrabbing : public LevelCreature, public ::testing::WithParamInterface<GrabCase> {};

TEST_P(TwoHandsGrabbing, ArmsLayerFollowsWhatIsCarried) {
  const GrabCase& c = GetParam();
  BlorinInGame* b = Release();
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(RunUntilWalking(b));
  if (c.seed) b->SetCatchedSeed(Item(b, "Seed", false));
  if (c.prop) b->SetCatchedPowerup(Item(b, "Hammer", true));
  b->animatorWrapper()->SetLayerActive(kArms, c.armsBefore, 0.0f);
  b->SetTwoHandsGrabbing(c.grabbing);
  // The blend takes armsBlendTime.
  engine_.RunFrames(10);
  EXPECT_FLOAT_EQ(ArmsWeight(b), c.armsAfter ? 1.0f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, TwoHandsGrabbing,
                         ::testing::Values(GrabCase{"SeedOnly", true, false, false, true, true},
                                           GrabCase{"SeedAndProp", true, true, true, true, false},
                                           GrabCase{"PropOnly", false, true, true, true, false},
                                           GrabCase{"NothingKeepsArmsUp", false, false, true, true, true},
                                           GrabCase{"NothingKeepsArmsDown", false, false, false, true, false},
                                           GrabCase{"ReleaseWithSeed", true, false, true, false, false},
                                           GrabCase{"ReleaseWithNothing", false, false, true, false, false}),
                         [](const ::testing::TestParamInfo<GrabCase>& info) { return info.param.name; });

TEST_F(LevelCreature, PowerUpFinishDropsThePropAndTheHammerPose) {
  BlorinInGame* b = Release();
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(RunUntilWalking(b));
  auto* wrapper = b->animatorWrapper();
  // Nothing carried: nothing changes.
  b->SetPowerupGrabbing(true);
  b->PowerUpDeactivateFinish();
  EXPECT_TRUE(wrapper->GetBool(HashBlorins::_hashPowerUpHammer));

  engine::Ref<CatchedItem> prop = Item(b, "Hammer", true);
  b->SetCatchedPowerup(prop.get());
  engine::Ref<CatchedItem> seed = Item(b, "Seed", false);
  b->SetCatchedSeed(seed.get());
  ASSERT_TRUE(b->HasPowerup());
  b->PowerUpDeactivateFinish();
  EXPECT_FALSE(b->HasPowerup());
  EXPECT_EQ(b->GetCatchedPowerup(), nullptr);
  EXPECT_FALSE(wrapper->GetBool(HashBlorins::_hashPowerUpHammer));
  engine_.Step();
  EXPECT_FALSE(prop);
  // The seed is not the power-up's.
  EXPECT_TRUE(seed);
  EXPECT_TRUE(b->HasSeed());
}

TEST_F(LevelCreature, PropWithoutItsOwnBehaviourIsStillDropped) {
  BlorinInGame* b = Release();
  ASSERT_NE(b, nullptr);
  engine::Ref<CatchedItem> prop = Item(b, "Plain", false);
  b->SetCatchedPowerup(prop.get());
  b->PowerUpDeactivateFinish();
  EXPECT_FALSE(b->HasPowerup());
  engine_.Step();
  EXPECT_FALSE(prop);
}

// Into the tube: the arms go down and both items hide; when the exit animation ends they are
// removed and the creature switches off.
TEST_F(LevelCreature, ExitShadingHidesItemsAndTheExitAnimationRemovesThem) {
  RecordingSubstate* recording = Record();
  BlorinInGame* b = Release();
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(RunUntilWalking(b));
  engine::Ref<CatchedItem> seed = Item(b, "Seed", false);
  engine::Ref<CatchedItem> prop = Item(b, "Hammer", true);
  b->SetCatchedSeed(seed.get());
  b->SetCatchedPowerup(prop.get());
  b->animatorWrapper()->SetLayerActive(kArms, true, 0.0f);

  b->ShadeExit(Tolvan::GridShadingConfig());
  EXPECT_FALSE(seed->sceneObject()->activeSelf());
  EXPECT_FALSE(prop->sceneObject()->activeSelf());
  EXPECT_TRUE(b->HasSeed());
  EXPECT_TRUE(b->HasPowerup());
  engine_.RunFrames(10);
  EXPECT_FLOAT_EQ(ArmsWeight(b), 0.0f);
  // Shown again, as after a teleport.
  seed->FadeIn();
  EXPECT_TRUE(seed->sceneObject()->activeSelf());

  auto* fx = dynamic_cast<Tolvan::Blorins::BlorinFX*>(b->characterFX());
  ASSERT_NE(fx, nullptr);
  fx->ExitAnimationFinished();
  EXPECT_FALSE(b->HasSeed());
  EXPECT_FALSE(b->HasPowerup());
  EXPECT_FALSE(b->sceneObject()->activeSelf());
  engine_.Step();
  EXPECT_FALSE(seed);
  EXPECT_FALSE(prop);
  EXPECT_TRUE(recording->dead.empty());
}

TEST_F(LevelCreature, PowerupPropGoesOnItsTimeOut) {
  BlorinInGame* b = Release();
  ASSERT_NE(b, nullptr);
  engine::Ref<CatchedItem> prop = Item(b, "Hammer", true);
  b->SetCatchedPowerup(prop.get());
  prop->GetComponent<ItemPowerupProp>()->OnTimeOut();
  engine_.Step();
  EXPECT_FALSE(prop);
  EXPECT_FALSE(b->HasPowerup());
}

}  // namespace
}  // namespace rostertest
