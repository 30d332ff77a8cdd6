#include "genome/BlorinFX.h"

#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/data/Reflector.h"
#include "engine/math/Hash.h"
#include "engine/render/Renderer.h"
#include "framework/core/LookAtTarget.h"
#include "framework/services/AudioManager.h"
#include "framework/services/MainSystem.h"
#include "genome/AnimationFaceSetter.h"

namespace Tolvan::Blorins {

ENGINE_REGISTER(BlorinFX)

void BlorinFX::Reflect(engine::Reflector& r) {
  CharacterFX::Reflect(r);
  r.Field("sfxPack", &BlorinFX::sfxPack);
  r.Field("trailRenderer", &BlorinFX::trailRenderer);
  r.Field("referenceLookAt", &BlorinFX::referenceLookAt);
}

void BlorinFX::Awake() {
  CharacterFX::Awake();
  auto finished = [this](const engine::AnimationEvent&) { ExitAnimationFinished(); };
  auto activate = [this](const engine::AnimationEvent& e) { ActivateRenderers(e.intParameter); };
  auto face = [this](const engine::AnimationEvent& e) { SetFace(e); };
  if (engine::Animator* model = animator()) {
    model->RegisterEvent("ExitAnimationFinished", finished, this);
    model->RegisterEvent("ActivateRenderers", activate, this);
    model->RegisterEvent("SetFace", face, this);
  }
  RegisterMethod("ExitAnimationFinished", [this] { ExitAnimationFinished(); });
}

void BlorinFX::OnCreation() {
  CharacterFX::OnCreation();
  LookAtTarget* own = sceneObject()->GetComponentInChildren<LookAtTarget>(true);
  if (BlorinsWorld::CharacterLookAtController* lookAt = characterLookAtContoller(); lookAt && own)
    lookAt->IgnoreLookAtTarget(own);
}

void BlorinFX::InitFxAnimationEvents() {
  ModelFX::InitFxAnimationEvents();
  for (const engine::Ref<FxAnimationEvents>& entry : fxAnimationEvents) {
    if (!entry) {
      engine::Debug::LogWarning("Null FxAnimationEvents in SceneObject " + sceneObject()->name());
      continue;
    }
    if (const auto* events = dynamic_cast<const BlorinFxAnimationEvents*>(entry.get())) SubscribeBlorinEvents(*events);
  }
}

void BlorinFX::SubscribeBlorinEvents(const BlorinFxAnimationEvents& events) {
  for (const FaceAnimationEvent& e : events.faceEvents)
    SubscribeState(e.state, BehaviourEvent::StateEnter, [this, e] {
      Trace("FaceAnimationEvent-> state: " + e.state + " face: " + e.face);
      Action change = [this, e] { SetFace(e.face, e.randomFrame); };
      StartRoutine(CoWaitUntilFrame(e.initialFrame, std::move(change)));
    });
  for (const BlorinSfxAnimationEvent& e : events.blorinSfxEvents)
    SubscribeState(e.state, BehaviourEvent::StateEnter, [this, e] {
      Trace("BlorinSfxAnimationEvent-> state: " + e.state + " sfx type: " + ToString(e.blorinSfx));
      Action voice = [this, e] { PlayBlorinSfx(e.blorinSfx, false); };
      StartRoutine(CoWaitUntilFrame(e.initialFrame, std::move(voice)));
    });
}

void BlorinFX::PlayBlorinSfx(BlorinSfxType sfx, bool) {
  BlorinSfxPack* pack = sfxPack.get();
  if (!pack) {
    engine::Debug::LogError(sceneObject()->name() + " has no sfx pack assigned.");
    return;
  }
  const auto index = static_cast<std::size_t>(sfx);
  engine::AudioClip* clip = index < pack->_audioClips.size() ? pack->_audioClips[index].get() : nullptr;
  AudioManager* audio = MainSystem::audioManager();
  if (!clip || !audio) return;
  if (engine::AudioSource* source = Muffle(audio->PlaySfx(clip, false))) {
    launchedSfx.emplace_back(source);
    _voicesPlayed.push_back(sfx);
  }
}

void BlorinFX::SetFace(const std::string& faceName, bool randomFrame) {
  if (faceName.empty()) return;
  const int hash = engine::StringToHash(faceName);
  const float phase = randomFrame ? engine::Random::Range(0.0f, 1.0f) : 0.0f;
  // A face destroyed since the last refresh (a prop or ears swap) is dropped, and said once.
  if (std::erase_if(faceAnimators, [](const engine::Ref<engine::Animator>& face) { return !face; }) > 0 &&
      !_reportedLostFace) {
    engine::Debug::LogWarning(sceneObject()->name() + " lost a face animator; its other faces still change");
    _reportedLostFace = true;
  }
  for (const engine::Ref<engine::Animator>& face : faceAnimators) {
    engine::Animator* animator = face.get();
    if (!animator->HasState(0, hash)) continue;
    for (int layer = 0; layer < animator->layerCount(); ++layer)
      if (animator->HasState(layer, hash)) {
        animator->Play(hash, layer, phase);
        break;
      }
  }
}

void BlorinFX::SetFace(const engine::AnimationEvent&) {}

void BlorinFX::RefreshFaceAnimators() {
  faceAnimators.clear();
  for (AnimationFaceSetter* setter : sceneObject()->GetComponentsInChildren<AnimationFaceSetter>(true))
    if (auto* face = setter->GetComponent<engine::Animator>()) faceAnimators.emplace_back(face);
}

void BlorinFX::ActivateRenderers(int how) {
  for (engine::Renderer* renderer : sceneObject()->GetComponentsInChildren<engine::Renderer>(false))
    renderer->SetEnabled(how > 0);
}

void BlorinFX::EnableShadow(bool how) {
  if (engine::SceneObject* s = shadow.get()) s->SetActive(how);
}

}  // namespace Tolvan::Blorins
