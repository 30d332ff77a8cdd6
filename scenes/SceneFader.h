#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Template.h"

namespace engine {
class Reflector;
}

// The one service through which the game changes scene after start-up. A change fades to black,
// shows the loading screen, loads the new scene in the background with its activation held,
// optionally waits for the player's start button, fades to black again, lets the new scene activate
// and fades in. Headless, the full-screen overlay is its alpha alone (0 clear, 1 black).
class SceneFader : public engine::Behaviour {
  ENGINE_TYPE(SceneFader, engine::Behaviour)

  enum class State : std::int32_t { Inactive = 0, Fading = 1, Loading = 2 };
  // Argument: the wait for the start button.
  using OnSceneFaderDelegate = engine::Event<bool>;

  // The fader in service, set when it is created.
  static inline engine::Ref<SceneFader> instance;

  static void Reflect(engine::Reflector& r);

  // Starts the change to the named scene and returns at once. A name the engine does not know, or a
  // call while a change runs, is refused with a log line.
  void FadeToScene(const std::string& sceneName, bool waitForUserInput);
  // The loading screen's start button: a change waiting for the player goes on.
  void StartFadeOut();
  // When no fade runs: fades to black, runs the callback and fades back in.
  void FadeOutAndInWithCallback(std::function<void()> callback, bool disableInput);

  // One fade to black or to clear, waited for; a fade to black ends with a garbage-collection pass.
  // With disableInput the input service is off while the fade runs and on again after it.
  engine::Routine CoFadeOut(float time, bool disableInput);
  engine::Routine CoFadeIn(float time, bool disableInput);

  bool isFading() const { return _state == State::Fading; }
  bool isFadingIn() const { return isFading() && _targetAlpha < _srcAlpha; }
  bool isFadingOut() const { return isFading() && _srcAlpha <= _targetAlpha; }
  bool isFadedIn() const { return _overlayAlpha == 0.0f; }
  bool isFadedOut() const { return _overlayAlpha == 1.0f; }
  bool isLoading() const { return _state == State::Loading; }
  State state() const { return _state; }
  float overlayAlpha() const { return _overlayAlpha; }
  const std::string& previousScene() const { return _previousScene; }
  // From FadeToScene until the new scene is active and the picture clear again.
  bool isChangingScene() const { return _changingScene; }
  // The change has loaded its scene and holds it for the start button.
  bool isWaitingForUserInput() const { return _changingScene && _heldForUserInput && waitForUserInput; }
  // The loading screen instance; empty without a loading template.
  engine::SceneObject* loading() const { return _loading.get(); }

  // Raised when the loading screen has just been switched on, before it fades in.
  void AddOnStartSceneLoad(const void* key, OnSceneFaderDelegate::Function handler);
  void RemoveOnStartSceneLoad(const void* key);
  // Raised when the new scene is loaded but not yet active, with the caller's wait flag.
  void AddOnSceneLoaded(const void* key, OnSceneFaderDelegate::Function handler);
  void RemoveOnSceneLoaded(const void* key);

  engine::Ref<engine::Template> loadingTemplate;
  // The length of every fade of a scene change.
  float shortFadeTime = 0.25f;
  float mediumFadeTime = 0.5f;
  float longFadeTime = 1.0f;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  // The most a fade advances in one frame, so that a long frame does not skip it.
  static constexpr float kMaxFadeStep = 0.033f;

  engine::Routine CoFadeToScene(std::string sceneName, bool waitForUserInputArg);
  engine::Routine CoFadeOutAndInWithCallback(std::function<void()> callback, bool disableInput);
  static void EnableInput(bool enabled);
  void FadeOut(float time);
  void FadeIn(float time);
  void StartFade(float time, float targetAlpha);
  void FadeStep();
  void GarbageCollectorPass();
  void DeactivateCurrentSceneRootObjects();
  // A load that failed to build leaves the old scene: its roots come back on.
  void ReactivatePreviousSceneRootObjects();
  static bool PlatformBusy();

  State _state = State::Inactive;
  float _overlayAlpha = 0.0f;
  float _targetTime = 0.0f;
  float _timer = 0.0f;
  float _srcAlpha = 0.0f;
  float _targetAlpha = 0.0f;
  std::string _previousScene;
  std::shared_ptr<engine::AsyncOperation> _sceneLoader;
  engine::Ref<engine::SceneObject> _loading;
  std::vector<engine::Ref<engine::SceneObject>> _deactivatedRoots;
  bool waitForUserInput = false;
  bool _changingScene = false;
  bool _heldForUserInput = false;
  OnSceneFaderDelegate onStartSceneLoad;
  OnSceneFaderDelegate onSceneLoaded;
};
