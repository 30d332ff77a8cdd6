#include <gtest/gtest.h>

#include <string>

#include "tests/creatures/AirScene.h"
#include "creatures/Dying.h"
#include "creatures/Ouching.h"
#include "engine/physics/BoxCollider.h"
#include "genome/BlorinTrail.h"
#include "framework/core/TriggerEventsDetector.h"
#include "traps/jump/JumpBlock.h"

namespace airtest {
namespace {

struct TouchDown {
  const char* name;
  Vector3 velocity;  // the body's velocity when the floor comes back
  bool hard;
};

class FloorComesBack : public AirTest, public ::testing::WithParamInterface<TouchDown> {};

// The vertical speed decides between walking on and the hard landing; the horizontal momentum
// goes either way and the vertical part stays.
TEST_P(FloorComesBack, LandsByVerticalSpeed) {
  const TouchDown& td = GetParam();
  Character* c = Idle(Vector3(0, 5, 0));
  CharacterStates* m = c->states();
  m->doFall();
  ASSERT_TRUE(In(c, m->falling.get()));
  c->rigidBody()->SetVelocity(td.velocity);
  m->currentState->floorRecovered();
  EXPECT_TRUE(In(c, td.hard ? m->landing.get() : m->walking.get()));
  const Vector3 v = c->rigidBody()->velocity();
  EXPECT_FLOAT_EQ(v.x, 0.0f);
  EXPECT_FLOAT_EQ(v.z, 0.0f);
  EXPECT_FLOAT_EQ(v.y, td.velocity.y);
  EXPECT_FALSE(GetBool(c, HashBlorins::_hashFalling));
  EXPECT_EQ(GetBool(c, HashBlorins::_hashLandWalk), !td.hard);
}

INSTANTIATE_TEST_SUITE_P(Cases, FloorComesBack,
                         ::testing::Values(TouchDown{"Slow", {2, -3, 1}, false},
                                           TouchDown{"ExactlyNine", {0, -9, 3}, false},
                                           TouchDown{"AboveNine", {1, -9.01f, 0}, true},
                                           TouchDown{"FastUpward", {0, 12, 0}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AirTest, APlayerCreatureLandingOnAnElevatorAlwaysLandsHard) {
  Character* c = Idle(Vector3(0, 5, 0));
  CharacterStates* m = c->states();
  m->doFall();
  c->_currentPlatformType = PlatformType::Elevator;
  c->rigidBody()->SetVelocity(Vector3(0, -1, 0));
  m->currentState->floorRecovered();
  EXPECT_TRUE(In(c, m->landing.get()));
}

struct Drop {
  const char* name;
  float height;  // of the ledge's top above the floor
  bool hard;
};

class FallFromALedge : public AirTest, public ::testing::WithParamInterface<Drop> {};

// The ledge under an idle creature goes away: it falls, lands on the floor below, softly or hard
// by the height, is not hurt either way, and ends walking.
TEST_P(FallFromALedge, LandsAndWalksOn) {
  const Drop& drop = GetParam();
  Slab("Floor", Vector3(0, 0, 0), Vector3(6, 0.4f, 6), PlatformType::Path);
  Platform* ledge = Slab("Ledge", Vector3(0, drop.height, 0), Vector3(1, 0.4f, 1), PlatformType::Path);
  Character* c = Idle(Vector3(0, drop.height + 0.02f, 0));
  CharacterStates* m = c->states();
  engine.RunFrames(5);
  ASSERT_TRUE(c->IsTouchingGround());
  ledge->sceneObject()->SetActive(false);
  ASSERT_GT(SecondsUntil([&] { return In(c, m->falling.get()); }, 0.5f), 0.0f);
  EXPECT_TRUE(GetBool(c, HashBlorins::_hashFalling));
  ASSERT_GT(SecondsUntil([&] { return !In(c, m->falling.get()); }, 3.0f), 0.0f) << "never landed";
  EXPECT_TRUE(In(c, drop.hard ? m->landing.get() : m->walking.get()));
  EXPECT_LT(Planar(c->rigidBody()->velocity()), 1e-4f);
  EXPECT_TRUE(c->IsTouchingGround());
  EXPECT_GT(SecondsUntil([&] { return In(c, m->walking.get()); }, 4.0f), -0.5f) << "never walked on";
  EXPECT_NEAR(c->transform()->position().y, 0.0f, 0.05f);
  EXPECT_FALSE(m->IsInState<Ouching>());
  EXPECT_FALSE(m->IsInState<Dying>());
}

INSTANTIATE_TEST_SUITE_P(Cases, FallFromALedge,
                         ::testing::Values(Drop{"Low", 1.0f, false}, Drop{"High", 6.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AirTest, AJumpOntoFloorThatIsNotWalkableKills) {
  Slab("Ground", Vector3(0, 0, 0), Vector3(2, 0.4f, 2), PlatformType::Path);
  Slab("Spikes", Vector3(0, 0, 3), Vector3(2, 0.4f, 2), PlatformType::Path, false);
  Character* c = Idle(Vector3(0, 0.02f, 0));
  c->states()->currentState->jumpTo(Vector3(0, 0, 3), 0.8f, false);
  ASSERT_GT(SecondsUntil([&] { return c->states()->IsInState<Dying>(); }, 3.0f), 0.0f);
  EXPECT_EQ(static_cast<Dying*>(c->states()->currentState.get())->dyingConfig.animTriggerHash,
            HashBlorins::_hashNonWalkableFloor);
}

// A jump along a path: the jump leaves the path, the landing walks on along it.
TEST_F(AirTest, AJumpLandsAndTheCreatureRejoinsItsPath) {
  Slab("Ground", Vector3(0, 0, 0), Vector3(3, 0.4f, 20), PlatformType::Path);
  WayPoint* a = Way("A", Vector3(0, 0, -8));
  WayPoint* b = Way("B", Vector3(0, 0, 8));
  LinkBoth(a, b);
  Graph();
  Character* c = Creature(Vector3(0, 0.02f, -6));
  CharacterStates* m = c->states();
  engine.RunFrames(3);
  c->OnAppearingPipeExit();
  engine.RunFrames(20);
  ASSERT_TRUE(In(c, m->walking.get()));
  const Vector3 takeOff = c->transform()->position();
  m->currentState->jumpTo(takeOff + Vector3(0, 0.5f, 2), 0.8f, true);
  ASSERT_TRUE(In(c, m->jumping.get()));
  EXPECT_FALSE(c->floorDetector()->enabled()) << "no floor sensing while going up";
  EXPECT_FALSE(c->IsTouchingGround());
  EXPECT_FALSE(GetBool(c, HashBlorins::_hashHasFloor));
  EXPECT_FALSE(GetBool(c, HashBlorins::_hashWalk));
  auto* trail = c->sceneObject()->GetComponentInChildren<Tolvan::Blorins::BlorinTrail>(true);
  ASSERT_NE(trail, nullptr);
  EXPECT_TRUE(trail->enabled()) << "the trail shows in the air";
  ASSERT_GT(SecondsUntil([&] { return In(c, m->falling.get()); }, 1.0f), 0.0f);
  EXPECT_TRUE(c->floorDetector()->enabled());
  EXPECT_LE(c->rigidBody()->velocity().y, 0.0f);
  ASSERT_GT(SecondsUntil([&] { return In(c, m->walking.get()); }, 2.0f), 0.0f);
  const Vector3 landed = c->transform()->position();
  EXPECT_GT(landed.z, takeOff.z + 1.5f);
  EXPECT_TRUE(GetBool(c, HashBlorins::_hashLandWalk));
  engine.RunFrames(50);
  const Vector3 later = c->transform()->position();
  EXPECT_GT(later.z, landed.z + 1.0f) << "walks on along the path after the landing";
  EXPECT_NEAR(later.x, 0.0f, 0.05f);
}

TEST_F(AirTest, TheFloorSensorsEventsDoNotEndAJump) {
  Slab("Ground", Vector3(0, 0, 0), Vector3(4, 0.4f, 4), PlatformType::Path);
  Character* c = Idle(Vector3(0, 0.02f, 0));
  CharacterStates* m = c->states();
  m->currentState->jump(Vector3(0, 4, 0), false);
  engine.RunFrames(3);
  c->OnFloorLost();
  EXPECT_TRUE(In(c, m->jumping.get()));
  c->OnFloorRecovererd();
  EXPECT_TRUE(In(c, m->jumping.get()));
  c->states()->currentState->ouch();
  EXPECT_TRUE(In(c, m->jumping.get())) << "no hurt in the air";
  ASSERT_GT(SecondsUntil([&] { return In(c, m->walking.get()); }, 2.0f), 0.0f);
  EXPECT_TRUE(c->floorDetector()->enabled());
  EXPECT_TRUE(c->IsTouchingGround());
}

// Falling entered on the ground: the error, the floor forced lost (which re-enters the falling
// state), and the landing follows from the next floor report.
TEST_F(AirTest, FallingEnteredWithFloorForcesTheFloorLost) {
  Slab("Ground", Vector3(0, 0, 0), Vector3(4, 0.4f, 4), PlatformType::Path);
  Character* c = Idle(Vector3(0, 0.02f, 0));
  CharacterStates* m = c->states();
  engine.RunFrames(3);
  ASSERT_TRUE(c->IsTouchingGround());
  engine::LogCapture log;
  m->doFall();
  EXPECT_EQ(log.Count("Blorin had floor when entered Falling state!!"), 1);
  EXPECT_EQ(log.Count("WARNING::: Blorin was already changing state!"), 1);
  EXPECT_TRUE(In(c, m->falling.get()));
  EXPECT_FALSE(c->IsTouchingGround());
  EXPECT_GT(SecondsUntil([&] { return In(c, m->walking.get()); }, 0.5f), 0.0f);
}

// A jump that never starts to come down (held at a standstill while the sensor is off) still
// ends: it falls once its rise time is up.
TEST_F(AirTest, AJumpThatNeverComesDownFallsAfterItsRiseTime) {
  Slab("Ground", Vector3(0, 0, 0), Vector3(4, 0.4f, 4), PlatformType::Path);
  Character* c = Idle(Vector3(0, 0.02f, 0));
  CharacterStates* m = c->states();
  c->rigidBody()->SetUseGravity(false);
  m->currentState->jump(Vector3(0, 0, 0), false);
  const float limit = static_cast<Jumping*>(m->jumping.get())->maxRiseTime;
  const float took = SecondsUntil([&] { return !In(c, m->jumping.get()); }, limit + 0.5f);
  EXPECT_NEAR(took, limit, 0.05f);
  c->rigidBody()->SetUseGravity(true);
  EXPECT_GT(SecondsUntil([&] { return In(c, m->walking.get()); }, 1.0f), -0.5f);
}

// An animator that never plays "Land" does not hold a hard landing for ever.
TEST_F(AirTest, AHardLandingWithoutItsAnimationWalksOnAfterItsTimeOut) {
  Slab("Ground", Vector3(0, 0, 0), Vector3(4, 0.4f, 4), PlatformType::Path);
  Character* c = Idle(Vector3(0, 0.02f, 0));
  CharacterStates* m = c->states();
  m->doLand();
  const float limit = static_cast<Landing*>(m->landing.get())->maxLandingTime;
  engine.RunFrames(5);
  c->animatorWrapper()->GetAnimator()->Play("idle", 0, 0.0f);
  const float took = SecondsUntil([&] { return !In(c, m->landing.get()); }, limit + 0.5f);
  EXPECT_GT(took, 0.0f);
  EXPECT_TRUE(In(c, m->walking.get()));
}

TEST_F(AirTest, FallingOntoACreatureHopsOffBeyondItAndHurtsIt) {
  Slab("Ground", Vector3(0, 0, 0), Vector3(6, 0.4f, 6), PlatformType::Path);
  Character* below = Idle(Vector3(0, 0.02f, 0), "Below");
  Character* top = Creature(Vector3(0, 1.7f, 0), "Top");
  top->states()->doIdle();
  auto* listener = engine::SceneObject::Create("Listener")->AddComponent<AirListener>();
  listener->Watch(top);
  ASSERT_GT(SecondsUntil([&] { return listener->landings > 0; }, 1.0f), 0.0f) << "never met the one below";
  EXPECT_TRUE(below->states()->IsInState<Ouching>());
  EXPECT_TRUE(In(top, top->states()->jumping.get()));
  EXPECT_EQ(top->lastCharacterBellow.get(), below);
  ASSERT_GT(SecondsUntil([&] { return In(top, top->states()->walking.get()); }, 3.0f), 0.0f);
  const Vector3 at = top->transform()->position();
  EXPECT_NEAR(at.z, 1.0f, 0.3f) << "hops 1 m beyond the one below along its walk";
  EXPECT_NEAR(at.x, 0.0f, 0.1f);
  EXPECT_EQ(top->numOuchingsOnSameBlorin, 0) << "the floor resets the landing count";
  EXPECT_EQ(top->lastCharacterBellow.get(), nullptr);
}

// A jump zone on one side of a gap throws the creature over it; it lands on the far side and
// walks on.
TEST_F(AirTest, AJumpBlockSendsACreatureOverAGap) {
  Slab("Near", Vector3(0, 0, 0), Vector3(3, 0.4f, 3), PlatformType::Path);
  Platform* far = Slab("Far", Vector3(0, 0.5f, 6), Vector3(3, 0.4f, 3), PlatformType::Path);
  auto* blockObject = engine::SceneObject::Create("JumpBlock");
  // Out of the floor rays' layers, as a jump zone sits in a level.
  blockObject->SetLayer(2);
  blockObject->transform()->SetPosition(Vector3(0, 0.5f, 0));
  auto* box = blockObject->AddComponent<engine::BoxCollider>();
  box->SetSize(Vector3(2, 1, 2));
  box->SetIsTrigger(true);
  auto* block = blockObject->AddComponent<JumpBlock>();
  auto* landing = engine::SceneObject::Create("LandingPoint");
  landing->transform()->SetPosition(Vector3(0, 0.5f, 6));
  block->landingPoint = landing->transform();
  block->jumpingTime = 1.0f;
  Character* c = Idle(Vector3(0, 0.02f, 0));
  CharacterStates* m = c->states();
  ASSERT_GT(SecondsUntil([&] { return In(c, m->jumping.get()); }, 1.0f), 0.0f) << "the block never threw it";
  ASSERT_GT(SecondsUntil([&] { return In(c, m->walking.get()); }, 3.0f), 0.0f) << "never landed";
  EXPECT_EQ(c->_currPlatform.get(), far);
  // The rays see the floor from 0.3 m above the feet, and the landing drops the horizontal
  // speed there: the creature comes down short of the point by up to that height's travel.
  engine.RunFrames(20);
  const Vector3 at = c->transform()->position();
  EXPECT_GT(at.z, 5.0f);
  EXPECT_LT(at.z, 6.2f);
  EXPECT_NEAR(at.y, 0.5f, 0.05f);
  EXPECT_TRUE(In(c, m->walking.get()));
}

struct BounceCase {
  const char* name;
  PlatformType under;
  int bounces;
};

class MidAirBounce : public AirTest, public ::testing::WithParamInterface<BounceCase> {};

// A jump toward a wall: in the air the creature turns back off it, once, at half its horizontal
// speed; over a void it does not.
TEST_P(MidAirBounce, OffAnObstacleAhead) {
  const BounceCase& bc = GetParam();
  Slab("Ground", Vector3(0, 0, 0), Vector3(4, 0.4f, 8), PlatformType::Path);
  auto* wall = engine::SceneObject::Create("Wall");
  wall->transform()->SetPosition(Vector3(0, 1.5f, 2.2f));
  wall->AddComponent<engine::BoxCollider>()->SetSize(Vector3(4, 3, 0.4f));
  Character* c = Idle(Vector3(0, 0.02f, 0));
  auto* listener = engine::SceneObject::Create("Listener")->AddComponent<AirListener>();
  listener->Watch(c);
  c->pathFinder()->_currDir = Vector3(0, 0, 1);
  c->states()->currentState->jump(Vector3(0, 5, 1.5f), false);
  c->_currentPlatformType = bc.under;
  float vzBefore = 0.0f;
  float vzAfter = 0.0f;
  for (int i = 0; i < 40 && listener->bounces == 0; ++i) {
    vzBefore = c->rigidBody()->velocity().z;
    engine.Step();
    vzAfter = c->rigidBody()->velocity().z;
  }
  engine.RunFrames(20);
  EXPECT_EQ(listener->bounces, bc.bounces);
  if (bc.bounces == 0) return;
  EXPECT_NEAR(vzAfter, -0.5f * vzBefore, 0.05f);
  EXPECT_LT(c->pathFinder()->_currDir.z, 0.0f) << "the walk turned round";
}

INSTANTIATE_TEST_SUITE_P(Cases, MidAirBounce,
                         ::testing::Values(BounceCase{"OverFloor", PlatformType::None, 1},
                                           BounceCase{"OverVoid", PlatformType::Void, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace airtest
