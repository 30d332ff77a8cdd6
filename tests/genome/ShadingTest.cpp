/*
 * Checks grid-shading runs in detail: the values the curves write into the materials, which
 * renderers take part, what a run leaves behind and how odd lengths behave. The fixture adds a
 * model with three shaded parts and three renderers that must stay untouched to the shared
 * presentation world. A test fills a config, calls Shade, which makes the first step itself, and
 * then advances frame by frame. The last tests cover copying a config and a separate component
 * that blends material colours over time.
 */
#include <cmath>
#include <memory>

#include "tests/genome/PresentationWorld.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "genome/GridShadingController.h"
#include "genome/MaterialColorInterpolator.h"

namespace presentationtest {
namespace {

using engine::Material;
using engine::Renderer;
using engine::SceneObject;
using Tolvan::GridShadingConfig;
using Tolvan::GridShadingController;

// The time one engine step covers at 30 frames a second; the expected run times are multiples of
// it.
constexpr float kFrame = 1.0f / 30.0f;

// A model under a root: a body and a face, a trail, a particle renderer and a "shadow" object, with
// the grid-shading controller on its own child; the shading materials are named so.
class Shading : public PresentationWorld {
 protected:
  void SetUp() override {
    // Comes first because the objects below need the engine world that the base class prepares.
    PresentationWorld::SetUp();
    // The three looks differ in the properties that decide the shading copy: a body colour, a face
    // colour as well, and no colour at all.
    bodyLook.SetColor("_Color", {1, 0, 0, 1});
    bodyLook.SetFloat("_RimMin", 0.3f);
    faceLook.SetColor("_Color", {1, 1, 1, 1});
    faceLook.SetColor("_FaceColor", {0, 0, 1, 1});
    plainLook.SetFloat("_Glossiness", 0.5f);
    shadingBody.SetIdentity("", "ShadingBody");
    shadingFace.SetIdentity("", "ShadingFace");
    model = SceneObject::Create("Model");
    body = Part("Body", &bodyLook);
    face = Part("Face", &faceLook);
    plain = Part("Plain", &plainLook);
    trail = SceneObject::Create("Trail", model->transform())->AddComponent<engine::TrailRenderer>();
    // The trail, the particles and the shadow share one material, so a property written through
    // any of them would show up on it.
    trail->SetSharedMaterial(&untouched);
    particles = SceneObject::Create("Particles", model->transform())->AddComponent<engine::ParticleSystemRenderer>();
    particles->SetSharedMaterial(&untouched);
    shadow = SceneObject::Create("shadow", model->transform())->AddComponent<engine::MeshRenderer>();
    shadow->SetSharedMaterial(&untouched);
    controller = SceneObject::Create("GridShading", model->transform())->AddComponent<GridShadingController>();
    // Both entries hold the same pair, so the tests do not depend on which entry a run takes.
    controller->materialSet = {{&shadingBody, &shadingFace}, {&shadingBody, &shadingFace}};
    controller->toColor = {0, 1, 0, 1};
    // After one frame the frame time is 1/30, so the step that Shade makes itself counts as a full
    // frame in the tests below.
    engine.RunFrames(1);
  }

  Renderer* Part(const char* name, Material* look) {
    auto* r = SceneObject::Create(name, model->transform())->AddComponent<engine::MeshRenderer>();
    // The look is shared and not copied, which lets tests check that a run never writes to it.
    r->SetSharedMaterial(look);
    return r;
  }

  // An exit run of one second whose opacity falls from 1 to 0 and colour blend rises from 0 to 1.
  static GridShadingConfig Exit(float loopTime = 1.0f) {
    GridShadingConfig c;
    c.loopTime = loopTime;
    c.alphaCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
    c.colorCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // Rises to 2 instead of 1, so that its value cannot be mistaken for that of the colour curve.
    c.gridCurve = engine::AnimationCurve::Linear(0, 0, 1, 2);
    return c;
  }

  Material bodyLook{"Toon"}, faceLook{"Face"}, plainLook{"Plain"}, untouched{"Trail"};
  Material shadingBody{"GridBody"}, shadingFace{"GridFace"};
  SceneObject* model = nullptr;
  Renderer *body = nullptr, *face = nullptr, *plain = nullptr, *trail = nullptr, *particles = nullptr, *shadow = nullptr;
  GridShadingController* controller = nullptr;
};

TEST_F(Shading, TheFirstStepRunsAtOnceAndTheCurvesDriveTheMaterialUntilTheEndOnTime) {
  controller->Shade(Exit(), 0.0f);
  Material* m = body->material();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->shader(), "GridBody");
  struct Point {
    int frames;
    float t;
  };
  // Shade's own step, then one per frame.
  int ran = 0;
  // The frame numbers are totals, so only the difference to those already run is added. After 8
  // frames and Shade's own step the time is 9/30 = 0.3: opacity 0.7, colour blend 0.3 and exit
  // curve 0.6.
  for (const Point& p : {Point{0, kFrame}, Point{8, 9 * kFrame}, Point{14, 15 * kFrame}, Point{28, 29 * kFrame}}) {
    SCOPED_TRACE(p.frames);
    engine.RunFrames(p.frames - ran);
    ran = p.frames;
    EXPECT_NEAR(controller->T, p.t, 1e-5f);
    EXPECT_NEAR(body->material()->GetFloat("_Timee"), p.t, 1e-5f);
    EXPECT_NEAR(body->material()->GetFloat("_Alpha"), 1.0f - p.t, 1e-4f);
    EXPECT_NEAR(body->material()->GetFloat("_ColorBlend"), p.t, 1e-4f);
    EXPECT_NEAR(body->material()->GetFloat("_ExitCurve"), 2.0f * p.t, 1e-4f);
    EXPECT_TRUE(controller->shading);
    EXPECT_TRUE(controller->isDisappearing());
    EXPECT_TRUE(body->enabled());
  }
  // The thirtieth step, counting Shade's own, brings the time to the loop time of 1 second.
  engine.RunFrames(1);
  EXPECT_FALSE(controller->shading) << "ends on its loop time";
  EXPECT_TRUE(controller->hasDisappeared());
  EXPECT_FALSE(body->enabled());
  EXPECT_FALSE(face->enabled());
}

TEST_F(Shading, TrailsParticlesAndTheShadowKeepTheirMaterialsAndSwitches) {
  // Switched off beforehand: a run that switched every renderer on at its start would be caught by
  // this one, and one that switched all off at its end by the trail and the shadow.
  particles->SetEnabled(false);
  controller->Shade(Exit(), 0.0f);
  // 40 frames take the run past its end, so both its start and its finish are covered.
  engine.RunFrames(40);
  for (Renderer* r : {trail, particles, shadow}) {
    SCOPED_TRACE(r->sceneObject()->name());
    ASSERT_EQ(r->drawnMaterials().size(), 1u);
    EXPECT_EQ(r->drawnMaterials()[0], &untouched);
    EXPECT_FALSE(untouched.HasProperty("_Alpha"));
  }
  EXPECT_TRUE(trail->enabled());
  EXPECT_FALSE(particles->enabled());
  EXPECT_TRUE(shadow->enabled());
}

TEST_F(Shading, ShadingCopiesTakeTheLookOfEachMaterial) {
  GridShadingConfig run = Exit();
  controller->Shade(run, 0.0f);
  Material* b = body->material();
  Material* f = face->material();
  Material* p = plain->material();
  EXPECT_EQ(f->shader(), "GridFace") << "a material with a face colour gets the face copy";
  EXPECT_EQ(f->GetColor("_FaceColor"), glm::vec4(0, 0, 1, 1));
  EXPECT_EQ(b->GetColor("_Color"), glm::vec4(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(b->GetFloat("_RimMin"), 0.3f);
  EXPECT_FLOAT_EQ(b->GetFloat("_LoopTime"), 1.0f);
  EXPECT_EQ(b->GetColor("_ToColor"), glm::vec4(0, 1, 0, 1)) << "the controller's colour";
  EXPECT_EQ(p->shader(), "GridBody");
  // The part still gets the body copy's shader; only the writing of parameters is skipped.
  EXPECT_FALSE(p->HasProperty("_LoopTime")) << "no colour, no parameters";
  EXPECT_FALSE(bodyLook.HasProperty("_Alpha")) << "the unshaded material is never changed";
  run.useDynamicColor = true;
  run.doubleShading = true;
  run.initialPosition = {1, 2, 3, 4};
  run.alphaCurve_b = engine::AnimationCurve::Linear(0, 0, 1, 1);
  // Started while the first run is still going, so the new settings have to replace the old ones
  // at once.
  controller->Shade(run, 0.0f);
  EXPECT_EQ(body->material()->GetColor("_ToColor"), glm::vec4(1, 0, 0, 1)) << "its own colour";
  EXPECT_EQ(body->material()->GetVector("_InitialPosition"), glm::vec4(1, 2, 3, 4));
  // The second opacity curve rises from 0, so one step of 1/30 puts it at about 0.033.
  EXPECT_NEAR(body->material()->GetFloat("_Alpha_B"), kFrame, 1e-5f);
}

TEST_F(Shading, AnAppearingRunRestoresTheUnshadedLookAndStaysVisible) {
  GridShadingConfig appear = Exit(0.5f);
  appear.resetMaterials = true;
  controller->Shade(appear, 0.0f);
  EXPECT_TRUE(controller->isAppearing());
  // Shade's own step and 15 frames make 16 steps, one more than half a second needs.
  engine.RunFrames(15);
  EXPECT_FALSE(controller->shading);
  EXPECT_TRUE(controller->hasAppeared());
  EXPECT_TRUE(body->enabled());
  EXPECT_EQ(body->material()->shader(), "Toon");
  // The run wrote its opacity into the shading copy, so the property must be gone once the
  // unshaded look is back.
  EXPECT_FALSE(body->material()->HasProperty("_Alpha"));
  EXPECT_NE(body->material(), &bodyLook) << "a fresh copy";
}

TEST_F(Shading, RunsOfNoLengthOrStartedPastTheirEndFinishInTheirFirstStep) {
  // With no length there is nothing to divide the elapsed time by. The opacity must still be a
  // number, and the run must end inside Shade without waiting for a frame.
  for (float loopTime : {0.0f, -1.0f}) {
    controller->Shade(Exit(loopTime), 0.0f);
    EXPECT_FALSE(controller->shading);
    EXPECT_FALSE(std::isnan(body->material()->GetFloat("_Alpha")));
    EXPECT_FALSE(body->enabled());
  }
  // This run does have a length of 1 second but starts at 2, so it ends in its first step too and
  // adds no line to the count below.
  controller->Shade(Exit(), 2.0f);
  EXPECT_FALSE(controller->shading);
  EXPECT_EQ(log.Count("shades a run of no length"), 1) << "said once per controller";
}

TEST_F(Shading, RenderersGoneOrDroppedDuringARunAreSkipped) {
  controller->Shade(Exit(), 0.0f);
  // The controller still lists this renderer when it is destroyed, so the following steps have to
  // pass over it.
  engine::Object::DestroyImmediate(face->sceneObject());
  engine.RunFrames(5);
  // Empties the list of tracked renderers in the middle of the run, but the run itself keeps
  // counting time to its end.
  controller->SimpleAppear();
  EXPECT_TRUE(controller->rendererMaterials.empty());
  EXPECT_TRUE(controller->hasDisappeared()) << "nothing tracked counts as gone";
  engine.RunFrames(40);
  EXPECT_FALSE(controller->shading);
  EXPECT_TRUE(body->enabled()) << "the emptied list switches nothing off";
  controller->RefreshRenderers();
  // Three parts less the destroyed face leaves the body and the plain one. The trail, the
  // particles and the shadow are not tracked.
  EXPECT_EQ(controller->rendererMaterials.size(), 2u);
}

TEST_F(Shading, TheGridScaleFollowsTheCameraDistance) {
  auto* cameraObject = SceneObject::Create("Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<engine::Camera>();
  // Each pair is a distance and the scale at that distance. From 2 to 12 the scale rises from 10
  // to 20, one per unit, and the line continues past both ends: 22 gives 30 and 0 gives 8.
  controller->nearPair = {2, 10};
  controller->farPair = {12, 20};
  const float aspect = float(engine::Screen::width()) / float(engine::Screen::height());
  struct Case {
    float distance, scale;
  };
  for (const Case& c : {Case{2, 10}, Case{12, 20}, Case{22, 30}, Case{0, 8}}) {
    cameraObject->transform()->SetPosition(controller->transform()->position() + glm::vec3(0, 0, -c.distance));
    const glm::vec2 s = controller->GridScale();
    EXPECT_NEAR(s.x, c.scale, 1e-4f) << c.distance;
    // The vertical scale is divided by the screen's aspect ratio, so the grid cells keep their
    // proportions.
    EXPECT_NEAR(s.y, c.scale / aspect, 1e-4f);
  }
  // Both distances are now 2, so the slope would be a division by zero; the near scale is used
  // instead.
  controller->farPair = {2, 30};
  EXPECT_NEAR(controller->GridScale().x, 10.0f, 1e-4f) << "equal distances map everything to the near scale";
}

TEST_F(Shading, ARunNamingAnEffectLaunchesItAtTheController) {
  GridShadingConfig run = Exit();
  run.particlesEffectLauncher = SceneObject::Create("Sparkles");
  controller->transform()->SetPosition({0, 1, 0});
  controller->Shade(run, 0.0f);
  ASSERT_EQ(effects->launchedEffects().size(), 1u);
  EXPECT_EQ(effects->launchedEffects()[0]->name(), "Sparkles");
}

TEST_F(Shading, ParticleRenderersSwitchOnALaterFrame) {
  controller->SwitchParticleSystemsActivation(false, 0.0f);
  // Even with a delay of 0 the switch does not happen inside the call.
  EXPECT_TRUE(particles->enabled());
  engine.RunFrames(2);
  EXPECT_FALSE(particles->enabled());
  EXPECT_TRUE(trail->enabled());
}

TEST(ShadingConfig, ACloneCopiesTheCurvesOnlyWhenAsked) {
  GridShadingConfig c;
  c.loopTime = 2.0f;
  c.doubleShading = true;
  c.initialPosition = {1, 2, 3, 0};
  c.gridCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  c.alphaCurve_b = engine::AnimationCurve::Linear(0, 1, 1, 0);
  // The plain values are copied either way; without the curves the clone's curves have no keys.
  const GridShadingConfig bare = c.Clone(false);
  EXPECT_FLOAT_EQ(bare.loopTime, 2.0f);
  EXPECT_TRUE(bare.doubleShading);
  EXPECT_EQ(bare.initialPosition, c.initialPosition);
  EXPECT_EQ(bare.gridCurve.length(), 0);
  const GridShadingConfig full = c.Clone(true);
  ASSERT_EQ(full.gridCurve.length(), 2);
  // A point between the two keys is compared, so the shape of the curve has to match as well as
  // its key count.
  EXPECT_FLOAT_EQ(full.gridCurve.Evaluate(0.5f), c.gridCurve.Evaluate(0.5f));
  EXPECT_EQ(full.alphaCurve_b.length(), 2);
}

TEST(MaterialTween, BlendsColourAndEmissionTowardTheTargets) {
  engine::Engine engine;
  auto* o = SceneObject::Create("Lamp");
  Material look("Toon");
  look.SetColor("_Color", {0, 0, 0, 1});
  look.SetColor("_EmissionColor", {0, 0, 0, 1});
  auto* r = o->AddComponent<engine::MeshRenderer>();
  r->SetSharedMaterial(&look);
  auto* tween = o->AddComponent<Tolvan::MaterialColorInterpolator>();
  tween->_interpolationTime = 1.0f;
  tween->InterpolateToColors({1, 1, 1, 1}, {0, 1, 0, 1});
  engine.RunFrames(15);
  // 15 frames are half of the one second blend. The tolerance of 0.04 is a little more than the
  // 1/30 that one frame adds.
  EXPECT_NEAR(r->material()->GetColor("_Color").r, 0.5f, 0.04f);
  EXPECT_NEAR(r->material()->GetColor("_EmissionColor").g, 0.5f, 0.04f);
  // 35 frames in all go past the end, where the colour must be exactly the target and not beyond
  // it.
  engine.RunFrames(20);
  EXPECT_EQ(r->material()->GetColor("_Color"), glm::vec4(1, 1, 1, 1));
  // The blend works on the renderer's own copy, so the shared material stays black.
  EXPECT_EQ(look.GetColor("_Color"), glm::vec4(0, 0, 0, 1));
}

}  // namespace
}  // namespace presentationtest
