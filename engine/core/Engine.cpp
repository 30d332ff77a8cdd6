#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
Engine* current = nullptr;
constexpr double kEpsilon = 1e-9;
}  // namespace

Engine::Engine() : previous_(current) { current = this; }

Engine::~Engine() {
  DestroyEverything();
  ownedModules_.clear();
  current = previous_;
}

Engine& Engine::Current() {
  if (!current) {
    std::fputs("engine: no engine is current; make an engine::Engine before using scenes, objects or time\n",
               stderr);
    std::abort();
  }
  return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

void Engine::DestroyEverything() {
  shuttingDown = true;
  for (int guard = 0; guard < 16; ++guard) {
    bool any = false;
    for (auto& s : scenes_) {
      if (!s->roots().empty()) any = true;
      s->DestroyAll();
    }
    if (dontDestroyScene && !dontDestroyScene->roots().empty()) {
      any = true;
      dontDestroyScene->DestroyAll();
    }
    if (!any) break;
  }
  for (auto& r : routines_) r->done = true;
  routines_.clear();
  scenes_.clear();
  dontDestroyScene.reset();
  pendingLoads.clear();
}

void Engine::AddModule(EngineModule* module) {
  if (std::find(modules_.begin(), modules_.end(), module) == modules_.end()) modules_.push_back(module);
}
void Engine::RemoveModule(EngineModule* module) { std::erase(modules_, module); }

void Engine::QueueTrackedMove(Transform* t) { trackedMoves_.emplace_back(t); }

void Engine::TakeTrackedMoves(std::vector<Ref<Transform>>& out) {
  out.swap(trackedMoves_);
  trackedMoves_.clear();
}

// --- behaviours ---

void Engine::RegisterUpdate(Behaviour* b) {
  if (b->updateSlot_ >= 0) return;
  b->updateSlot_ = int(updates_.size());
  updates_.push_back(b);
}

void Engine::UnregisterUpdate(Behaviour* b) {
  if (b->updateSlot_ < 0) return;
  updates_[b->updateSlot_] = nullptr;
  b->updateSlot_ = -1;
  ++updateHoles_;
  if (iterating_ == 0) CompactUpdates();
}

void Engine::CompactUpdates() {
  if (updateHoles_ == 0) return;
  size_t w = 0;
  for (size_t r = 0; r < updates_.size(); ++r) {
    if (!updates_[r]) continue;
    updates_[w] = updates_[r];
    updates_[w]->updateSlot_ = int(w);
    ++w;
  }
  updates_.resize(w);
  updateHoles_ = 0;
}

void Engine::QueueStart(Behaviour* b) {
  if (b->startQueued_ || b->started_) return;
  b->startQueued_ = true;
  startQueue_.emplace_back(b);
}

void Engine::RunPendingStarts() {
  for (int guard = 0; guard < 100 && !startQueue_.empty(); ++guard) {
    auto batch = std::move(startQueue_);
    startQueue_.clear();
    for (auto& ref : batch) {
      Behaviour* b = ref.get();
      if (!b) continue;
      b->startQueued_ = false;
      if (b->started_ || !b->isActiveAndEnabled()) continue;
      b->started_ = true;
      b->Start();
    }
  }
}

// The update list in its order; behaviours that leave it during the pass are skipped, those that
// join it wait for the next pass.
template <class Call>
void Engine::ForEachUpdating(bool startedOnly, Call call) {
  ++iterating_;
  size_t n = updates_.size();
  for (size_t i = 0; i < n && i < updates_.size(); ++i) {
    Behaviour* b = updates_[i];
    if (!b || (startedOnly && !b->started_)) continue;
    call(*b);
  }
  --iterating_;
  if (iterating_ == 0) CompactUpdates();
}

void Engine::RunBehaviours(int pass) {
  ForEachUpdating(true, [pass](Behaviour& b) {
    switch (pass) {
      case 0: b.FixedUpdate(); break;
      case 1: b.Update(); break;
      default: b.LateUpdate(); break;
    }
  });
}

// --- the platform's focus and pause ---

void Engine::ReportApplicationState(bool pause, bool value) { (pause ? pauseReports_ : focusReports_).push_back(value); }

void Engine::TellApplicationState() {
  // The oldest report of each kind that changes something; reports that change nothing go.
  auto next = [](std::deque<bool>& reports, bool now) -> std::optional<bool> {
    while (!reports.empty()) {
      const bool value = reports.front();
      reports.pop_front();
      if (value != now) return value;
    }
    return std::nullopt;
  };
  const std::optional<bool> focus = next(focusReports_, focused_);
  const std::optional<bool> pause = next(pauseReports_, paused_);
  auto tellFocus = [&] {
    if (!focus) return;
    focused_ = *focus;
    ForEachUpdating(false, [v = *focus](Behaviour& b) { b.OnApplicationFocus(v); });
  };
  auto tellPause = [&] {
    if (!pause) return;
    paused_ = *pause;
    ForEachUpdating(false, [v = *pause](Behaviour& b) { b.OnApplicationPause(v); });
  };
  // Going away the focus goes first; coming back the app resumes before it has the focus again.
  if (pause && !*pause) {
    tellPause();
    tellFocus();
  } else {
    tellFocus();
    tellPause();
  }
}

// --- frame loop ---

void Engine::Step() {
  Engine* saved = current;
  current = this;
  inFrame_ = true;
  auto& t = time_;
  ++t.frameCount;
  int fps = t.targetFrameRate > 0 ? t.targetFrameRate : 0;
  float frame = fps > 0 ? 1.0f / float(fps) : t.steppedFrameSeconds;
  t.unscaledDeltaTime = frame;
  t.realtime += frame;
  t.unscaledTime += frame;
  float capped = std::min(frame, t.maximumDeltaTime);
  t.deltaTime = capped * t.timeScale;
  t.time += double(t.deltaTime);
  TellApplicationState();

  // Fixed steps catch up with the scaled time.
  double fixed = double(t.fixedDeltaTime);
  while (t.fixedTime + fixed <= t.time + kEpsilon) {
    t.fixedTime += fixed;
    t.inFixedStep = true;
    RunPendingStarts();
    RunBehaviours(0);
    for (auto* m : std::vector<EngineModule*>(modules_)) m->FixedSimulate(t.fixedDeltaTime);
    for (auto* m : std::vector<EngineModule*>(modules_)) m->FixedDispatch();
    ++t.fixedStepCount;
    RunRoutines(WaitKind::FixedStep);
    t.inFixedStep = false;
  }

  for (auto* m : std::vector<EngineModule*>(modules_)) m->Input();
  RunPendingStarts();
  RunBehaviours(1);
  RunRoutines(WaitKind::None);
  for (auto* m : std::vector<EngineModule*>(modules_)) m->Animate(t.deltaTime);
  RunBehaviours(2);
  for (auto* m : std::vector<EngineModule*>(modules_)) m->Render();
  RunRoutines(WaitKind::EndOfFrame);
  ProcessDestroyQueue(false);
  inFrame_ = false;
  ProcessSceneLoads();
  current = saved;
}

void Engine::RunFrames(int frames) {
  for (int i = 0; i < frames && !quitRequested; ++i) Step();
}

// --- destruction ---

void Engine::QueueDestroy(Object* object, float delay) {
  double at = delay > 0 ? time_.time + double(delay) : -1.0;
  destroyQueue_.push_back({Ref<Object>(object), at});
}

void Engine::ProcessDestroyQueue(bool all) {
  // Destruction steps may queue more; those due now go in the same pass.
  for (int guard = 0; guard < 100; ++guard) {
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& d : destroyQueue_) {
      if (all || d.at < 0 || d.at <= time_.time + kEpsilon)
        due.push_back(d);
      else
        later.push_back(d);
    }
    destroyQueue_ = std::move(later);
    if (due.empty()) return;
    for (auto& d : due)
      if (Object* o = d.target.get()) o->EngineDestroyNow();
  }
}

// --- routines ---

RoutineHandle Engine::StartRoutine(Behaviour* owner, Routine routine) {
  if (!routine.valid()) return {};
  auto state = std::make_shared<RoutineState>();
  state->label = routine.label();
  state->coroutine = routine.Release();
  state->coroutine.promise().state = state.get();
  state->owner = owner;
  owner->routines_.push_back(state);
  routines_.push_back(state);
  StepRoutine(state);
  return RoutineHandle(state);
}

void Engine::StartNested(RoutineState& parent, Routine nested) {
  if (!parent.owner) return;
  auto state = std::make_shared<RoutineState>();
  state->label = nested.label();
  state->coroutine = nested.Release();
  state->coroutine.promise().state = state.get();
  state->owner = parent.owner;
  parent.owner->routines_.push_back(state);
  routines_.push_back(state);
  parent.nested = state;
  for (auto& r : routines_)
    if (r.get() == &parent) state->parent = r;
  StepRoutine(state);
}

void Engine::StepRoutine(const std::shared_ptr<RoutineState>& state) {
  if (state->done || state->running) return;
  state->wait = WaitKind::None;
  state->awaited.reset();
  state->predicate = nullptr;
  state->custom.reset();
  state->running = true;
  state->coroutine.resume();
  state->running = false;
  if (state->coroutine.done() || state->stopRequested) FinishRoutine(state);
}

void Engine::StopRoutine(const std::shared_ptr<RoutineState>& state) {
  if (!state || state->done) return;
  if (state->running) {
    state->stopRequested = true;
    return;
  }
  FinishRoutine(state);
}

void Engine::FinishRoutine(const std::shared_ptr<RoutineState>& state) {
  if (state->done) return;
  state->done = true;
  if (state->owner) std::erase(state->owner->routines_, state);
  state->owner = nullptr;
  auto nested = std::move(state->nested);
  state->awaited.reset();
  if (state->coroutine) {
    state->coroutine.destroy();
    state->coroutine = {};
  }
  if (nested) StopRoutine(nested);
}

bool Engine::ReadyToResume(const RoutineState& s, WaitKind phase) const {
  const auto& t = time_;
  if (phase == WaitKind::FixedStep) return s.wait == WaitKind::FixedStep && s.waitFixed < t.fixedStepCount;
  if (phase == WaitKind::EndOfFrame) return s.wait == WaitKind::EndOfFrame;
  switch (s.wait) {
    case WaitKind::None:
    case WaitKind::NextFrame: return s.waitFrame < t.frameCount;
    case WaitKind::Seconds: return s.waitFrame < t.frameCount && t.time + kEpsilon >= s.until;
    case WaitKind::RealSeconds: return s.waitFrame < t.frameCount && t.realtime + kEpsilon >= s.until;
    case WaitKind::Until: return s.waitFrame < t.frameCount && s.predicate && s.predicate();
    case WaitKind::While: return s.waitFrame < t.frameCount && !(s.predicate && s.predicate());
    case WaitKind::Custom: return s.waitFrame < t.frameCount && !(s.custom && s.custom->keepWaiting());
    case WaitKind::Routine: return !s.awaited || s.awaited->done;
    default: return false;
  }
}

void Engine::RunRoutines(WaitKind phase) {
  // Routines started during the pass are appended and wait for the next one (their first step has
  // run already); indices stay valid while the list grows.
  size_t n = routines_.size();
  bool anyEnded = false;
  for (size_t i = 0; i < n; ++i) {
    RoutineState* s = routines_[i].get();
    if (s->done || s->running || !ReadyToResume(*s, phase)) continue;
    auto keep = routines_[i];
    StepRoutine(keep);
    anyEnded |= keep->done;
  }
  // A routine that ended lets the routines waiting on it go on in the same pass.
  for (int guard = 0; anyEnded && guard < 100; ++guard) {
    anyEnded = false;
    for (size_t i = 0; i < routines_.size(); ++i) {
      RoutineState* s = routines_[i].get();
      if (s->done || s->running || s->wait != WaitKind::Routine || (s->awaited && !s->awaited->done)) continue;
      auto keep = routines_[i];
      StepRoutine(keep);
      anyEnded = true;
    }
  }
  std::erase_if(routines_, [](auto& s) { return s->done; });
}

// --- scenes ---

Scene* Engine::SceneForNewRoot() {
  if (buildingScene_) return buildingScene_;
  if (activeScene_) return activeScene_;
  scenes_.push_back(std::make_unique<Scene>("Untitled"));
  Scene* scene = scenes_.back().get();
  scene->SetLive(true);
  activeScene_ = scene;
  return scene;
}

Scene* Engine::DontDestroyScene() {
  if (!dontDestroyScene) {
    dontDestroyScene = std::make_unique<Scene>("DontDestroyOnLoad");
    dontDestroyScene->SetLive(true);
  }
  return dontDestroyScene.get();
}

bool Engine::BuildScene(const std::string& name, Scene& scene, std::string& error) {
  Scene* saved = buildingScene_;
  buildingScene_ = &scene;
  bool ok = false;
  if (auto it = sceneBuilders.find(name); it != sceneBuilders.end())
    ok = it->second(scene, error);
  else if (sceneLoader)
    ok = sceneLoader(name, scene, error);
  else
    error = "no such scene";
  buildingScene_ = saved;
  return ok;
}

void Engine::IntegrateScene(std::unique_ptr<Scene> scene, LoadSceneMode mode) {
  if (mode == LoadSceneMode::Single) {
    auto old = std::move(scenes_);
    scenes_.clear();
    activeScene_ = nullptr;
    for (auto& s : old) {
      s->DestroyAll();
      for (auto* m : std::vector<EngineModule*>(modules_)) m->SceneUnloaded(s.get());
      sceneUnloaded.Raise(s.get());
    }
    // Objects that the destruction steps made in no scene end with the old scenes too.
    for (auto& s : scenes_) s->DestroyAll();
    scenes_.clear();
  }
  Scene* raw = scene.get();
  scenes_.push_back(std::move(scene));
  Scene* previous = activeScene_;
  if (mode == LoadSceneMode::Single || !activeScene_) {
    activeScene_ = raw;
    activeSceneChanged.Raise(previous, raw);
  }
  time_.levelLoadTime = time_.time;
  raw->SetLive(true);
  std::vector<Ref<SceneObject>> roots;
  for (auto& r : raw->roots()) roots.emplace_back(r.get());
  raw->SetAwakening(true);
  for (auto& r : roots)
    if (r) SceneObject::RefreshActive(r.get());
  raw->SetAwakening(false);
  sceneLoaded.Raise(raw, mode);
}

void Engine::ProcessSceneLoads() {
  if (pendingLoads.empty()) return;
  auto loads = pendingLoads;
  for (auto& op : loads) {
    if (op->stage == 0) {
      auto scene = std::make_unique<Scene>(op->sceneName);
      std::string error;
      if (!BuildScene(op->sceneName, *scene, error)) {
        Debug::LogError("Scene '" + op->sceneName + "' couldn't be loaded: " + error);
        op->failed = true;
        op->isDone = true;
        op->progress = 1.0f;
        op->stage = 2;
        op->completed.Raise(op.get());
        continue;
      }
      if (op->sync) {
        op->stage = 2;
        IntegrateScene(std::move(scene), op->mode);
        op->progress = 1.0f;
        op->isDone = true;
        op->completed.Raise(op.get());
        continue;
      }
      op->built = std::move(scene);
      op->progress = 0.9f;
      op->stage = 1;
      // A held load keeps its place in the queue; later loads wait behind it.
      if (!op->allowSceneActivation) break;
    } else if (op->stage == 1) {
      if (!op->allowSceneActivation) break;
      op->stage = 2;
      IntegrateScene(std::move(op->built), op->mode);
      op->progress = 1.0f;
      op->isDone = true;
      op->completed.Raise(op.get());
    }
  }
  std::erase_if(pendingLoads, [](auto& op) { return op->stage == 2; });
}

}  // namespace engine
