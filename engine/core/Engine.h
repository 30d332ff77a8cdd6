#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

namespace engine {

class Behaviour;
class Transform;

// A layer of the engine that plugs into the frame loop (physics, input, animation, rendering).
class EngineModule {
 public:
  virtual ~EngineModule() = default;
  virtual void FixedSimulate(float /*dt*/) {}  // after the physics-step callbacks
  virtual void FixedDispatch() {}              // trigger and contact callbacks
  virtual void Input() {}
  virtual void Animate(float /*dt*/) {}
  virtual void Render() {}
  virtual void SceneUnloaded(Scene*) {}
};

struct TimeState {
  double time = 0, unscaledTime = 0, fixedTime = 0, realtime = 0, levelLoadTime = 0;
  float deltaTime = 0, unscaledDeltaTime = 0, fixedDeltaTime = 0.02f;
  float timeScale = 1.0f, maximumDeltaTime = 1.0f / 3.0f;
  long frameCount = 0;
  long fixedStepCount = 0;
  bool inFixedStep = false;
  int targetFrameRate = -1;
  int sleepTimeout = -2;
  // The stepped clock: a frame lasts this long when no target frame rate is set.
  float steppedFrameSeconds = 1.0f / 30.0f;
};

// The engine: scenes, the frame loop, routines and deferred destruction. One is current at a time;
// the static front classes (Time, SceneManager, ...) read it.
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of the running frame loop. Without one the process stops with a message: a silent
  // stand-in engine would hide objects and time in a loop nobody steps.
  static Engine& Current();
  static bool HasCurrent();

  // One frame of the loop, on the stepped clock.
  void Step();
  void RunFrames(int frames);
  bool inFrame() const { return inFrame_; }

  const std::vector<EngineModule*>& modules() const { return modules_; }
  void AddModule(EngineModule* module);
  void RemoveModule(EngineModule* module);
  template <class T>
  T* FindModule() const {
    for (auto* m : modules_)
      if (auto* t = dynamic_cast<T*>(m)) return t;
    return nullptr;
  }
  // Modules owned by the engine, made on first use.
  template <class T>
  T& OwnedModule() {
    if (auto* m = FindModule<T>()) return *m;
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    AddModule(owned.get());
    ownedModules_.push_back(std::move(owned));
    return ref;
  }

  TimeState& time() { return time_; }
  // Routines started and not yet finished, of every behaviour.
  size_t routineCount() const { return routines_.size(); }
  // Objects waiting for a delayed destruction.
  size_t pendingDestroyCount() const { return destroyQueue_.size(); }
  // Transforms written (or objects re-layered) since the physics world last took them, each once,
  // of objects with tracked components at or below them: the physics world looks at those alone.
  void QueueTrackedMove(Transform* t);
  void TakeTrackedMoves(std::vector<Ref<Transform>>& out);
  // The platform's focus (pause false) or pause (pause true) reports, told to the behaviours at the
  // start of the coming frames.
  void ReportApplicationState(bool pause, bool value);
  bool applicationFocused() const { return focused_; }
  bool applicationPaused() const { return paused_; }

  bool quitRequested = false;
  bool shuttingDown = false;
  int gcRequests = 0;
  int screenWidth = 1280, screenHeight = 720;
  ScreenOrientation screenOrientation = ScreenOrientation::LandscapeLeft;
  std::string persistentDataPath;

  // --- engine-internal, used by the core classes ---
  // Where a new root object goes: the scene being built, else the active scene, else a new
  // untitled scene that becomes the active one.
  Scene* SceneForNewRoot();
  Scene* activeScene() const { return activeScene_; }
  void RegisterUpdate(Behaviour* b);
  void UnregisterUpdate(Behaviour* b);
  void QueueStart(Behaviour* b);
  void QueueDestroy(Object* object, float delay);
  RoutineHandle StartRoutine(Behaviour* owner, Routine routine);
  void StartNested(RoutineState& parent, Routine nested);
  void StepRoutine(const std::shared_ptr<RoutineState>& state);
  void StopRoutine(const std::shared_ptr<RoutineState>& state);

  // Scenes.
  std::unique_ptr<Scene> dontDestroyScene;
  std::map<std::string, SceneBuilder, std::less<>> sceneBuilders;
  SceneLoader sceneLoader;
  std::function<bool(const std::string&)> sceneLoaderHas;
  std::vector<std::shared_ptr<AsyncOperation>> pendingLoads;
  Event<Scene*, LoadSceneMode> sceneLoaded;
  Event<Scene*> sceneUnloaded;
  Event<Scene*, Scene*> activeSceneChanged;
  bool BuildScene(const std::string& name, Scene& scene, std::string& error);
  void IntegrateScene(std::unique_ptr<Scene> scene, LoadSceneMode mode);
  Scene* DontDestroyScene();

 private:
  friend class SceneManager;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* activeScene_ = nullptr;
  Scene* buildingScene_ = nullptr;

  void RunPendingStarts();
  void RunBehaviours(int pass);
  template <class Call>
  void ForEachUpdating(bool startedOnly, Call call);
  void TellApplicationState();
  void CompactUpdates();
  void RunRoutines(WaitKind phase);
  bool ReadyToResume(const RoutineState& s, WaitKind phase) const;
  void ProcessDestroyQueue(bool all);
  void ProcessSceneLoads();
  void FinishRoutine(const std::shared_ptr<RoutineState>& state);
  void DestroyEverything();

  TimeState time_;
  std::vector<Ref<Transform>> trackedMoves_;
  bool inFrame_ = false;
  std::vector<EngineModule*> modules_;
  std::vector<std::unique_ptr<EngineModule>> ownedModules_;
  std::vector<Behaviour*> updates_;
  int updateHoles_ = 0;
  int iterating_ = 0;
  std::vector<Ref<Behaviour>> startQueue_;
  bool focused_ = true;
  bool paused_ = false;
  std::deque<bool> focusReports_, pauseReports_;
  struct PendingDestroy {
    Ref<Object> target;
    double at;
  };
  std::vector<PendingDestroy> destroyQueue_;
  std::vector<std::shared_ptr<RoutineState>> routines_;
  Engine* previous_ = nullptr;
};

}  // namespace engine
