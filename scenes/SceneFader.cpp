#include "scenes/SceneFader.h"

#include <algorithm>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/Instantiate.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/Reflector.h"
#include "framework/core/ExtImage.h"
#include "framework/platform/PlatformManager.h"
#include "framework/services/AsyncUtils.h"
#include "framework/services/AudioManager.h"
#include "framework/services/EffectsManager.h"
#include "framework/services/MainSystem.h"
#include "input/InputManager.h"

void SceneFader::Reflect(engine::Reflector& r) {
  r.Field("loadingTemplate", &SceneFader::loadingTemplate);
  r.Field("_fadeOverlayImg", &SceneFader::_fadeOverlayImg);
  r.Field("shortFadeTime", &SceneFader::shortFadeTime);
  r.Field("mediumFadeTime", &SceneFader::mediumFadeTime);
  r.Field("longFadeTime", &SceneFader::longFadeTime);
}

void SceneFader::Awake() {
  engine::Behaviour::Awake();
  instance = this;
  // Every change runs as a routine on this object, and the change replaces the scene the fader
  // started in: an object that did not survive would stop the change half way, on a black screen.
  engine::SceneManager::DontDestroyOnLoad(sceneObject());
  if (engine::Image* image = _fadeOverlayImg.get()) {
    imgTrans = image->rectTransform();
    if (engine::RectTransform* rect = imgTrans.get()) rect->transform()->SetLocalPosition(engine::Vector3(0.0f));
  }
  ResizeOverlay();
  SetOverlayAlpha(0.0f);
  if (loadingTemplate && loadingTemplate->root()) {
    _loading = engine::Instantiate(loadingTemplate->root(), transform());
    if (_loading) _loading->SetActive(false);
  }
}

void SceneFader::OnDestroy() {
  engine::Behaviour::OnDestroy();
  if (instance.get() == this) instance = nullptr;
}

void SceneFader::Update() {
  engine::Behaviour::Update();
  ResizeOverlay();
  if (_state == State::Fading) FadeStep();
}

float SceneFader::overlayAlpha() const {
  const engine::Image* image = _fadeOverlayImg.get();
  return image ? image->color.a : _overlayAlpha;
}

void SceneFader::SetOverlayAlpha(float alpha) {
  _overlayAlpha = alpha;
  if (engine::Image* image = _fadeOverlayImg.get()) Tolvan::ExtImage::SetAlpha(*image, alpha);
}

void SceneFader::ResizeOverlay() {
  engine::RectTransform* rect = imgTrans.get();
  if (!rect) return;
  rect->SetSizeDelta(glm::vec2(float(engine::Screen::width()), float(engine::Screen::height())) * kOverlayScreenScale);
}

engine::Camera* SceneFader::mainCamera() {
  if (!_mainCamera) _mainCamera = engine::Camera::main();
  return _mainCamera.get();
}

glm::vec4 SceneFader::GetBackgroundColor() {
  const engine::Camera* camera = mainCamera();
  return camera ? camera->backgroundColor : glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
}

void SceneFader::SetBackGroundColor(const glm::vec4& color) {
  if (engine::SceneObject* loading = _loading.get())
    if (engine::Camera* camera = loading->GetComponentInChildren<engine::Camera>(true)) camera->backgroundColor = color;
  if (engine::Image* image = _fadeOverlayImg.get()) Tolvan::ExtImage::SetRGB(*image, color.r, color.g, color.b);
}

void SceneFader::FadeToScene(const std::string& sceneName, bool waitForUserInputArg) {
  if (_changingScene) {
    engine::Debug::LogWarning("[SceneFader::FadeToScene] A scene change is already running. Ignoring the change to '" +
                              sceneName + "'");
    return;
  }
  if (!engine::SceneManager::SceneExists(sceneName)) {
    engine::Debug::LogError("[SceneFader::FadeToScene] '" + sceneName + "' is not a known scene. Ignoring the call");
    return;
  }
  _changingScene = true;
  if (!StartRoutine(CoFadeToScene(sceneName, waitForUserInputArg).Named("CoFadeToScene")).valid()) {
    _changingScene = false;
    engine::Debug::LogWarning("[SceneFader::FadeToScene] The fader's object is inactive. Ignoring the change to '" +
                              sceneName + "'");
  }
}

void SceneFader::StartFadeOut() { waitForUserInput = false; }

void SceneFader::AddOnStartSceneLoad(const void* key, OnSceneFaderDelegate::Function handler) {
  onStartSceneLoad.Add(key, std::move(handler));
}
void SceneFader::RemoveOnStartSceneLoad(const void* key) { onStartSceneLoad.RemoveKey(key); }
void SceneFader::AddOnSceneLoaded(const void* key, OnSceneFaderDelegate::Function handler) {
  onSceneLoaded.Add(key, std::move(handler));
}
void SceneFader::RemoveOnSceneLoaded(const void* key) { onSceneLoaded.RemoveKey(key); }

engine::Routine SceneFader::CoFadeToScene(std::string sceneName, bool waitForUserInputArg) {
  waitForUserInput = waitForUserInputArg;
  _heldForUserInput = false;
  EnableInput(false);
  co_await CoFadeOutPictureAndSound();

  DeactivateCurrentSceneRootObjects();
  if (_loading) _loading->SetActive(true);
  onStartSceneLoad.Raise(waitForUserInput);
  co_await CoFadeIn(shortFadeTime, true);

  _sceneLoader = engine::SceneManager::LoadSceneAsync(sceneName);
  if (_sceneLoader) {
    _sceneLoader->allowSceneActivation = false;
    _state = State::Loading;
    co_await engine::Wait::Until{[this] { return _sceneLoader->progress >= 0.9f && !PlatformBusy(); }};
    _state = State::Inactive;
  }
  if (!_sceneLoader || _sceneLoader->failed) {
    engine::Debug::LogError("[SceneFader::CoFadeToScene] '" + sceneName + "' could not be loaded. Back to '" +
                            _previousScene + "'");
    co_await CoFadeOut(shortFadeTime, true);
    if (_loading) _loading->SetActive(false);
    ReactivatePreviousSceneRootObjects();
    co_await CoFadeIn(shortFadeTime, true);
    _sceneLoader.reset();
    _changingScene = false;
    EnableInput(true);
    co_return;
  }

  onSceneLoaded.Raise(waitForUserInputArg);
  if (waitForUserInputArg) {
    _heldForUserInput = true;
    co_await engine::Wait::Until{[this] { return !waitForUserInput; }};
    _heldForUserInput = false;
  }

  co_await CoFadeOut(shortFadeTime, true);
  if (_loading) _loading->SetActive(false);
  KillPersistantFx();

  _sceneLoader->allowSceneActivation = true;
  co_await engine::Wait::Until{[this] { return _sceneLoader->isDone; }};
  _deactivatedRoots.clear();
  co_await CoFadeIn(shortFadeTime, true);
  _sceneLoader.reset();
  _changingScene = false;
  EnableInput(true);
}

engine::Routine SceneFader::CoFadeOutPictureAndSound() {
  // The sound runs on the routine utilities beside the picture's fade. The fade is awaited here
  // rather than through a parallel wait on both, which would cost a frame even with the music
  // already silent: then this step ends when the picture's fade ends.
  AsyncUtils* async = Tolvan::MainSystem::asyncUtils();
  engine::Behaviour* soundRunner = async && async->isActiveAndEnabled() ? static_cast<engine::Behaviour*>(async) : this;
  const engine::RoutineHandle sound = soundRunner->StartRoutine(CoFadeOutSound().Named("CoFadeOutSound"));
  co_await CoFadeOut(shortFadeTime, true);
  if (sound.valid() && !sound.done()) {
    // Named: GCC 12 destroys a temporary with a non-trivial capture wrongly across the suspension.
    engine::Wait::Until soundEnded{[sound] { return sound.done(); }};
    co_await std::move(soundEnded);
  }
}

engine::Routine SceneFader::CoFadeOutSound() {
  Tolvan::AudioManager* audio = Tolvan::MainSystem::audioManager();
  if (!audio) co_return;
  engine::Ref<Tolvan::AudioManager> kept(audio);
  audio->StopAllSfx();
  audio->StopMusic(shortFadeTime);
  // A manager gone with its object has nothing left to hear.
  engine::Wait::Until silence{[kept] { return !kept || !kept->AnyMusicIsBeingPlayed(); }};
  co_await std::move(silence);
}

engine::Routine SceneFader::CoFadeOut(float time, bool disableInput) {
  if (disableInput) EnableInput(false);
  FadeOut(time);
  co_await engine::Wait::Until{[this] { return _state == State::Inactive; }};
  GarbageCollectorPass();
  if (disableInput) EnableInput(true);
}

engine::Routine SceneFader::CoFadeIn(float time, bool disableInput) {
  if (disableInput) EnableInput(false);
  FadeIn(time);
  co_await engine::Wait::Until{[this] { return _state == State::Inactive; }};
  if (disableInput) EnableInput(true);
}

void SceneFader::FadeOutAndInWithCallback(std::function<void()> callback, bool disableInput) {
  if (_state != State::Inactive) return;
  StartRoutine(CoFadeOutAndInWithCallback(std::move(callback), disableInput));
}

engine::Routine SceneFader::CoFadeOutAndInWithCallback(std::function<void()> callback, bool disableInput) {
  StartRoutine(CoFadeOut(shortFadeTime, disableInput));
  co_await engine::Wait::While{[this] { return isFading(); }};
  if (callback) callback();
  StartRoutine(CoFadeIn(shortFadeTime, disableInput));
}

void SceneFader::EnableInput(bool enabled) {
  if (Tolvan::InputMapping::InputManager* input = Tolvan::InputMapping::InputManager::instance.get()) input->EnableInput(enabled);
}

void SceneFader::FadeOut(float time) { StartFade(time, 1.0f); }
void SceneFader::FadeIn(float time) { StartFade(time, 0.0f); }

void SceneFader::StartFade(float time, float targetAlpha) {
  _targetTime = time;
  _timer = 0.0f;
  _srcAlpha = overlayAlpha();
  _targetAlpha = targetAlpha;
  _state = State::Fading;
}

void SceneFader::FadeStep() {
  if (_timer < _targetTime) {
    SetOverlayAlpha(_srcAlpha + (_targetAlpha - _srcAlpha) * (_timer / _targetTime));
    // Real time: a paused game does not stop a fade.
    _timer += std::min(engine::Time::unscaledDeltaTime(), kMaxFadeStep);
  } else {
    SetOverlayAlpha(_targetAlpha);
    _state = State::Inactive;
    _timer = 0.0f;
  }
}

void SceneFader::GarbageCollectorPass() {
  engine::Debug::Log("GC pass");
  engine::GarbageCollector::Collect();
  engine::AssetDatabase::Get().UnloadUnusedAssets();
}

void SceneFader::KillPersistantFx() {
  if (EffectsManager* effects = Tolvan::MainSystem::effectsManager()) effects->KillAllEffects();
}

void SceneFader::DeactivateCurrentSceneRootObjects() {
  _deactivatedRoots.clear();
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  _previousScene = scene ? scene->name() : std::string();
  if (!scene) return;
  for (engine::SceneObject* root : scene->GetRootGameObjects()) {
    if (!root->activeSelf()) continue;
    _deactivatedRoots.emplace_back(root);
    root->SetActive(false);
  }
}

void SceneFader::ReactivatePreviousSceneRootObjects() {
  for (const auto& root : _deactivatedRoots)
    if (root) root->SetActive(true);
  _deactivatedRoots.clear();
}

bool SceneFader::PlatformBusy() {
  const Tolvan::Platform::PlatformManager* front = Tolvan::Platform::PlatformManager::instance.get();
  return front && front->Busy();
}

ENGINE_REGISTER(SceneFader)
