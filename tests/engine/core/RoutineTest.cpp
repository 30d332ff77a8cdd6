/*
 * Drives routines frame by frame with Step and RunFrames and checks in which frame a wait resumes
 * and what ends a routine. The small coroutines at the top report through a Trace or a counter
 * taken by reference, so these must live as long as the routine runs. Expected strings carry the
 * frame number, so an extra Step in a test shifts the numbers after it.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/Recorder.h"

using namespace engine;

namespace {
class Host : public Behaviour {
 public:
  ENGINE_TYPE(Host, Behaviour)
};

struct Trace {
  std::vector<std::string> steps;
  void operator()(const std::string& s) { steps.push_back(s + "@" + std::to_string(Time::frameCount())); }
};

Routine Waits(Trace& t) {
  t("begin");
  co_await Wait::NextFrame{};
  t("next");
  co_await Wait::Seconds{0.1f};
  t("seconds");
  co_await Wait::EndOfFrame{};
  t("eof");
  co_await Wait::FixedStep{};
  t("fixed");
}

Routine Forever(int& counter) {
  for (;;) {
    ++counter;
    co_await Wait::NextFrame{};
  }
}

Routine Child(Trace& t) {
  t("child");
  co_await Wait::NextFrame{};
  t("child done");
}

Routine Parent(Trace& t) {
  t("parent");
  co_await Child(t);
  t("parent done");
}

Routine WaitOn(RoutineHandle h, Trace& t) {
  co_await h;
  t("waited");
}
}  // namespace

TEST(Routines, FirstStepRunsInsideStartAndEachWaitResumesInItsPhase) {
  Engine engine;
  auto* host = SceneObject::Create("H")->AddComponent<Host>();
  Trace t;
  auto h = host->StartRoutine(Waits(t));
  ASSERT_EQ(t.steps, (std::vector<std::string>{"begin@0"}));
  engine.Step();
  EXPECT_EQ(t.steps.back(), "next@1");
  // The wait began in frame 1 at 0.0333 s, so its 0.1 s are up at 0.1333 s, in frame 4. The end of
  // that same frame resumes the next wait, which is why two steps carry @4.
  engine.RunFrames(3);  // t = 0.1333
  ASSERT_EQ(t.steps.size(), 4u);
  EXPECT_EQ(t.steps[2], "seconds@4");
  EXPECT_EQ(t.steps[3], "eof@4");
  engine.Step();
  EXPECT_EQ(t.steps.back(), "fixed@5");
  EXPECT_TRUE(h.done());
}

TEST(Routines, SecondsWaitUsesScaledTimeAndFreezesAtZeroScale) {
  Engine engine;
  auto* host = SceneObject::Create("H")->AddComponent<Host>();
  bool done = false;
  // The flag is a parameter because parameters are kept in the coroutine frame, while a capture
  // would stay in the lambda object.
  auto co = [](bool& d) -> Routine {
    co_await Wait::Seconds{0.5f};
    d = true;
  };
  host->StartRoutine(co(done));
  Time::SetTimeScale(0);
  engine.RunFrames(60);
  EXPECT_FALSE(done);
  Time::SetTimeScale(2);
  engine.RunFrames(7);  // 7 * 2/30 = 0.4667
  EXPECT_FALSE(done);
  // The eighth frame brings scaled time to 0.5333 s, past the 0.5 s asked for.
  engine.Step();
  EXPECT_TRUE(done);
}

TEST(Routines, StopOnOwnerDeactivationAndDestructionButNotOnDisable) {
  Engine engine;
  auto* obj = SceneObject::Create("H");
  auto* host = obj->AddComponent<Host>();
  int counter = 0;
  auto h = host->StartRoutine(Forever(counter));
  engine.RunFrames(2);
  // One count from the start itself and one from each of the two frames.
  EXPECT_EQ(counter, 3);
  host->SetEnabled(false);
  engine.Step();
  EXPECT_EQ(counter, 4);
  obj->SetActive(false);
  EXPECT_TRUE(h.done());
  obj->SetActive(true);
  engine.Step();
  // Deactivation ended the routine for good: activating the object again does not revive it.
  EXPECT_EQ(counter, 4);

  int other = 0;
  auto h2 = host->StartRoutine(Forever(other));
  Object::DestroyImmediate(obj);
  EXPECT_TRUE(h2.done());
}

TEST(Routines, RefusedOnInactiveObject) {
  Engine engine;
  LogCapture logs;
  auto* obj = SceneObject::Create("H");
  auto* host = obj->AddComponent<Host>();
  obj->SetActive(false);
  int counter = 0;
  EXPECT_FALSE(host->StartRoutine(Forever(counter)).valid());
  // Calling Forever only creates the routine, so a refused start leaves its body unrun.
  EXPECT_EQ(counter, 0);
  EXPECT_TRUE(logs.Contains("inactive"));
}

TEST(Routines, NestedRoutineAndWaitingOnAStoppedRoutine) {
  Engine engine;
  auto* host = SceneObject::Create("H")->AddComponent<Host>();
  Trace t;
  host->StartRoutine(Parent(t));
  EXPECT_EQ(t.steps, (std::vector<std::string>{"parent@0", "child@0"}));
  engine.Step();
  EXPECT_EQ(t.steps, (std::vector<std::string>{"parent@0", "child@0", "child done@1", "parent done@1"}));

  int counter = 0;
  auto forever = host->StartRoutine(Forever(counter));
  Trace w;
  host->StartRoutine(WaitOn(forever, w));
  engine.RunFrames(3);
  EXPECT_TRUE(w.steps.empty());
  forever.Stop();
  engine.Step();
  // A stopped routine counts as finished for those waiting on it. The frame is 1 + 3 + 1 = 5.
  EXPECT_EQ(w.steps, (std::vector<std::string>{"waited@5"}));
}

TEST(Routines, ConditionWaitsAndCustomWait) {
  Engine engine;
  auto* host = SceneObject::Create("H")->AddComponent<Host>();
  bool flag = false;
  int stage = 0;
  auto co = [](bool& f, int& s) -> Routine {
    co_await Wait::Until{[&f] { return f; }};
    s = 1;
    co_await Wait::While{[&f] { return f; }};
    s = 2;
  };
  host->StartRoutine(co(flag, stage));
  engine.RunFrames(3);
  EXPECT_EQ(stage, 0);
  flag = true;
  engine.Step();
  EXPECT_EQ(stage, 1);
  engine.Step();
  // The flag is still true, so the While wait holds the routine at stage 1.
  EXPECT_EQ(stage, 1);
  flag = false;
  engine.Step();
  EXPECT_EQ(stage, 2);
}

TEST(Routines, RoutineStoppingItselfEndsAtItsNextWait) {
  Engine engine;
  auto* host = SceneObject::Create("H")->AddComponent<Host>();
  int after = 0;
  RoutineHandle self;
  auto co = [](RoutineHandle& me, int& a) -> Routine {
    // This wait is needed: the first step runs inside StartRoutine, before the returned handle has
    // been assigned to self.
    co_await Wait::NextFrame{};
    me.Stop();
    ++a;
    co_await Wait::NextFrame{};
    ++a;
  };
  self = host->StartRoutine(co(self, after));
  engine.RunFrames(3);
  // Stop does not cut off the running step, so the first increment happens and the second does
  // not.
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(self.done());
}
