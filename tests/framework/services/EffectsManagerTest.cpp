/*
 * Tests pooled effects from loading to killing. A test defines an inactive effect object, loads it
 * with a number of copies and launches it by name at an anchor; a launch activates a copy and
 * lists it, and a kill deactivates the copy and puts it back under its holder. Engine steps let
 * delayed kills, tracking and scene loads take effect, and a log capture exposes the errors
 * reported along the way. The last test covers the lifecycle logging component by itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/support/Frames.h"
#include "tests/support/Hooks.h"
#include "engine/core/Core.h"
#include "engine/math/Rotation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "framework/services/AsyncUtils.h"
#include "framework/services/Effect.h"
#include "framework/services/EffectLauncher.h"
#include "framework/services/EffectPack.h"
#include "framework/services/EffectTracker.h"
#include "framework/services/EffectsManager.h"
#include "framework/services/MainSystem.h"
#include "framework/services/Snitch.h"

using namespace engine;

namespace {

// The effects manager and the routine utilities under a root service object of the active scene,
// with definitions made by the test.
class EffectsManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fwtest::RegisterEmptyScene("Level");
    fwtest::RegisterEmptyScene("Menu");
    // A scene has to be active before the service objects are created in it.
    ASSERT_TRUE(SceneManager::LoadScene("Level"));
    auto* services = SceneObject::Create("MainSystem");
    auto* root = services->AddComponent<Tolvan::MainSystem>();
    // The root's fields are filled by hand, since the static accessors of MainSystem hand out what
    // these fields hold.
    root->_asyncUtils = SceneObject::Create("AsyncUtils", services->transform())->AddComponent<AsyncUtils>();
    effects = SceneObject::Create("EffectsManager", services->transform())->AddComponent<EffectsManager>();
    root->_effectsManager = effects;
    anchor = SceneObject::Create("Anchor");
  }

  // A definition that is its own template, kept inactive as a pack resource.
  Effect* Define(const std::string& name) {
    auto* def = SceneObject::Create(name);
    // Deactivated before any component is added, so neither Effect nor what a test adds later
    // wakes on the definition itself.
    def->SetActive(false);
    auto* effect = def->AddComponent<Effect>();
    // Copies are made from this same object, so components that a test adds before Load turn up on
    // the launched instances.
    effect->effectTemplate = def;
    return effect;
  }
  // The pack is a local that ends with this call, while the definition object stays in the scene.
  void Load(Effect* def, int copies) {
    Tolvan::EffectPack pack;
    pack.effectResources.push_back({def->sceneObject(), copies});
    effects->LoadPack(&pack);
  }
  // Returns null when the manager refuses the launch, so callers that go on to use the instance
  // check it first.
  SceneObject* Launch(const std::string& name) {
    EffectsManager::TEffectContext context;
    context.transform = anchor->transform();
    return effects->LaunchEffect(name, context);
  }
  void RunSeconds(float seconds) { testsupport::RunSeconds(engine, seconds); }

  Engine engine;
  LogCapture log;
  EffectsManager* effects = nullptr;
  SceneObject* anchor = nullptr;
};

TEST_F(EffectsManagerTest, LoadingAndLaunchingFailures) {
  Effect* bare = Define("Bare");
  Load(bare, 2);
  bare->effectTemplate = nullptr;
  Effect* noTemplate = Define("NoTemplate");
  noTemplate->effectTemplate = nullptr;
  Load(noTemplate, 2);
  EXPECT_TRUE(log.Contains("Missing effect template in EffectLauncher 'NoTemplate'"));
  // This is a new object with an old name, so duplicates are recognised by name and not by
  // identity.
  Load(Define("Bare"), 1);
  EXPECT_TRUE(log.Contains("[Effect Manager::LoadPack] Effect 'Bare' is already loaded."));
  // Both bad entries share one pack, and both messages are expected, so the first one must not end
  // the loop over the resources.
  Tolvan::EffectPack broken;
  broken.effectResources.push_back({nullptr, 1});
  broken.effectResources.push_back({SceneObject::Create("Plain"), 1});
  effects->LoadPack(&broken);
  // The backslashes keep the question marks and the quote from being read as a trigraph; the text
  // itself is three question marks.
  EXPECT_TRUE(log.Contains("Missing effect res in pack effect '?\?\?'"));
  EXPECT_TRUE(log.Contains("Missing effect def in resource 'Plain'"));

  // The failed load left the definition registered without a pool, so the launch gets past the
  // definition lookup and stops at the pool.
  EXPECT_EQ(Launch("NoTemplate"), nullptr);
  EXPECT_TRUE(log.Contains("Effect Pool 'NoTemplate' not found!")) << "the pool error, not the definition error";
  EXPECT_FALSE(log.Contains("Effect Def 'NoTemplate' not found!"));
  // A default context has no transform, and the refused launch must not appear in the launched
  // list.
  EXPECT_EQ(effects->LaunchEffect("Bare", EffectsManager::TEffectContext()), nullptr);
  EXPECT_TRUE(log.Contains("Launching an effect in a null transform!"));
  EXPECT_TRUE(effects->launchedEffects().empty());
  EXPECT_EQ(effects->GetEffectTemplate("Nope"), nullptr);
  EXPECT_TRUE(log.Contains("GetEffect: Template 'Nope' not found."));
}

TEST_F(EffectsManagerTest, APoolGrowsByOneCopyAndKillsGoOldestFirst) {
  // Three copies for four launches, so the last launch finds the pool empty.
  Load(Define("Puff"), 3);
  std::vector<SceneObject*> launched;
  for (int i = 0; i < 4; ++i) launched.push_back(Launch("Puff"));
  for (SceneObject* o : launched) ASSERT_NE(o, nullptr);
  EXPECT_EQ(effects->launchedEffects(), launched);
  EXPECT_NE(launched[3], launched[0]) << "the fourth launch made a new copy";
  EXPECT_EQ(launched[3]->transform()->parent()->sceneObject()->name(), "Puff Instances");
  EXPECT_EQ(effects->launchCount(), 4);

  effects->KillEffect("Puff");
  EXPECT_FALSE(launched[0]->activeSelf()) << "the older one";
  EXPECT_TRUE(launched[1]->activeSelf());
  // Killing by instance removes exactly that one from the middle of the list, and the others keep
  // their launch order.
  effects->KillEffect(launched[2]);
  EXPECT_EQ(effects->launchedEffects(), (std::vector<SceneObject*>{launched[1], launched[3]}));
  // Copies 0 and 2 are free at this point, and the one killed first is handed out first.
  EXPECT_EQ(Launch("Puff"), launched[0]) << "a killed copy is reused first";
  effects->KillAllEffects();
  EXPECT_TRUE(effects->launchedEffects().empty());
  for (SceneObject* o : launched) EXPECT_FALSE(o->activeSelf());
  // A name with nothing launched only logs an error.
  effects->KillEffect("Puff");
  EXPECT_TRUE(log.Contains("[EffectManager::GetLaunchedEffect] Object 'Puff' was not launched."));
}

TEST_F(EffectsManagerTest, ATimedKillRunsAsADelayedAction) {
  Effect* def = Define("Flash");
  def->_timeToKill = 0.0f;
  Load(def, 1);
  SceneObject* instance = Launch("Flash");
  EXPECT_TRUE(instance->activeSelf()) << "not killed at once";
  // With a time of zero the kill still goes through the delayed action, so it needs frames to run,
  // and the caller gets an active instance back.
  engine.Step();
  engine.Step();
  EXPECT_FALSE(instance->activeSelf());
  EXPECT_TRUE(effects->launchedEffects().empty());

  // Changed on the definition after the copy was made, yet the next launch obeys it, so the time
  // is read from the definition at launch.
  def->_timeToKill = 1.0f;
  Launch("Flash");
  RunSeconds(0.5f);
  EXPECT_TRUE(instance->activeSelf());
  // 0.5 s and 0.6 s add up to 1.1 s, just past the one-second limit.
  RunSeconds(0.6f);
  EXPECT_FALSE(instance->activeSelf());
}

TEST_F(EffectsManagerTest, TrackedAndUntrackedLaunchesWithAMovingAnchor) {
  struct Case {
    bool tracks;
    Vector3 expected;
  };
  anchor->transform()->SetPosition(Vector3(1, 0, 0));
  anchor->transform()->SetRotation(Euler(0, 90, 0));  // right is -z, forward is +x
  for (const Case& c : {Case{false, Vector3(3, 1, 0)}, Case{true, Vector3(8, 1, 0)}}) {
    const std::string name = c.tracks ? "Tracked" : "Loose";
    Effect* def = Define(name);
    // The offset turns with the anchor: its 2 forward becomes +2 on x and its 1 up stays, so an
    // anchor at (1, 0, 0) places the effect at (3, 1, 0). With the anchor at (6, 0, 0) a tracked
    // effect sits at (8, 1, 0), and a loose one has not moved.
    def->launchOffset = Vector3(0, 1, 2);
    def->tracksPosition = c.tracks;
    Load(def, 1);
    // The previous case left the anchor at x = 6, so it is put back before each launch.
    anchor->transform()->SetPosition(Vector3(1, 0, 0));
    SceneObject* instance = Launch(name);
    ASSERT_NE(instance, nullptr);
    engine.Step();
    EXPECT_NEAR(glm::distance(instance->transform()->position(), Vector3(3, 1, 0)), 0.0f, 1e-4f) << name;
    EXPECT_EQ(instance->GetComponent<EffectTracker>() != nullptr, c.tracks) << name;
    anchor->transform()->SetPosition(Vector3(6, 0, 0));
    engine.Step();
    EXPECT_NEAR(glm::distance(instance->transform()->position(), c.expected), 0.0f, 1e-4f) << name;
    effects->KillEffect(instance);
    EXPECT_NE(instance->transform()->parent(), anchor->transform()) << name << ": back under its holder";
  }
}

TEST_F(EffectsManagerTest, AGracefulStopKillsOnceTheLongestParticleLifetimeHasPassed) {
  Effect* def = Define("Sparks");
  auto* ps = def->sceneObject()->AddComponent<ParticleSystem>();
  // Two seconds of lifetime at half speed last 2 / 0.5 = 4 s of real time, hence the checks at 3.9
  // s and 4.1 s.
  ps->main.startLifetime = 2.0f;
  ps->main.simulationSpeed = 0.5f;
  Load(def, 1);
  SceneObject* instance = Launch("Sparks");
  engine.Step();
  ASSERT_TRUE(instance->GetComponent<ParticleSystem>()->isEmitting());
  effects->KillParticleSystem("Sparks");
  // Emission stops at once, but the object stays active so that particles already in the air can
  // finish.
  EXPECT_FALSE(instance->GetComponent<ParticleSystem>()->isEmitting());
  RunSeconds(3.9f);
  EXPECT_TRUE(instance->activeSelf());
  RunSeconds(0.2f);
  EXPECT_FALSE(instance->activeSelf());
  // The pool holds one copy, so the same instance must come back, this time with its particle
  // system restarted.
  EXPECT_EQ(Launch("Sparks"), instance);
  EXPECT_TRUE(instance->GetComponent<ParticleSystem>()->isEmitting()) << "a reused copy emits again";
}

TEST_F(EffectsManagerTest, ASceneLoadKillsEveryLaunchedEffect) {
  Load(Define("Puff"), 2);
  SceneObject* a = Launch("Puff");
  SceneObject* b = Launch("Puff");
  // Additive, so that the service object stays the active scene's.
  ASSERT_TRUE(SceneManager::LoadScene("Menu", LoadSceneMode::Additive));
  engine.Step();
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  EXPECT_TRUE(effects->launchedEffects().empty());
}

TEST_F(EffectsManagerTest, ADestroyedInstanceLeavesTheLaunchedList) {
  Effect* def = Define("Stuck");
  def->tracksPosition = true;
  Load(def, 1);
  SceneObject* instance = Launch("Stuck");
  // A tracked instance hangs below its anchor, which is why destroying the anchor destroys it too.
  ASSERT_EQ(instance->transform()->parent(), anchor->transform());
  Object::Destroy(anchor);
  // Destroy takes effect during the step, not at the call.
  engine.Step();
  EXPECT_TRUE(effects->launchedEffects().empty()) << "the anchor took the instance with it";
  // Has no assertion: it only has to finish without touching the destroyed instance.
  effects->KillAllEffects();
}

TEST_F(EffectsManagerTest, HidingFollowsTheAnchorsRendererAndTheLauncherFindsChildren) {
  Effect* def = Define("Marker");
  def->tracksPosition = true;
  // Put on the definition before Load, so the pooled copy gets a renderer as well.
  auto* mine = def->sceneObject()->AddComponent<Renderer>();
  (void)mine;
  Load(def, 1);
  auto* anchorRenderer = anchor->AddComponent<Renderer>();
  SceneObject* instance = Launch("Marker");
  Renderer* copy = instance->GetComponent<Renderer>();
  anchorRenderer->SetEnabled(false);
  engine.Step();
  EXPECT_FALSE(copy->enabled()) << "mirrors the anchor";
  // Takes effect without a step, although the anchor's renderer is still disabled.
  effects->SetEffectHidden("Marker", false);
  EXPECT_TRUE(copy->enabled());
  effects->KillEffect(instance);
  EXPECT_TRUE(copy->enabled()) << "a kill leaves its renderers on";

  auto* model = SceneObject::Create("Model");
  // Hand lies two levels below the model, so the launcher has to search deeper than direct
  // children.
  SceneObject::Create("Hand", SceneObject::Create("Arm", model->transform())->transform());
  auto* launcher = model->AddComponent<Tolvan::EffectLauncher>();
  SceneObject* launched = launcher->launchEffect(def->sceneObject(), "Hand");
  ASSERT_EQ(launched, instance);
  EXPECT_EQ(launched->transform()->parent()->sceneObject()->name(), "Hand");
  EXPECT_EQ(launcher->launchEffect(def->sceneObject(), "Foot"), nullptr);
  EXPECT_TRUE(log.Contains("[EffectLauncher] Eror launching 'Marker' effect: Child 'Foot' not found in parent 'Model'."));
  EXPECT_EQ(launcher->launchEffect(nullptr, "Hand"), nullptr);
  EXPECT_TRUE(log.Contains("EffectLauncher::launchEffect: effect SceneObject is null"));
  // The launcher is given the definition object, not the instance, and still has to find the
  // launched copy.
  launcher->KillEffect(def->sceneObject());
  EXPECT_FALSE(launched->activeSelf());
}

TEST_F(EffectsManagerTest, KillingTheEffectsOnAnObjectKillsEveryLaunchedInstanceBelowIt) {
  Effect* def = Define("Spark");
  def->tracksPosition = true;
  Load(def, 4);
  auto* arm = SceneObject::Create("Arm", anchor->transform());
  auto* hand = SceneObject::Create("Hand", arm->transform());
  auto* elsewhere = SceneObject::Create("Elsewhere");
  auto launchAt = [this](SceneObject* at) {
    EffectsManager::TEffectContext context;
    context.transform = at->transform();
    return effects->LaunchEffect("Spark", context);
  };
  // Two side by side under the anchor, one two levels down, one under another object.
  std::vector<SceneObject*> below{launchAt(anchor), launchAt(anchor), launchAt(hand)};
  SceneObject* spared = launchAt(elsewhere);
  // Compares two booleans: for the third instance both must be true, for the first two both must
  // be false.
  for (SceneObject* o : below) ASSERT_EQ(o->transform()->parent()->sceneObject() == hand, o == below[2]);

  // Killing an instance moves it out of the anchor's child list. The two neighbours would reveal a
  // walk that skips a child when the list shrinks under it.
  effects->KillEffectsOnObject(anchor);
  for (SceneObject* o : below) {
    EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(o->transform()->parent()->sceneObject()->name(), "Spark Instances");
  }
  EXPECT_EQ(effects->launchedEffects(), std::vector<SceneObject*>{spared});
  EXPECT_EQ(arm->transform()->parent(), anchor->transform()) << "a child that is no effect stays";
  EXPECT_EQ(hand->transform()->parent(), arm->transform());
  EXPECT_TRUE(arm->activeSelf());
  // A null object has to be accepted without effect.
  effects->KillEffectsOnObject(nullptr);
}

TEST_F(EffectsManagerTest, TracedCopiesTellTheirDestructionUnlessASceneLoadKilledThem) {
  effects->traceWithSnitch = true;
  Load(Define("Ping"), 2);
  Load(Define("Pong"), 1);
  ASSERT_NE(Launch("Ping"), nullptr);
  SceneObject* pong = Launch("Pong");
  ASSERT_NE(pong, nullptr);
  // Pong is back in its pool when the scene loads, so it keeps its voice; Ping is still launched
  // then and is silenced.
  effects->KillEffect(pong);
  ASSERT_TRUE(SceneManager::LoadScene("Menu", LoadSceneMode::Additive));
  engine.Step();
  // Drops what was logged so far, so the counts below cover the unloading only.
  log.Clear();
  effects->UnloadAll();
  engine.Step();
  EXPECT_EQ(log.Count("I'm an effect and I'm being destroyed! name: Pong"), 1) << "killed before the load";
  EXPECT_EQ(log.Count("name: Ping"), 0) << "the launched copy was silenced; the other never woke";
  EXPECT_EQ(log.Count("I'm an effect"), 1) << "only the destruction is told";
}

// Each lifecycle step of the object logs "<step>: <object>" behind its own switch.
TEST(SnitchTest, EachLifecycleStepLogsBehindItsSwitch) {
  // The lines are the complete expected log in order, so an extra line fails as surely as a
  // missing one.
  struct Case {
    bool awake, start, enable, disable, destroy;
    std::vector<std::string> lines;
  };
  // In the second case only start and disable are on: Start is told once, then OnDisable twice,
  // first for the explicit deactivation and again for the destruction.
  const Case cases[] = {
      {true, true, true, true, true,
       {"Awake: Spy", "OnEnable: Spy", "Start: Spy", "OnDisable: Spy", "OnEnable: Spy", "OnDisable: Spy",
        "OnDestroy: Spy"}},
      {false, true, false, true, false, {"Start: Spy", "OnDisable: Spy", "OnDisable: Spy"}},
      {false, false, false, false, false, {}},
  };
  for (const Case& c : cases) {
    Engine engine;
    fwtest::RegisterEmptyScene("Level");
    ASSERT_TRUE(SceneManager::LoadScene("Level"));
    auto* spy = SceneObject::Create("Spy");
    // Kept inactive while the switches are set; otherwise Awake and OnEnable would run before
    // their switches had values.
    spy->SetActive(false);
    auto* snitch = spy->AddComponent<Snitch>();
    snitch->onAwake = c.awake;
    snitch->onStart = c.start;
    snitch->onEnable = c.enable;
    snitch->onDisable = c.disable;
    snitch->onDestroy = c.destroy;
    LogCapture log;
    spy->SetActive(true);
    engine.Step();
    // Off and on again without a step between, which repeats the enable and disable lines but not
    // Start.
    spy->SetActive(false);
    spy->SetActive(true);
    Object::Destroy(spy);
    engine.Step();
    std::vector<std::string> lines;
    for (const auto& line : log.lines()) lines.push_back(line.text);
    EXPECT_EQ(lines, c.lines);
  }
}

}  // namespace
