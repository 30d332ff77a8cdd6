/*
 * Checks the visual and audible side of a creature: launched effects, grid-shading runs, trails
 * that fade, and voices. EffectsRoot builds the service objects that effect launches go through,
 * and the ShadingRun and Trail fixtures set up small scenes around one component. Tests start an
 * action, advance the engine by a counted number of frames and look at the switches and times that
 * result. With 30 frames to a second, the frame counts stand for fixed lengths of time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Application.h"
#include "engine/core/Core.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "framework/services/EffectsManager.h"
#include "framework/services/MainSystem.h"
#include "genome/BlorinFX.h"
#include "genome/BlorinTrail.h"
#include "genome/GridShadingController.h"
#include "tests/support/EffectDefs.h"

namespace {

using namespace engine;
using Tolvan::GridShadingConfig;
using Tolvan::GridShadingController;
using Tolvan::Blorins::BlorinFX;
using Tolvan::Blorins::BlorinSfxType;
using Tolvan::Blorins::BlorinTrail;

// A root service object with an effects manager, as the boot scene makes it.
EffectsManager* EffectsRoot() {
  auto* rootObject = SceneObject::Create("MainSystem");
  auto* root = rootObject->AddComponent<Tolvan::MainSystem>();
  auto* effects = SceneObject::Create("Effects", rootObject->transform());
  // Switched off before the manager is added, so its effects are loaded while the object is
  // inactive.
  effects->SetActive(false);
  root->_effectsManager = effects->AddComponent<EffectsManager>();
  LoadTestEffects(root->_effectsManager.get(), {"Ploof", "Sparkles"});
  // Callers get the manager from the service accessor, the same way game code would reach it.
  return Tolvan::MainSystem::effectsManager();
}

TEST(Effects, ALaunchPlacesAnInstanceAtTheAnchorPlusTheOffset) {
  Engine engine;
  EffectsManager* effects = EffectsRoot();
  ASSERT_NE(effects, nullptr);
  auto* anchor = SceneObject::Create("Anchor");
  anchor->transform()->SetPosition(Vector3(1, 2, 3));
  EffectsManager::TEffectContext context;
  context.transform = anchor->transform();
  context.offset = Vector2(0.5f, -1.0f);
  SceneObject* instance = effects->LaunchEffect("Ploof", context);
  ASSERT_NE(instance, nullptr);
  ASSERT_EQ(effects->launchedEffects().size(), 1u);
  EXPECT_EQ(effects->launchedEffects()[0], instance);
  EXPECT_EQ(instance->name(), "Ploof");
  EXPECT_TRUE(instance->activeSelf());
  // The offset is two-dimensional: x is 1 + 0.5, y is 2 - 1, and z stays 3.
  EXPECT_EQ(instance->transform()->position(), Vector3(1.5f, 1, 3));
}

TEST(Effects, ALaunchWithoutAnAnchorIsRefused) {
  Engine engine;
  EffectsManager* effects = EffectsRoot();
  LogCapture capture;
  // A default context has no transform, and a launch needs one to know where to place the
  // instance.
  effects->LaunchEffect("Ploof", EffectsManager::TEffectContext());
  EXPECT_TRUE(effects->launchedEffects().empty());
  EXPECT_TRUE(capture.Contains("Launching an effect in a null transform!"));
}

TEST(Effects, WithoutAnEffectsManagerALaunchIsOnlyNamed) {
  Engine engine;
  auto* anchor = SceneObject::Create("Anchor");
  LogCapture capture;
  // EffectsRoot is not called here, so there is no manager. The static launch returns false and
  // names the effect in the log.
  EXPECT_FALSE(EffectsManager::Launch("Blorin_explode", anchor->transform()));
  EXPECT_TRUE(capture.Contains("No effects manager to launch 'Blorin_explode'"));
}

// A model with two renderers and the controller on a sibling of theirs, plus one renderer outside
// the model that a run must leave alone.
class ShadingRun : public ::testing::Test {
 protected:
  void SetUp() override {
    effects = EffectsRoot();
    model = SceneObject::Create("Model");
    body = SceneObject::Create("Body", model->transform())->AddComponent<Renderer>();
    face = SceneObject::Create("Face", model->transform())->AddComponent<Renderer>();
    controller = SceneObject::Create("GridShading", model->transform())->AddComponent<GridShadingController>();
    outside = SceneObject::Create("Outside")->AddComponent<Renderer>();
  }
  Engine engine;
  EffectsManager* effects = nullptr;
  SceneObject* model = nullptr;
  Renderer* body = nullptr;
  Renderer* face = nullptr;
  Renderer* outside = nullptr;
  GridShadingController* controller = nullptr;
};

TEST_F(ShadingRun, AConfigStartsWithHalfASecondRun) { EXPECT_FLOAT_EQ(GridShadingConfig().loopTime, 0.5f); }

TEST_F(ShadingRun, ADisappearingRunLeavesTheModelOffAtItsEnd) {
  GridShadingConfig death;
  death.loopTime = 1.0f;
  body->SetEnabled(false);
  controller->Shade(death, 0.0f);
  EXPECT_TRUE(body->enabled()) << "a run switches the model on first";
  EXPECT_TRUE(controller->shading);
  // No frame has run before Shade, so its own step adds no time. 29 frames reach 29/30 of a
  // second, just short of the end, and the next two go past it.
  engine.RunFrames(29);
  EXPECT_TRUE(controller->shading);
  EXPECT_TRUE(face->enabled());
  engine.RunFrames(2);
  EXPECT_FALSE(controller->shading);
  EXPECT_FALSE(body->enabled());
  EXPECT_FALSE(face->enabled());
  EXPECT_TRUE(outside->enabled()) << "only the model under the controller's parent";
}

TEST_F(ShadingRun, AnAppearingRunKeepsTheModelOn) {
  GridShadingConfig appear;
  appear.resetMaterials = true;
  controller->Shade(appear, 0.0f);
  // The default run of 0.5 seconds takes 15 frames, so 20 are enough to finish it.
  engine.RunFrames(20);
  EXPECT_FALSE(controller->shading);
  EXPECT_TRUE(body->enabled());
}

TEST_F(ShadingRun, ARunStartedLateIsShorterAndANewRunReplacesTheCurrent) {
  GridShadingConfig run;
  run.loopTime = 1.0f;
  controller->Shade(run, 0.5f);
  // The start offset counts as time already spent. Shade's own step adds a frame time that is
  // still zero before the first frame, so T is exactly the offset.
  EXPECT_FLOAT_EQ(controller->T, 0.5f);
  // 0.5 plus 16/30 is about 1.03, just past the loop time of 1.
  engine.RunFrames(16);
  EXPECT_FALSE(controller->shading);
  GridShadingConfig longer;
  longer.loopTime = 2.0f;
  controller->Shade(longer, 0.0f);
  EXPECT_FLOAT_EQ(controller->currConfig.loopTime, 2.0f);
  EXPECT_FLOAT_EQ(controller->T, Time::deltaTime()) << "the first step runs at once";
  // The first run ended with the model off, so the new one had to switch it on again.
  EXPECT_TRUE(body->enabled());
}

TEST_F(ShadingRun, ARunNamingAnEffectLaunchesItAtTheController) {
  controller->transform()->SetPosition(Vector3(0, 1, 0));
  GridShadingConfig run;
  // The launcher object stands for the effect by its name, which matches one of the effects loaded
  // by EffectsRoot.
  run.particlesEffectLauncher = SceneObject::Create("Sparkles");
  controller->Shade(run, 0.0f);
  ASSERT_EQ(effects->launchedEffects().size(), 1u);
  EXPECT_EQ(effects->launchedEffects()[0]->name(), "Sparkles");
  EXPECT_EQ(effects->launchedEffects()[0]->transform()->position(), Vector3(0, 1, 0));
}

class Trail : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* o = SceneObject::Create("Trail");
    renderer = o->AddComponent<TrailRenderer>();
    // Set before BlorinTrail is added, so that the component can find 0.4 as the trail's own
    // length.
    renderer->time = 0.4f;
    trail = o->AddComponent<BlorinTrail>();
  }
  Engine engine;
  TrailRenderer* renderer = nullptr;
  BlorinTrail* trail = nullptr;
};

TEST_F(Trail, FadeOutShrinksTheTrailThenSwitchesItOff) {
  // The length shrinks by one second per second, so 0.4 seconds at 60 frames a second take 24
  // frames. The limit of 100 in the loop ends the test if the fade never does.
  Application::SetTargetFrameRate(60);
  trail->FadeOut();
  int frames = 0;
  while (trail->enabled() && frames < 100) {
    engine.Step();
    ++frames;
  }
  EXPECT_NEAR(frames, 24, 1);
  EXPECT_FLOAT_EQ(renderer->time, 0.0f);
  EXPECT_FALSE(renderer->enabled());
  EXPECT_FALSE(trail->enabled());
}

TEST_F(Trail, FadeInGrowsItBackToItsOwnLength) {
  trail->FadeOut();
  // One second of frames, well over the 0.4 seconds that the fade needs.
  engine.RunFrames(30);
  ASSERT_FALSE(renderer->enabled());
  trail->FadeIn();
  EXPECT_TRUE(renderer->enabled());
  EXPECT_TRUE(trail->enabled());
  engine.RunFrames(6);
  // Six frames of 1/30 give a length of 0.2, halfway back. This counts on 30 frames a second, so
  // the rate of 60 set in the test above must not carry over to a new engine.
  EXPECT_NEAR(renderer->time, 6.0f / 30.0f, 1e-4f);
  // 26 frames would grow the trail to about 0.87 if nothing stopped it at its own length.
  engine.RunFrames(20);
  EXPECT_FLOAT_EQ(renderer->time, 0.4f) << "ends on the length exactly";
  EXPECT_TRUE(renderer->enabled());
}

TEST(BlorinVoice, WithoutASoundPackNothingSounds) {
  Engine engine;
  LogCapture capture;
  auto* fx = SceneObject::Create("Model")->AddComponent<BlorinFX>();
  fx->PlayBlorinSfx(BlorinSfxType::Dead, false);
  // The line begins with the name of the object, so a model without a pack can be found in the
  // log.
  EXPECT_TRUE(capture.Contains("Model has no sfx pack assigned."));
  EXPECT_TRUE(fx->voicesPlayed().empty());
}

}  // namespace
