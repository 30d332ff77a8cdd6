/*
 * Checks scene loading, the frame clock and the random source. Register sets up scenes that hold
 * one Recorder, whose log then shows the order in which the old scene goes and the new one wakes.
 * The log is declared before the Engine and so destroyed after it, which keeps the recorders'
 * pointer valid while the engine goes away.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/Recorder.h"

using namespace engine;
using Log = std::vector<std::string>;

namespace {
void Register(const std::string& name, Log& log) {
  // The name is captured by value because the builder runs later, at the load; the log is captured
  // by reference and must still exist then.
  SceneManager::RegisterScene(name, [name, &log](Scene&, std::string&) {
    auto* o = SceneObject::Create(name + "-root");
    AddRecorder(o, log, name);
    return true;
  });
}
}  // namespace

TEST(Scenes, SingleLoadReplacesScenesKeepsSurvivorsAndRaisesLoadedAfterCreation) {
  Log log;
  Engine engine;
  Register("A", log);
  Register("B", log);
  SceneManager::sceneLoaded().Add(static_cast<const void*>(&log), [&](Scene* s, LoadSceneMode m) {
    log.push_back("loaded " + s->name() + (m == LoadSceneMode::Single ? " single" : " additive"));
  });
  ASSERT_TRUE(SceneManager::LoadScene("A"));
  EXPECT_EQ(log, (Log{"A.Awake", "A.OnEnable", "loaded A single"}));
  auto* survivor = SceneObject::Create("survivor");
  auto* survivorChild = SceneObject::Create("child", survivor->transform());
  SceneManager::DontDestroyOnLoad(survivorChild);  // the topmost object survives
  // A Ref turns false when its object is destroyed, which a raw pointer could not show.
  Ref<SceneObject> aRoot = SceneManager::GetActiveScene()->GetRootGameObjects()[0];
  log.clear();
  ASSERT_TRUE(SceneManager::LoadScene("B"));
  EXPECT_EQ(log, (Log{"A.OnDisable", "A.OnDestroy", "B.Awake", "B.OnEnable", "loaded B single"}));
  EXPECT_FALSE(aRoot);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "B");
  EXPECT_EQ(survivor->scene(), SceneManager::dontDestroyOnLoadScene());
  EXPECT_TRUE(survivor->activeInHierarchy());
}

TEST(Scenes, LoadRequestedInsideFrameHappensAtItsEnd) {
  Log log;
  Engine engine;
  Register("A", log);
  Register("B", log);
  SceneManager::LoadScene("A");
  auto* r = SceneManager::GetActiveScene()->GetRootGameObjects()[0]->GetComponent<Recorder>();
  r->onUpdate = [](Recorder& self) {
    SceneManager::LoadScene("B");
    self.onUpdate = nullptr;
  };
  engine.Step();
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "B");
  // Scene A finishes the frame in which the load was requested, LateUpdate included, before B
  // replaces it.
  EXPECT_EQ(std::count(log.begin(), log.end(), "A.LateUpdate"), 1);
}

TEST(Scenes, UnknownOrFailingSceneKeepsTheCurrentOne) {
  Log log;
  Engine engine;
  LogCapture logs;
  Register("A", log);
  SceneManager::RegisterScene("Broken", [](Scene&, std::string& error) {
    SceneObject::Create("half");
    error = "bad data";
    return false;
  });
  SceneManager::LoadScene("A");
  EXPECT_FALSE(SceneManager::LoadScene("Nope"));
  EXPECT_FALSE(SceneManager::LoadScene("Broken"));
  EXPECT_TRUE(logs.Contains("bad data"));
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "A");
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  // What the builder made before it failed must not turn up in the scene that stays.
  EXPECT_EQ(SceneManager::GetActiveScene()->Find("half"), nullptr);
}

TEST(Scenes, BackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  Log log;
  Engine engine;
  Register("A", log);
  Register("B", log);
  SceneManager::LoadScene("A");
  auto op = SceneManager::LoadSceneAsync("B");
  ASSERT_TRUE(op);
  op->allowSceneActivation = false;
  // An unknown name gives a null operation at once, and the load already under way is not
  // disturbed.
  EXPECT_FALSE(SceneManager::LoadSceneAsync("Nope"));
  int completed = 0;
  op->completed.Add(static_cast<const void*>(&completed), [&](AsyncOperation*) { ++completed; });
  for (int i = 0; i < 10; ++i) engine.Step();
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "A");
  // While activation is held back, nothing in B has woken.
  EXPECT_EQ(std::count(log.begin(), log.end(), "B.Awake"), 0);
  op->allowSceneActivation = true;
  engine.Step();
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "B");
}

TEST(Time, ScaledUnscaledFixedAndMaximumDelta) {
  Engine engine;
  engine.Step();
  EXPECT_NEAR(Time::deltaTime(), 1.0f / 30, 1e-6);
  Time::SetTimeScale(0.5f);
  engine.Step();
  EXPECT_NEAR(Time::deltaTime(), 1.0f / 60, 1e-6);
  EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0f / 30, 1e-6);
  // One frame at full scale and one at half: 0.0333 + 0.0167 = 0.05.
  EXPECT_NEAR(Time::time(), 1.0f / 30 + 1.0f / 60, 1e-6);
  Time::SetTimeScale(0);
  long fixedBefore = engine.time().fixedStepCount;
  engine.RunFrames(10);
  // Fixed steps follow scaled time, so none run at scale 0, while the frame count goes on: 2 + 10
  // = 12.
  EXPECT_EQ(engine.time().fixedStepCount, fixedBefore);
  EXPECT_EQ(Time::frameCount(), 12);
  Time::SetTimeScale(1);
  Application::SetTargetFrameRate(10);
  Time::SetMaximumDeltaTime(0.05f);
  float before = Time::time();
  engine.Step();
  // At 10 frames a second a frame takes 0.1 s. The maximum cuts the scaled step to 0.05 and leaves
  // the unscaled one whole.
  EXPECT_NEAR(Time::time() - before, 0.05f, 1e-6);
  EXPECT_NEAR(Time::unscaledDeltaTime(), 0.1f, 1e-6);
}

TEST(Random, SeededSourceRepeats) {
  Random::InitState(42);
  std::vector<int> a;
  for (int i = 0; i < 8; ++i) a.push_back(Random::Range(0, 100));
  Random::InitState(42);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Random::Range(0, 100), a[i]);
  for (int i = 0; i < 1000; ++i) {
    float v = Random::Range(-1.0f, 2.0f);
    EXPECT_GE(v, -1.0f);
    EXPECT_LE(v, 2.0f);
    int k = Random::Range(3, 5);
    // The integer range leaves out its upper bound, so 5 cannot come up.
    EXPECT_TRUE(k == 3 || k == 4);
  }
  // An empty range gives its lower bound.
  EXPECT_EQ(Random::Range(5, 5), 5);
}
