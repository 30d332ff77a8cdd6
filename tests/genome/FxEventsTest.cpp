/*
 * Plays animations on a small creature model and checks which effects, sounds, method calls and
 * face changes its state events cause, and how muting, appearing and layers behave. The fixture
 * builds the model switched off; a test fills in the events and packs, Start switches the model
 * on, Jump enters the "jump" state, and RunFrames lets time pass. Results are read from the effect
 * and audio services, the log and the lists kept by fx. Thirty frames make one second, and the
 * frame run inside Jump counts towards an event's initialFrame.
 */
#include <memory>
#include <string>

#include "tests/genome/PresentationWorld.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Time.h"
#include "engine/math/Hash.h"
#include "engine/render/MeshRenderer.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/core/Layers.h"
#include "framework/services/Effect.h"
#include "framework/services/EffectLauncher.h"
#include "genome/AnimationFaceSetter.h"
#include "genome/BlorinFX.h"
#include "genome/BlorinMenu.h"
#include "genome/FxAnimationEvents.h"
#include "genome/VirusFX.h"

namespace presentationtest {
namespace {

using engine::SceneObject;
using namespace Tolvan;
using namespace Tolvan::Blorins;

// "idle" (default) and "jump", each with a notifier of its name; "go" jumps, "back" idles.
const char* kBody = R"({"name": "body", "parameters": [{"name": "go", "type": "Trigger"}, {"name": "back", "type": "Trigger"}],
  "clips": [{"name": "idle_clip", "length": 1.0, "loop": true}, {"name": "jump_clip", "length": 2.0, "loop": true}],
  "layers": [{"name": "Base Layer", "stateMachine": {"default": "idle", "states": [
    {"name": "idle", "clip": "idle_clip", "behaviours": [{"type": "BehaviourEvents", "_stateName": "idle"}],
     "transitions": [{"to": "jump", "conditions": [{"mode": "If", "parameter": "go"}], "duration": 0}]},
    {"name": "jump", "clip": "jump_clip", "behaviours": [{"type": "BehaviourEvents", "_stateName": "jump"}],
     "transitions": [{"to": "idle", "conditions": [{"mode": "If", "parameter": "back"}], "duration": 0}]}]}}]})";

// No transition joins the two face states, so the face leaves its default "face_idle" only when
// code sets another state.
const char* kFace = R"({"name": "face", "clips": [{"name": "f", "length": 1.0, "loop": true}],
  "layers": [{"name": "Base Layer", "stateMachine": {"default": "face_idle", "states": [
    {"name": "face_idle", "clip": "f"}, {"name": "face_happy", "clip": "f"}]}}]})";

// A creature model: animator with wrapper, effect launcher, a "Feet" child, a face with its own
// state machine, a body renderer under the grid-shading controller's parent.
template <class FX>
class Model : public PresentationWorld {
 protected:
  void SetUp() override {
    PresentationWorld::SetUp();
    body = engine::AnimatorController::FromJson(nlohmann::json::parse(kBody));
    faceController = engine::AnimatorController::FromJson(nlohmann::json::parse(kFace));
    // One shared event list: fx gets a pointer to it below, and tests add their events through
    // this member before calling Start.
    events = std::make_unique<BlorinFxAnimationEvents>();
    root = SceneObject::Create("Creature");
    model = SceneObject::Create("Model", root->transform());
    // Switched off before any component is added, so that a test can finish its set-up before the
    // model comes alive in Start.
    model->SetActive(false);
    animator = model->AddComponent<engine::Animator>();
    animator->SetController(body.get());
    model->AddComponent<AnimatorControllerWrapper>();
    model->AddComponent<EffectLauncher>();
    SceneObject::Create("Feet", model->transform());
    // The face is a separate object with an animator of its own, so a face change does not disturb
    // the body's state.
    auto* faceObject = SceneObject::Create("Face", model->transform());
    faceAnimator = faceObject->AddComponent<engine::Animator>();
    faceAnimator->SetController(faceController.get());
    faceObject->AddComponent<AnimationFaceSetter>()->size = 4;
    renderer = SceneObject::Create("Body", model->transform())->AddComponent<engine::MeshRenderer>();
    SceneObject::Create("GridShading", model->transform())->AddComponent<GridShadingController>();
    // Added last, when the animator, wrapper, launcher, face, renderer and grid shading it works
    // with are already in place.
    fx = model->AddComponent<FX>();
    fx->fxAnimationEvents.push_back(events.get());
    // The effect template stays switched off and its Effect names the object itself as the
    // template. It stands outside the creature, and launched copies are found by the same name,
    // "Dust".
    dustDef = SceneObject::Create("Dust");
    dustDef->SetActive(false);
    dustDef->AddComponent<Effect>()->effectTemplate = dustDef;
  }

  // Call this after filling in events, packs and the shadow. The two frames let the body settle in
  // "idle" before the test acts.
  void Start() {
    model->SetActive(true);
    engine.RunFrames(2);
  }
  // The transition has no duration, so one frame is enough to enter "jump". The assertion ends
  // this helper only, not the test that called it.
  void Jump() {
    animator->SetTrigger("go");
    engine.RunFrames(1);
    ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("jump"));
  }
  // Looks through launched effects only, so the template, which bears the same name, is not
  // counted. Each match adds 1.
  int Count(const std::string& name) const {
    int n = 0;
    for (SceneObject* e : effects->launchedEffects()) n += e->name() == name;
    return n;
  }

  // Owned by the fixture; the animators and fx are handed plain pointers to them.
  std::unique_ptr<engine::AnimatorController> body, faceController;
  std::unique_ptr<BlorinFxAnimationEvents> events;
  SceneObject *root = nullptr, *model = nullptr, *dustDef = nullptr;
  engine::Animator *animator = nullptr, *faceAnimator = nullptr;
  engine::Renderer* renderer = nullptr;
  FX* fx = nullptr;
};

using CreatureModel = Model<BlorinFX>;

// With the frame spent in Jump, 14 frames have passed at the first check and 16 at the second, so
// frame 15 falls between them. The child "Feet" must exist under the model by that name.
TEST_F(CreatureModel, AnEffectEventLaunchesItsEffectAtItsFrameAtTheChild) {
  EffectAnimationEvent e;
  e.state = "jump";
  e.initialFrame = 15;
  e.effectLauncher = dustDef;
  e.child = "Feet";
  events->effectEvents.push_back(e);
  Start();
  Jump();
  engine.RunFrames(13);
  EXPECT_EQ(Count("Dust"), 0) << "not before its frame";
  engine.RunFrames(2);
  EXPECT_EQ(Count("Dust"), 1) << "half a second after the state began";
  ASSERT_EQ(fx->launchedEffectsList().size(), 1u);
}

// Both the whole model and the component alone are switched off and on. If either left an old
// subscription behind, the dust and the voice would come twice after a single jump.
TEST_F(CreatureModel, AModelEnabledAgainFiresEachEventOnce) {
  auto pack = std::make_unique<BlorinSfxPack>();
  for (int i = 0; i < 9; ++i) pack->_audioClips.emplace_back(Clip("again" + std::to_string(i)));
  fx->sfxPack = pack.get();
  EffectAnimationEvent dust;
  dust.state = "jump";
  // initialFrame keeps its default here, so the two frames after the jump are enough for both
  // events.
  dust.effectLauncher = dustDef;
  dust.child = "Feet";
  events->effectEvents.push_back(dust);
  BlorinSfxAnimationEvent voice;
  voice.state = "jump";
  voice.blorinSfx = BlorinSfxType::Jump;
  events->blorinSfxEvents.push_back(voice);
  Start();
  model->SetActive(false);
  model->SetActive(true);
  fx->SetEnabled(false);
  fx->SetEnabled(true);
  engine.RunFrames(1);
  Jump();
  engine.RunFrames(2);
  EXPECT_EQ(Count("Dust"), 1);
  EXPECT_EQ(fx->voicesPlayed(), std::vector<BlorinSfxType>{BlorinSfxType::Jump});
}

// The state is left some 11 frames in, before frame 15. The 10 frames that follow carry the clock
// past 15, so an event still waiting would have launched its dust by the last check.
TEST_F(CreatureModel, AnEventWhoseStateWasLeftBeforeItsFrameIsDropped) {
  EffectAnimationEvent e;
  e.state = "jump";
  e.initialFrame = 15;
  e.effectLauncher = dustDef;
  e.child = "Feet";
  events->effectEvents.push_back(e);
  Start();
  Jump();
  engine.RunFrames(10);
  animator->SetTrigger("back");
  engine.RunFrames(10);
  EXPECT_EQ(Count("Dust"), 0);
}

// The effect must first be on fx's own list, since leaving the state stops what is tracked there.
// One frame after "back" the list is empty.
TEST_F(CreatureModel, KillOnExitStopsTheTrackedEffectsOfThatTemplate) {
  EffectAnimationEvent e;
  e.state = "jump";
  e.effectLauncher = dustDef;
  e.child = "Feet";
  e.killOnExit = true;
  events->effectEvents.push_back(e);
  Start();
  Jump();
  engine.RunFrames(2);
  ASSERT_EQ(fx->launchedEffectsList().size(), 1u);
  animator->SetTrigger("back");
  engine.RunFrames(1);
  EXPECT_TRUE(fx->launchedEffectsList().empty());
}

// A muted sound is started at volume 0 rather than skipped, so it is tracked and can be stopped on
// exit like any other. Frame 3 lies between the checks at 2 and 5 frames.
TEST_F(CreatureModel, ASoundEventPlaysAtItsFrameSilentWhileMutedAndStopsOnExit) {
  SfxAnimationEvent e;
  e.state = "jump";
  e.initialFrame = 3;
  e.audioClip = Clip("whoosh");
  e.killOnExit = true;
  events->sfxEvents.push_back(e);
  Start();
  fx->Mute(true);
  Jump();
  engine.RunFrames(1);
  EXPECT_FALSE(audio->IsPlayingSfx(e.audioClip.get()));
  engine.RunFrames(3);
  ASSERT_TRUE(audio->IsPlayingSfx(e.audioClip.get()));
  ASSERT_EQ(fx->launchedSfxList().size(), 1u);
  // Five frames after Mute a one second fade would still be near 0.83, so an exact 0 shows that a
  // sound started while muted is silent from its first moment.
  EXPECT_FLOAT_EQ(fx->launchedSfxList()[0]->volume, 0.0f);
  animator->SetTrigger("back");
  engine.RunFrames(1);
  EXPECT_FALSE(audio->IsPlayingSfx(e.audioClip.get()));
  EXPECT_TRUE(fx->launchedSfxList().empty());
}

// Both events hang on the same state. The unknown name is only logged, and the known method still
// runs, exactly once.
TEST_F(CreatureModel, AMethodEventCallsTheNamedMethodAndAnUnknownOneIsLogged) {
  int finished = 0;
  fx->onExitAnimationFinishedEvent.Add(fx, [&finished] { ++finished; });
  for (const char* method : {"ExitAnimationFinished", "NoSuchMethod"}) {
    MethodAnimationEvent e;
    e.state = "jump";
    e.method = method;
    events->methodEvents.push_back(e);
  }
  Start();
  Jump();
  engine.RunFrames(2);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(log.Contains("has no method 'NoSuchMethod'"));
}

// Frame 6 lies between the checks at 5 and 9 frames.
TEST_F(CreatureModel, AFaceEventChangesTheFaceAtItsFrame) {
  FaceAnimationEvent e;
  e.state = "jump";
  e.initialFrame = 6;
  e.face = "face_happy";
  events->faceEvents.push_back(e);
  Start();
  // Gathers the face animators under the model into the list that face changes go through, so it
  // must be called once the faces exist.
  fx->RefreshFaceAnimators();
  ASSERT_EQ(fx->faceAnimatorsList().size(), 1u);
  Jump();
  engine.RunFrames(4);
  EXPECT_TRUE(faceAnimator->GetCurrentAnimatorStateInfo(0).IsName("face_idle"));
  engine.RunFrames(4);
  EXPECT_TRUE(faceAnimator->GetCurrentAnimatorStateInfo(0).IsName("face_happy"));
}

// The face stands in its default state, and must still be there one frame after each call.
TEST_F(CreatureModel, SetFaceWithAnEmptyOrUnknownNameLeavesTheFace) {
  Start();
  fx->RefreshFaceAnimators();
  for (const char* name : {"", "face_unknown"}) {
    fx->SetFace(name, true);
    engine.RunFrames(1);
    EXPECT_TRUE(faceAnimator->GetCurrentAnimatorStateInfo(0).IsName("face_idle")) << name;
  }
}

// The list made by the refresh still holds the first face when that is destroyed. The next SetFace
// has to drop it, log the loss and go on to the second face.
TEST_F(CreatureModel, AFaceDestroyedSinceTheRefreshIsDroppedAndSaidOnce) {
  auto* second = SceneObject::Create("Face2", model->transform());
  auto* secondAnimator = second->AddComponent<engine::Animator>();
  secondAnimator->SetController(faceController.get());
  second->AddComponent<AnimationFaceSetter>()->size = 4;
  Start();
  fx->RefreshFaceAnimators();
  ASSERT_EQ(fx->faceAnimatorsList().size(), 2u);
  // Destroyed at once, so the face is already gone when SetFace is called below.
  engine::Object::DestroyImmediate(faceAnimator->sceneObject());
  // The faces alternate, starting from "face_idle", so each pass is a real change for the
  // remaining animator. Three passes also show that the loss is logged once and not per call.
  for (const char* face : {"face_happy", "face_idle", "face_happy"}) {
    fx->SetFace(face, false);
    engine.RunFrames(1);
    EXPECT_TRUE(secondAnimator->GetCurrentAnimatorStateInfo(0).IsName(face)) << face;
  }
  EXPECT_EQ(fx->faceAnimatorsList().size(), 1u);
  EXPECT_EQ(log.Count("lost a face animator"), 1);
}

// The voice type picks the clip by position: Jump plays clip 7, so a pack needs at least eight
// clips for it.
TEST_F(CreatureModel, AVoiceEventPlaysTheClipOfTheSoundPack) {
  auto pack = std::make_unique<BlorinSfxPack>();
  for (int i = 0; i < 9; ++i) pack->_audioClips.emplace_back(Clip("voice" + std::to_string(i)));
  fx->sfxPack = pack.get();
  BlorinSfxAnimationEvent e;
  e.state = "jump";
  e.initialFrame = 2;
  e.blorinSfx = BlorinSfxType::Jump;
  events->blorinSfxEvents.push_back(e);
  Start();
  Jump();
  engine.RunFrames(3);
  EXPECT_TRUE(audio->IsPlayingSfx(pack->_audioClips[7].get()));
  EXPECT_EQ(fx->voicesPlayed(), std::vector<BlorinSfxType>{BlorinSfxType::Jump});
  // The pack has positions 0 to 8, so 12 is out of range; nothing is played and nothing is added
  // to the record of voices.
  fx->PlayBlorinSfx(static_cast<BlorinSfxType>(12), false);
  EXPECT_EQ(fx->voicesPlayed().size(), 1u) << "a voice beyond the pack plays nothing";
}

// The clips last ten seconds, so the sound is still running through both fades, which take about
// two seconds in all.
TEST_F(CreatureModel, MutingFadesTrackedSoundsOutInOneSecondOfRealTime) {
  auto pack = std::make_unique<BlorinSfxPack>();
  for (int i = 0; i < 9; ++i) pack->_audioClips.emplace_back(Clip("long" + std::to_string(i), 10.0f));
  fx->sfxPack = pack.get();
  Start();
  fx->PlayBlorinSfx(BlorinSfxType::Hi, false);
  ASSERT_EQ(fx->launchedSfxList().size(), 1u);
  engine::AudioSource* source = fx->launchedSfxList()[0].get();
  // At double speed 15 frames are one second of game time but half a second of real time. A fade
  // on game time would have reached 0 by the first check, not 0.5.
  engine::Time::SetTimeScale(2.0f);
  fx->Mute(true);
  engine.RunFrames(15);
  // One frame changes the volume by 1/30, about 0.033, so the tolerance allows for being one frame
  // off.
  EXPECT_NEAR(source->volume, 0.5f, 0.04f);
  engine.RunFrames(16);
  EXPECT_FLOAT_EQ(source->volume, 0.0f);
  fx->Mute(false);
  engine.RunFrames(31);
  EXPECT_FLOAT_EQ(source->volume, 1.0f);
  // The time scale is set through a static call, so it is put back for the tests that follow. The
  // checks after the change are EXPECTs, which do not leave the test early.
  engine::Time::SetTimeScale(1.0f);
}

// No frame is run between the calls, so each check sees what the call does immediately.
TEST_F(CreatureModel, AppearIsAlwaysSimpleShowsTheShadowAndUnmutes) {
  auto* shadow = SceneObject::Create("shadow", root->transform());
  fx->shadow = shadow;
  Start();
  fx->Disappear(true);
  EXPECT_FALSE(renderer->enabled());
  EXPECT_TRUE(fx->isMuted());
  EXPECT_TRUE(shadow->activeSelf()) << "the simple form leaves the shadow";
  // False asks for the form with grid shading, yet the renderer is on at once and shading stays
  // off. Disappear does heed the flag: false below turns shading on and hides the shadow.
  fx->Appear(false);
  EXPECT_TRUE(renderer->enabled()) << "at once";
  EXPECT_FALSE(fx->gridShadingController()->shading);
  EXPECT_FALSE(fx->isMuted());
  fx->Disappear(false);
  EXPECT_FALSE(shadow->activeSelf());
  EXPECT_TRUE(fx->gridShadingController()->shading);
}

// The shadow is a child of the model here, so it has to be left out when the body is moved to
// "Overall3D".
TEST_F(CreatureModel, OverTheInterfaceAndBackTheShadowStaysOnTheRecordedLayer) {
  model->SetLayer(8);
  auto* shadowObject = SceneObject::Create("shadow", model->transform());
  shadowObject->AddComponent<engine::MeshRenderer>();
  fx->shadow = shadowObject;
  Start();
  // The expected layer is read back from fx after Start, so both directions are compared with what
  // it recorded.
  const int recorded = fx->blorinOriginalLayer();
  fx->SetOverUI(true);
  EXPECT_EQ(renderer->sceneObject()->layer(), Tolvan::Layers::NameToLayer("Overall3D"));
  EXPECT_EQ(shadowObject->layer(), recorded);
  fx->SetOverUI(false);
  EXPECT_EQ(renderer->sceneObject()->layer(), recorded);
}

using VirusModel = Model<VirusFX>;

// The laugh is kept off the tracked list, and the fade by Mute works on tracked sounds, so muting
// does not silence it.
TEST_F(VirusModel, TheLaughPlaysOnceEvenWhenMuted) {
  fx->laughAudioClip = Clip("laugh");
  Start();
  fx->Mute(true);
  fx->PlayLaughSfx();
  EXPECT_TRUE(audio->IsPlayingSfx(fx->laughAudioClip.get()));
  EXPECT_TRUE(fx->launchedSfxList().empty()) << "not tracked";
}

// The menu component is added to a model already running, and must have found the face before any
// frame passes. Since the phase is random, the checks look at the states only.
TEST_F(CreatureModel, AMenuCreatureIdlesWithItsFaceFromARandomPhase) {
  Start();
  auto* menu = model->AddComponent<BlorinMenu>();
  EXPECT_EQ(menu->faceAnimator(), faceAnimator);
  engine.RunFrames(2);
  EXPECT_TRUE(faceAnimator->GetCurrentAnimatorStateInfo(0).IsName("face_idle"));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
}

}  // namespace
}  // namespace presentationtest
