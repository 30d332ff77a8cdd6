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
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Reflector;
}

// The one service through which the game changes scene after start-up. A change fades to black,
// shows the loading screen, loads the new scene in the background with its activation held,
// optionally waits for the player's start button, fades to black again, lets the new scene activate
// and fades in. The sound goes out with the first fade: effects stop, the music fades and the change
// waits for silence. The full-screen overlay is an image whose alpha alone changes (0 clear, 1 its
// colour); without one in the scene data the fader keeps that alpha by itself.
class SceneFader : public engine::Behaviour {
  ENGINE_TYPE(SceneFader, engine::Behaviour)

  enum class State : std::int32_t { Inactive = 0, Fading = 1, Loading = 2 };
  // The three fade lengths by name.
  enum class FadeType : std::int32_t { Short = 0, Medium = 1, Long = 2 };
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
  bool isFadedIn() const { return overlayAlpha() == 0.0f; }
  bool isFadedOut() const { return overlayAlpha() == 1.0f; }
  bool isLoading() const { return _state == State::Loading; }
  State state() const { return _state; }
  float overlayAlpha() const;
  // The engine's main camera, looked up on first use and kept while it exists.
  engine::Camera* mainCamera();
  // The main camera's background colour; black when there is no main camera.
  virtual glm::vec4 GetBackgroundColor();
  // The background of the loading screen's camera, and the overlay's red, green and blue (its
  // alpha stays).
  virtual void SetBackGroundColor(const glm::vec4& color);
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
  // The full-screen overlay over everything else.
  engine::Ref<engine::Image> _fadeOverlayImg;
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
  // The overlay stands over the screen's edges, so that no edge shows whatever the canvas scale.
  static constexpr float kOverlayScreenScale = 1.5f;

  engine::Routine CoFadeToScene(std::string sceneName, bool waitForUserInputArg);
  engine::Routine CoFadeOutAndInWithCallback(std::function<void()> callback, bool disableInput);
  static void EnableInput(bool enabled);
  void FadeOut(float time);
  void FadeIn(float time);
  void StartFade(float time, float targetAlpha);
  void FadeStep();
  // Effects stop, the music fades over the fade's length, and the routine ends with silence.
  engine::Routine CoFadeOutSound();
  // The picture's fade to black and the sound's, side by side; ends when both have.
  engine::Routine CoFadeOutPictureAndSound();
  void SetOverlayAlpha(float alpha);
  void ResizeOverlay();
  void GarbageCollectorPass();
  void KillPersistantFx();
  void DeactivateCurrentSceneRootObjects();
  // A load that failed to build leaves the old scene: its roots come back on.
  void ReactivatePreviousSceneRootObjects();
  static bool PlatformBusy();

  engine::Ref<engine::Camera> _mainCamera;
  State _state = State::Inactive;
  float _overlayAlpha = 0.0f;
  float _targetTime = 0.0f;
  float _timer = 0.0f;
  float _srcAlpha = 0.0f;
  float _targetAlpha = 0.0f;
  std::string _previousScene;
  std::shared_ptr<engine::AsyncOperation> _sceneLoader;
  engine::Ref<engine::SceneObject> _loading;
  engine::Ref<engine::RectTransform> imgTrans;
  std::vector<engine::Ref<engine::SceneObject>> _deactivatedRoots;
  bool waitForUserInput = false;
  bool _changingScene = false;
  bool _heldForUserInput = false;
  OnSceneFaderDelegate onStartSceneLoad;
  OnSceneFaderDelegate onSceneLoaded;
};
