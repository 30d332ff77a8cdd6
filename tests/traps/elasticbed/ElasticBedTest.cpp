/*
 * Drops creatures into a springy bed and checks when it throws them, how high, towards which
 * target and with which jump animation. Entering the bed's volume records a creature with its
 * entry position; a shake or the surface's own rebound then uses that record for the throw. The
 * fixture builds the bed by hand, and the cases normally go through Drop, Sink and ShakeNow in
 * that order, because Sink reads the record that Drop waits for. Shakes that follow each other too
 * closely are ignored, so several cases run frames in between. A last group of parameterised cases
 * covers throws for which no real speed or flight time exists.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "tests/traps/TrapFxRig.h"
#include "tests/traps/TrapKindsWorld.h"
#include "creatures/CharacterCountingTrigger.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "framework/services/HashBlorins.h"
#include "level/BlorinInGame.h"
#include "level/PlayingSubstate.h"
#include "traps/elasticbed/ElasticBedPlattform.h"
#include "traps/elasticbed/TrapLauncherElasticBed.h"

namespace trapkinds {
namespace {

class ElasticBedTest : public trapfx::TrapFxRig {
 protected:
  // A bed at the origin whose 4 m volume reaches up to y = 1, with its surface below at y = -0.5,
  // its mark at y = -0.2, a low target ahead (+z, the default) and a high-jump one further on.
  void SetUp() override {
    TrapFxRig::SetUp();
    // Creatures get a raw pointer to this controller, so the fixture has to own it for the length
    // of the case.
    controller = engine::AnimatorController::FromJson(nlohmann::json::parse(kJumpController));
    bed = MakeTrap<TrapLauncherElasticBed>("Bed", 0, WidgetType::AccelBall,
                                           [this](TrapLauncherElasticBed* trap) {
                                             // Build also creates the recorder that
                                             // elasticBedPlatform() is expected to find below, so
                                             // the parts must be in place first.
                                             Build(trap);
                                             return std::vector<Trap::TrapInputFx>{Fx(trap, 0), Fx(trap, 1), Fx(trap, 2)};
                                           });
    platform = bed->elasticBedPlatform();
    ASSERT_NE(platform, nullptr);
    // Past the first sleep time.
    engine.RunFrames(40);
    // Kept as a positive amount, so that sqrt(2 × gravity × height) gives the speed for a height.
    gravity = std::fabs(engine::Physics::gravity().y);
  }
  void Build(TrapLauncherElasticBed* trap) {
    auto* root = trap->sceneObject();
    MakeTriggerBox(root, {4, 2, 4});
    trap->charaterCounting = root->AddComponent<CharacterCountingTrigger>();
    auto* vertices = engine::SceneObject::Create("Vertices", root->transform())->transform();
    near = AddVertex("Near", {0, 0, 2}, 0.3f, vertices);
    far = AddVertex("Far", {0, 0.5f, 4}, 3.0f, vertices);
    // Being thrown at this target plays the high jump; the near one plays the medium jump.
    far->highJump = true;
    trap->vertexTransforms = vertices;
    // The target to fall back on when no other fits. One of the unreal throws swaps it for the far
    // one.
    trap->defaultVertices = {near};
    auto* surfaceObject = engine::SceneObject::Create("Surface", root->transform());
    surfaceObject->transform()->SetPosition({0, -0.5f, 0});
    surface = surfaceObject->AddComponent<engine::Rigidbody>();
    // Without its own gravity the surface moves only as the bed or a case tells it to, so its
    // velocity can be compared exactly.
    surface->SetUseGravity(false);
    surfaceCollider = surfaceObject->AddComponent<engine::BoxCollider>();
    surfaceCollider->SetSize({4, 0.1f, 4});
    trap->baseBody = surface;
    trap->autoLaunchLimitTransform = MakePoint("Mark", {0, -0.2f, 0}, root->transform());
    auto* recorder = engine::SceneObject::Create("Recorder", root->transform());
    // The recorder keeps the entry records and needs the way back to its bed.
    recorder->AddComponent<ElasticBedPlattform>()->elasticBedTrap = trap;
  }
  LauncherVertex* AddVertex(const std::string& name, const Vector3& at, float offset, engine::Transform* parent) {
    auto* vertex = MakePoint(name, at, parent)->sceneObject()->AddComponent<LauncherVertex>();
    vertex->offset = offset;
    return vertex;
  }
  // A creature walking ahead (+z) that drops into the volume from above at `speed`; it is
  // recorded as it crosses the volume's top.
  template <class CreatureType = Character>
  Creature Drop(const std::string& name, float speed, float x = 0.0f, const Vector3& walking = {0, 0, 1}) {
    // Starts at y = 2, above the volume's top at y = 1, so that it really crosses the boundary.
    Creature c = MakeCreature<CreatureType>(name, {x, 2.0f, 0}, true, true);
    c.pathFinder->_currDir = walking;
    // The throw sets animator flags and the rotation time, which the cases read back, so these
    // components must be on the creature before it is thrown.
    c.character->sceneObject()->AddComponent<engine::Animator>()->SetController(controller.get());
    c.character->sceneObject()->AddComponent<AnimatorControllerWrapper>();
    c.character->sceneObject()->AddComponent<Tolvan::RotationInterpolator>();
    c.body->SetVelocity({0, -speed, 0});
    // Runs one frame at a time and stops at the first one with a record, so the creature has gone
    // hardly any further than its entry. The limit of 20 ends a drop that misses the volume.
    for (int i = 0; i < 20 && !Recorded(c); ++i) engine.RunFrames(1);
    EXPECT_TRUE(Recorded(c)) << name;
    return c;
  }
  // Records are keyed by the instance id of the character.
  bool Recorded(const Creature& c) const { return platform->initialData.count(c.character->GetInstanceID()) != 0; }
  // Holds the creature still `depth` below where it entered.
  void Sink(const Creature& c, float depth) {
    // at() throws if there is no record, so a creature must have been dropped first.
    const Vector3 entered = platform->initialData.at(c.character->GetInstanceID()).data.position;
    c.body->SetVelocity({0, 0, 0});
    c.character->transform()->SetPosition(entered - Vector3{0, depth, 0});
  }
  // Calls the bed's handler directly with a default record; the call itself is the shake.
  void ShakeNow() { bed->OnAccelerometerAngularVelocityChanged(MsgEvtAccelGyroAngularVelocityChanged{}); }
  // A bounce starts one of the three effects, so the sum over them counts bounces whichever effect
  // was picked.
  int EffectsShown() const { return Running("FxA") + Running("FxB") + Running("FxC"); }
  bool IgnoresSurface(const Creature& c) const {
    return engine::Physics::GetIgnoreCollision(c.character->GetComponent<engine::Collider>(), surfaceCollider);
  }
  bool GetBool(const Creature& c, int hash) const { return c.character->GetComponent<engine::Animator>()->GetBool(hash); }


 // Reached by the cases' set-up steps.
 public:
  std::unique_ptr<engine::AnimatorController> controller;
  TrapLauncherElasticBed* bed = nullptr;
  ElasticBedPlattform* platform = nullptr;
  engine::Rigidbody* surface = nullptr;
  engine::BoxCollider* surfaceCollider = nullptr;
  LauncherVertex* near = nullptr;
  LauncherVertex* far = nullptr;
  float gravity = 0.0f;
};

TEST_F(ElasticBedTest, AShakeThrowsACreatureAsHighAsItFellPlusTheDepthItSank) {
  // A speed v is worth a fall of v² / 2g. With v² = 4g that is 2 units, and the 0.3 sunk below
  // makes a throw of 2.3.
  Creature blorin = Drop("Blorin", std::sqrt(4.0f * gravity));
  Sink(blorin, 0.3f);
  ShakeNow();
  ASSERT_EQ(blorin.state->jumps.size(), 1u);
  const Vector3 v = blorin.state->jumps[0].velocity;
  EXPECT_NEAR(v.y, std::sqrt(2.0f * gravity * 2.3f), 1e-3f);
  // The targets lie straight ahead on +z, so nothing may push sideways.
  EXPECT_NEAR(v.x, 0.0f, 1e-4f);
  EXPECT_GT(v.z, 0.0f);
  EXPECT_TRUE(blorin.state->jumps[0].rotate);
  // A throw of 2.3 reaches the high-jump target, whose landing it plays.
  EXPECT_TRUE(GetBool(blorin, Tolvan::Blorins::HashBlorins::_hashJumpHigh));
  EXPECT_FALSE(GetBool(blorin, Tolvan::Blorins::HashBlorins::_hashJumpMedium));
  EXPECT_FLOAT_EQ(blorin.character->rotInterpolator()->_interpolationTime, 0.2f);
  // A thrown creature must pass the surface without being stopped by it; the pair collides again
  // once the creature has left.
  EXPECT_TRUE(IgnoresSurface(blorin));
  // A throw uses up the record.
  EXPECT_TRUE(platform->initialData.empty());
  ExpectNear(surface->velocity(), {0, -40.0f, 0});
  EXPECT_EQ(EffectsShown(), 1);
}

TEST_F(ElasticBedTest, ALowThrowLandsOnTheNearTargetWithTheMediumJump) {
  // This speed is worth a fall of 0.6, and a sink of 0 adds nothing. That is too low for the far
  // target.
  Creature blorin = Drop("Blorin", std::sqrt(2.0f * gravity * 0.6f));
  Sink(blorin, 0.0f);
  ShakeNow();
  ASSERT_EQ(blorin.state->jumps.size(), 1u);
  EXPECT_NEAR(blorin.state->jumps[0].velocity.y, std::sqrt(2.0f * gravity * 0.6f), 1e-3f);
  EXPECT_FALSE(GetBool(blorin, Tolvan::Blorins::HashBlorins::_hashJumpHigh));
  EXPECT_TRUE(GetBool(blorin, Tolvan::Blorins::HashBlorins::_hashJumpMedium));
}

TEST_F(ElasticBedTest, ShakesCloserThanTheSleepTimeAreDroppedAndAnEmptyBedStillBounces) {
  ShakeNow();
  ExpectNear(surface->velocity(), {0, -40.0f, 0});
  EXPECT_EQ(EffectsShown(), 1);
  const float first = bed->lastLaunch;
  EXPECT_FLOAT_EQ(first, engine::Time::time());
  // Stops the surface, so that the bounce just made does not disturb the drop.
  surface->SetVelocity({0, 0, 0});
  Creature blorin = Drop("Blorin", 3.0f);
  Sink(blorin, 0.0f);
  // The drop itself takes frames. This makes sure the next shake still falls within the sleep
  // time, as otherwise the case would prove nothing.
  ASSERT_LE(engine::Time::time(), first + bed->sleepTime);
  ShakeNow();
  EXPECT_TRUE(blorin.state->jumps.empty());
  // An ignored shake does not start the sleep time again, and it leaves the creature recorded for
  // a later one.
  EXPECT_FLOAT_EQ(bed->lastLaunch, first);
  EXPECT_TRUE(Recorded(blorin));
  engine.RunFrames(30);
  ShakeNow();
  EXPECT_EQ(blorin.state->jumps.size(), 1u);
}

TEST_F(ElasticBedTest, TheReboundPastTheMarkThrowsTheDefaultHeightOnceButBouncesEveryTime) {
  Creature blorin = Drop("Blorin", 3.0f);
  Sink(blorin, 0.2f);
  // Below the mark a rising surface throws nobody.
  surface->SetVelocity({0, 1, 0});
  engine.RunFrames(1);
  EXPECT_TRUE(blorin.state->jumps.empty());
  // Now above the mark at y = -0.2 and still rising, which is what sets off the launch without a
  // shake.
  surface->SetPosition({0, -0.1f, 0});
  surface->SetVelocity({0, 1, 0});
  engine.RunFrames(1);
  ASSERT_EQ(blorin.state->jumps.size(), 1u);
  // A rebound throws to the bed's default height; the creature's own fall and depth do not count.
  EXPECT_NEAR(blorin.state->jumps[0].velocity.y, std::sqrt(2.0f * gravity * bed->defaultHeight), 1e-3f);
  EXPECT_LT(surface->velocity().y, 0.0f);
  EXPECT_EQ(EffectsShown(), 1);
  // Still inside the volume: the next rebound kicks the surface and shows an effect, no throw.
  blorin.character->transform()->SetPosition({0, 0.5f, 0});
  blorin.body->SetVelocity({0, 0, 0});
  surface->SetPosition({0, -0.1f, 0});
  surface->SetVelocity({0, 1, 0});
  engine.RunFrames(1);
  EXPECT_EQ(blorin.state->jumps.size(), 1u);
  EXPECT_LT(surface->velocity().y, 0.0f);
  EXPECT_EQ(EffectsShown(), 2);
}

TEST_F(ElasticBedTest, ACreatureThatLeavesOrDiesIsForgottenAndCollidesWithTheSurfaceAgain) {
  // The death event carries a BlorinInGame, so this creature has to be of that type.
  Creature blorin = Drop<Tolvan::Blorins::BlorinsWorld::BlorinInGame>("Blorin", 3.0f);
  Sink(blorin, 0.1f);
  // Set by hand, so that there is something for the death to undo.
  engine::Physics::IgnoreCollision(blorin.character->GetComponent<engine::Collider>(), surfaceCollider, true);
  PlayingSubstate::onBlorinDeadEvent.Raise(static_cast<BlorinInGame*>(blorin.character));
  EXPECT_FALSE(Recorded(blorin));
  EXPECT_FALSE(IgnoresSurface(blorin));
  ShakeNow();
  EXPECT_TRUE(blorin.state->jumps.empty());

  Creature other = Drop("Other", 3.0f, 1.0f);
  Sink(other, 0.0f);
  // The shake on the empty bed above started the sleep time, which has to pass before the next one
  // counts.
  engine.RunFrames(30);
  ShakeNow();
  ASSERT_EQ(other.state->jumps.size(), 1u);
  EXPECT_TRUE(IgnoresSurface(other));
  // Far outside the volume. The frames after it let the bed notice the exit.
  other.character->transform()->SetPosition({10, 5, 0});
  engine.RunFrames(2);
  EXPECT_FALSE(IgnoresSurface(other));
}

// A throw whose speed or flight time would not be a real number.
struct UnrealThrow {
  // Becomes the end of the test's name, so it may hold just letters, digits and underscores.
  const char* name;
  // Prepares the bed before the shake.
  void (*prepare)(ElasticBedTest&);
  // Part of the log line that must appear exactly once.
  const char* log;
};

class ElasticBedUnrealThrowTest : public ElasticBedTest, public ::testing::WithParamInterface<UnrealThrow> {
 protected:
  void TearDown() override {
    // Gravity is changed through a static call, so it is put back before the rest is torn down.
    engine::Physics::SetGravity(savedGravity);
    ElasticBedTest::TearDown();
  }
  // Read while the fixture is constructed, before a case can change it.
  Vector3 savedGravity = engine::Physics::gravity();
};

TEST_P(ElasticBedUnrealThrowTest, ThrowsNobodyStillBouncesAndIsReportedOnce) {
  const UnrealThrow& c = GetParam();
  Creature blorin = Drop("Blorin", 1.0f);
  // A second creature shows that the report comes once a shake and not once a creature.
  Creature second = Drop("Second", 1.0f, 1.0f);
  Sink(blorin, 0.0f);
  Sink(second, 0.0f);
  // Runs after both creatures are recorded, since one of the set-up steps edits their records.
  c.prepare(*this);
  engine::LogCapture log;
  ShakeNow();
  EXPECT_TRUE(blorin.state->jumps.empty());
  EXPECT_TRUE(second.state->jumps.empty());
  // The failed throw must not take the bounce with it.
  ExpectNear(surface->velocity(), {0, -40.0f, 0});
  EXPECT_EQ(EffectsShown(), 1);
  EXPECT_EQ(log.Count(c.log), 1) << log.Text();
}

INSTANTIATE_TEST_SUITE_P(
    Causes, ElasticBedUnrealThrowTest,
    ::testing::Values(
        UnrealThrow{"NoGravity", [](ElasticBedTest&) { engine::Physics::SetGravity({0, 0, 0}); },
                    "cannot throw without gravity"},
        // Carried up after it entered, higher than its fall.
        UnrealThrow{"RisenAboveItsEntry",
                    [](ElasticBedTest& t) {
                      // Lowering the entry by 1 makes the sunk depth -1. The fall at speed 1 is
                      // worth just 1/(2g), so under normal gravity the height is negative and has
                      // no square root.
                      for (auto& [id, entry] : t.platform->initialData) entry.data.position.y -= 1.0f;
                    },
                    "has no launch speed"},
        UnrealThrow{"FallbackAboveTheTop",
                    [](ElasticBedTest& t) {
                      // The one target left lies at y = 3, while a throw worth 1/(2g) barely rises
                      // above the volume's top at y = 1, so no flight time can reach it.
                      t.bed->defaultVertices = {t.far};
                      t.near->sceneObject()->SetActive(false);
                      t.far->transform()->SetPosition({0, 3.0f, 4});
                    },
                    "lies above a throw"}),
    [](const ::testing::TestParamInfo<UnrealThrow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trapkinds
