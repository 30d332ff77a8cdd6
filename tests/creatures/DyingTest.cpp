/*
 * Follows a creature's death from the call that causes it to the moment its object is switched
 * off. A cause fills a DyingConfig, and Dying applies it to the body, colliders, layer and hat,
 * waits timeToShadeOut, shades the creature out and then deactivates it. An exploding config skips
 * the wait and the shading. Each test calls doIdle() before the death, so that Dying is entered
 * from a settled state, and most then read the config back from the current state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/creatures/StatesScene.h"
#include "creatures/Dying.h"
#include "creatures/FloorDetector.h"
#include "creatures/Idling.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/core/Layers.h"
#include "level/HatCollider.h"

namespace statestest {
namespace {

using Tolvan::Blorins::BlorinSfxType;

// One cause of death: the call that starts it and the config, body state and voices it must lead
// to. The float handed to entry is the shade-out delay in seconds.
struct EntryCase {
  const char* name;
  std::function<void(Character*, float)> entry;
  int trigger;
  bool kinematic, stopIt, collisions;
  // Compared as a whole list, so an empty one, as for Drowned, demands that no voice is played.
  std::vector<BlorinSfxType> cry;
};

class DeathEntry : public StatesTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(DeathEntry, BuildsItsDeathAndFreezesTheBody) {
  const EntryCase& e = GetParam();
  m->doIdle();
  // Gives the body some speed to lose; without it the zero-velocity check for stopIt would pass on
  // a body that had never moved.
  c->rigidBody()->SetVelocity(Vector3(1, 0, 0));
  e.entry(c, 0.7f);
  ASSERT_TRUE(m->IsInState<Dying>());
  const DyingConfig& config = static_cast<Dying*>(m->currentState.get())->dyingConfig;
  EXPECT_EQ(config.animTriggerHash, e.trigger);
  EXPECT_FLOAT_EQ(config.timeToShadeOut, 0.7f);
  EXPECT_EQ(config.makeItKinematic, e.kinematic);
  EXPECT_EQ(config.stopIt, e.stopIt);
  EXPECT_EQ(config.enableCollisions, e.collisions);
  EXPECT_TRUE(config.bChangeLayer);
  EXPECT_FALSE(config.explode);

  EXPECT_EQ(c->rigidBody()->isKinematic(), e.kinematic);
  EXPECT_FALSE(c->floorDetector()->enabled());
  // Colliders are all on or all off together, depending on the cause. The floor detector above is
  // off in either case.
  for (auto* collider : c->sceneObject()->GetComponents<engine::Collider>())
    EXPECT_EQ(collider->enabled(), e.collisions);
  // Only a death that keeps its colliders turns the creature into a ghost nothing lands on.
  EXPECT_EQ(c->sceneObject()->layer() == Tolvan::Layers::NameToLayer("CharacterGhost"), e.collisions);
  // The hat's object goes the opposite way to the colliders: it is inactive for Crushed, which
  // keeps them, and active for the causes that turn them off.
  EXPECT_EQ(c->GetHatCollider()->sceneObject()->activeSelf(), !e.collisions);
  if (e.stopIt) {
    EXPECT_EQ(c->rigidBody()->velocity(), Vector3(0.0f));
  }
  EXPECT_EQ(fx()->voicesPlayed(), e.cry);
}

// Crushed and Fall leave the body non-kinematic, while the other causes make it kinematic. Crushed
// is also the only row with stopIt and with collisions kept.
INSTANTIATE_TEST_SUITE_P(Causes, DeathEntry,
                         ::testing::Values(EntryCase{"Crushed",
                                                     [](Character* c, float t) { c->OnCrushed(t); },
                                                     HashBlorins::_hashCrushedFloor,
                                                     false,
                                                     true,
                                                     true,
                                                     {BlorinSfxType::Smashed}},
                                           EntryCase{"Fall",
                                                     [](Character* c, float t) { c->OnFallingDead(t); },
                                                     HashBlorins::_hashFallingDead,
                                                     false,
                                                     false,
                                                     false,
                                                     {BlorinSfxType::DeadFall}},
                                           EntryCase{"Ouch",
                                                     [](Character* c, float t) { c->OnOuchingDead(t); },
                                                     HashBlorins::_hashOuch,
                                                     true,
                                                     false,
                                                     false,
                                                     {BlorinSfxType::Dead}},
                                           EntryCase{"Drowned",
                                                     [](Character* c, float t) { c->OnDrawn(t); },
                                                     HashBlorins::_HashDrawnDead,
                                                     true,
                                                     false,
                                                     false,
                                                     {}},
                                           EntryCase{"NonWalkable",
                                                     [](Character* c, float t) { c->OnNonWalkableFloorDeath(t); },
                                                     HashBlorins::_hashNonWalkableFloor,
                                                     true,
                                                     false,
                                                     false,
                                                     {BlorinSfxType::Dead}},
                                           EntryCase{"Projectile",
                                                     [](Character* c, float t) { c->OnDeathByProjectile(t); },
                                                     HashBlorins::_hashBeingEaten,
                                                     true,
                                                     false,
                                                     false,
                                                     {BlorinSfxType::Dead}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatesTest, DeathAnimatesThenShadesOutThenSwitchesTheCreatureOffOnce) {
  m->doIdle();
  // Read before the death, to be compared later with the config that the shading really runs with.
  const float deathLoop = shading()->deathConfig.loopTime;
  const float start = engine::Time::time();
  c->OnDrawn(1.0f);
  EXPECT_GT(SecondsUntil([&] { return InAnimatorState("drawn_dead"); }, 0.5f), 0.0f);
  ASSERT_GT(SecondsUntil([&] { return shading()->shading; }, 3.0f), 0.0f);
  // Measured from the OnDrawn call and not from the end of the previous wait, because the delay
  // already runs while the animator is still on its way to drawn_dead.
  EXPECT_NEAR(engine::Time::time() - start, 1.0f, 0.04f);
  EXPECT_FLOAT_EQ(shading()->currConfig.loopTime, deathLoop);
  EXPECT_TRUE(c->sceneObject()->activeSelf());
  // This wait begins when the shading does, so it measures the shading alone. The whole death
  // takes 1.0 s plus deathLoop.
  const float offAfter = SecondsUntil([&] { return !c->sceneObject()->activeSelf(); }, 3.0f);
  EXPECT_NEAR(offAfter, deathLoop, 0.04f);
  EXPECT_EQ(offs->offs, 1);
  // Runs on past the switch-off to show that the off event isn't raised again.
  engine.RunFrames(10);
  EXPECT_EQ(offs->offs, 1);
}

TEST_F(StatesTest, ASecondDeathIsIgnored) {
  m->doIdle();
  // The long delay is what exposes a replaced death: the two later calls ask for 0.0 s, so had
  // either been accepted, the creature would go before the 2.0 s checked at the end.
  c->OnFallingDead(2.0f);
  CharacterState* dying = m->currentState.get();
  c->OnCrushed(0.0f);
  c->OnDrawn(0.0f);
  EXPECT_EQ(m->currentState.get(), dying);
  EXPECT_EQ(static_cast<Dying*>(dying)->dyingConfig.animTriggerHash, HashBlorins::_hashFallingDead);
  EXPECT_EQ(fx()->voicesPlayed(), (std::vector<BlorinSfxType>{BlorinSfxType::DeadFall}));
  EXPECT_GT(SecondsUntil([&] { return !c->sceneObject()->activeSelf(); }, 4.0f), 2.0f);
}

TEST_F(StatesTest, ADyingCreatureIgnoresWhatWouldMoveItOn) {
  m->doIdle();
  c->OnOuchingDead(1.0f);
  CharacterState* dying = m->currentState.get();
  // The requests go straight to the state object, so it is Dying's own handling of them that is
  // tested. One that switched state would change the currentState pointer compared below.
  dying->walk();
  dying->ouch();
  dying->dance();
  dying->stunt(1.0f);
  dying->stopStunt();
  dying->jump(Vector3(0, 5, 0), false);
  dying->jumpTo(Vector3(1, 1, 1), 1.0f, false);
  dying->idle();
  dying->gameFinished(true);
  EXPECT_EQ(m->currentState.get(), dying);
}

TEST_F(StatesTest, NoShadeOutTimeStartsTheShadeOutOneFrameAfterTheTrigger) {
  m->doIdle();
  c->OnNonWalkableFloorDeath(0.0f);
  // Even a delay of zero doesn't start the shading inside the call; it takes the next engine step.
  EXPECT_FALSE(shading()->shading);
  engine.Step();
  EXPECT_TRUE(shading()->shading);
}

TEST_F(StatesTest, WithoutGridShadingTheShadeOutIsHalfASecond) {
  // Has to go before the death, so that Dying finds no shading component and uses its fixed half
  // second instead of a loopTime.
  engine::Object::DestroyImmediate(shading());
  ASSERT_EQ(shading(), nullptr);
  m->doIdle();
  c->OnOuchingDead(0.3f);
  // The delay of 0.3 s plus the fixed 0.5 s gives 0.8 s.
  EXPECT_NEAR(SecondsUntil([&] { return !c->sceneObject()->activeSelf(); }, 3.0f), 0.8f, 0.05f);
}

TEST_F(StatesTest, AnExplodingCreatureBurstsInTheSameFrame) {
  m->doIdle();
  DyingConfig config;
  config.animTriggerHash = HashBlorins::_hashFallingDead;
  config.explode = true;
  // Kept from before the death, so that the place of the burst can be compared with where the
  // creature stood.
  const Vector3 at = c->transform()->position();
  m->currentState->die(config);
  // No frame is stepped after die(), so the switch-off, the off event and the launch must all
  // happen within that call.
  EXPECT_FALSE(c->sceneObject()->activeSelf());
  EXPECT_EQ(offs->offs, 1);
  // Asserted rather than expected, because back() on the next line needs at least one launch.
  ASSERT_EQ(Launches("Blorin_explode"), 1);
  EXPECT_EQ(launches().back()->transform()->position(), at);
  EXPECT_FALSE(shading()->shading);
}

TEST_F(StatesTest, AFallingDeathKeepsFallingUnderGravity) {
  m->doIdle();
  const float startY = c->transform()->position().y;
  c->OnFallingDead(1.0f);
  EXPECT_FALSE(c->rigidBody()->isKinematic());
  engine.RunFrames(15);
  EXPECT_LT(c->transform()->position().y, startY - 0.5f) << "its colliders are off: it drops through the floor";
}

TEST_F(StatesTest, LandingOnFloorThatIsNotWalkableKills) {
  // The final false makes the slab non-walkable although its type is Path, so the type alone
  // doesn't decide whether a landing is survived.
  Slab("Spikes", Vector3(30, 0, 0), Vector3(2, 0.4f, 2), PlatformType::Path, false);
  Character* faller = Creature(Vector3(30, 2, 0), "Faller");
  engine.RunFrames(2);
  faller->states()->doIdle();
  ASSERT_GT(SecondsUntil([&] { return faller->states()->IsInState<Dying>(); }, 3.0f), 0.0f);
  const DyingConfig& config = static_cast<Dying*>(faller->states()->currentState.get())->dyingConfig;
  EXPECT_EQ(config.animTriggerHash, HashBlorins::_hashNonWalkableFloor);
  // With no delay, the shade-out of this death begins one frame after the trigger.
  EXPECT_FLOAT_EQ(config.timeToShadeOut, 0.0f);
}

}  // namespace
}  // namespace statestest
