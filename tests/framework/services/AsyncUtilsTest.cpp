/*
 * Drives delayed actions, end-of-frame actions and the routine helpers (parallel, series, timeout,
 * wait-while) by stepping an engine by hand, so game time moves only when a test steps it. A frame
 * is 1/30 s at time scale 1, which is how delays turn into frame counts: 0.5 s is 15 frames.
 * Routines report through shared counters, and the tests compare those with the frames stepped.
 * What a scene change cancels is read from the captured log as well as from the actions that did
 * not run.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/Hooks.h"
#include "framework/services/AsyncUtils.h"

using namespace engine;

namespace {

constexpr const char* kAbortLine = "Aborting delayed actions because scene was changed.";

// The routine utilities on an object that survives scene loads, as under the root service object.
class AsyncUtilsTest : public ::testing::Test {
 protected:
  // The service object is marked to survive loads and AsyncUtils goes under it, so loading Menu
  // leaves `async` usable. `caller` gets no such mark and belongs to Level, so a test that loads
  // Menu must not use it afterwards.
  void SetUp() override {
    fwtest::RegisterEmptyScene("Level");
    fwtest::RegisterEmptyScene("Menu");
    ASSERT_TRUE(SceneManager::LoadScene("Level"));
    auto* services = SceneObject::Create("MainSystem");
    SceneManager::DontDestroyOnLoad(services);
    async = SceneObject::Create("AsyncUtils", services->transform())->AddComponent<AsyncUtils>();
    caller = SceneObject::Create("Caller")->AddComponent<fwtest::Hooks>();
  }

  // Frames until `done` holds, at most `limit`.
  int FramesUntil(const std::function<bool()>& done, int limit = 600) {
    int frames = 0;
    // The condition is tested before each step, so something already done gives 0. Reaching the
    // limit is no failure in itself: 600 frames (20 s) are simply returned, and the caller's own
    // checks have to notice.
    while (!done() && frames < limit) {
      engine.Step();
      ++frames;
    }
    return frames;
  }

  Engine engine;
  AsyncUtils* async = nullptr;
  fwtest::Hooks* caller = nullptr;
  LogCapture log;
};

// The counter is a shared_ptr taken by value because a coroutine keeps its parameters in its own
// frame: the routine may outlive the test's locals and still write to a live int.
Routine Lasting(float seconds, std::shared_ptr<int> endedAtFrame) {
  co_await Wait::Seconds{seconds};
  *endedAtFrame = int(Time::frameCount());
}

// Never ends by itself, so a counter that stands still proves that the routine was stopped from
// outside.
Routine Ticking(std::shared_ptr<int> ticks) {
  while (true) {
    ++*ticks;
    co_await Wait::NextFrame{};
  }
}

}  // namespace

TEST_F(AsyncUtilsTest, DelayedActionRunsAfterItsGameTimeOnALaterFrame) {
  int ranAt = -1;
  async->DelayedAction([&] { ranAt = int(Time::frameCount()); }, 0.0f);
  EXPECT_EQ(ranAt, -1);
  // Even a delay of 0 waits for a step: nothing runs inside the call itself, and the action comes
  // in frame 1.
  engine.Step();
  EXPECT_EQ(ranAt, 1);

  float ranAtTime = -1.0f;
  float startedAt = Time::time();
  async->DelayedAction([&] { ranAtTime = Time::time(); }, 0.5f);
  FramesUntil([&] { return ranAtTime >= 0.0f; });
  EXPECT_NEAR(ranAtTime - startedAt, 0.5f, 1.0f / 30.0f + 1e-4f);
}

TEST_F(AsyncUtilsTest, SceneLoadCancelsPendingDelayedActionsWithOneLinePerAction) {
  int ran = 0;
  async->DelayedAction([&] { ++ran; }, 0.5f);
  async->DelayedAction([&] { ++ran; }, 2.0f);
  async->DelayedAction([&] { ++ran; }, 3.0f);
  // 30 frames are 1 s: the 0.5 s action has run while the 2 s and 3 s ones are pending, hence two
  // abort lines after the load.
  engine.RunFrames(30);
  EXPECT_EQ(ran, 1);
  ASSERT_TRUE(SceneManager::LoadScene("Menu"));
  EXPECT_EQ(log.Count(kAbortLine), 2);
  // Four more seconds pass both old deadlines, so a cancelled action that still ran would show in
  // `ran`.
  engine.RunFrames(120);
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(async->_delayedRoutines.empty());
  // Later actions are not affected by the earlier cancel.
  async->DelayedAction([&] { ++ran; }, 0.1f);
  engine.RunFrames(5);
  EXPECT_EQ(ran, 2);
}

TEST_F(AsyncUtilsTest, SceneLoadRequestedInsideAFrameCancelsToo) {
  int ran = 0;
  async->DelayedAction([&] { ++ran; }, 2.0f);
  engine.RunFrames(30);
  caller->onUpdate = [](fwtest::Hooks&) { SceneManager::LoadScene("Menu"); };
  engine.Step();
  EXPECT_EQ(log.Count(kAbortLine), 1);
  // With these, 91 frames or about 3 s have passed, well beyond the 2 s delay.
  engine.RunFrames(60);
  EXPECT_EQ(ran, 0);
}

TEST_F(AsyncUtilsTest, TimeScaleZeroFreezesDelayedActions) {
  int ran = 0;
  Time::SetTimeScale(0.0f);
  async->DelayedAction([&] { ++ran; }, 0.5f);
  engine.RunFrames(90);
  EXPECT_EQ(ran, 0);
  Time::SetTimeScale(1.0f);
  // The 90 frozen frames count for nothing, so the full 0.5 s (15 frames) is still to come; the
  // sixteenth is slack.
  engine.RunFrames(16);
  EXPECT_EQ(ran, 1);
}

TEST_F(AsyncUtilsTest, StoppingTheReturnedHandleDoesNotCancelTheAction) {
  int ran = 0;
  RoutineHandle handle = async->DelayedAction([&] { ++ran; }, 0.2f);
  handle.Stop();
  // The delay of 0.2 s is 6 frames. The action still comes, so a caller cannot use this handle to
  // cancel it.
  engine.RunFrames(10);
  EXPECT_EQ(ran, 1);
}

TEST_F(AsyncUtilsTest, DoNextFrameRunsAtTheEndOfTheCurrentFrame) {
  std::vector<std::string> order;
  // Created after `caller` so that its update comes later in the same frame; the expected order
  // depends on that.
  auto* late = SceneObject::Create("Late")->AddComponent<fwtest::Hooks>();
  caller->onUpdate = [&](fwtest::Hooks&) {
    if (Time::frameCount() != 2) return;
    order.push_back("update");
    async->DoNextFrame([&] { order.push_back("action " + std::to_string(Time::frameCount())); });
  };
  late->onUpdate = [&](fwtest::Hooks&) {
    if (Time::frameCount() == 2) order.push_back("later update");
  };
  engine.RunFrames(4);
  EXPECT_EQ(order, (std::vector<std::string>{"update", "later update", "action 2"}));
}

TEST_F(AsyncUtilsTest, DoNextFrameSurvivesSceneLoads) {
  int ran = 0;
  async->DoNextFrame([&] { ++ran; });
  ASSERT_TRUE(SceneManager::LoadScene("Menu"));
  engine.Step();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(log.Count(kAbortLine), 0);
}

TEST_F(AsyncUtilsTest, ParallelEndsWhenTheLastRoutineHasEnded) {
  auto a = std::make_shared<int>(-1), b = std::make_shared<int>(-1), c = std::make_shared<int>(-1);
  // The longest routine stands in the middle, so waiting for just the first or the last of the
  // list would end too early and fail.
  std::vector<Routine> routines;
  routines.push_back(Lasting(0.2f, a));
  routines.push_back(Lasting(0.5f, b));
  routines.push_back(Lasting(0.3f, c));
  RoutineHandle parallel = caller->StartRoutine(async->CoStartRoutinesParallel(std::move(routines)));
  // No step came before this, so `frames` equals Time::frameCount() and can be compared with *b.
  int frames = FramesUntil([&] { return parallel.done(); });
  EXPECT_GT(*a, 0);
  EXPECT_GT(*c, 0);
  EXPECT_LT(*a, *b);
  EXPECT_LT(*c, *b);
  // It ends at its first check after the last one ended.
  EXPECT_GE(frames, *b);
  EXPECT_LE(frames - *b, 1);
}

TEST_F(AsyncUtilsTest, ParallelWithNoRoutinesEndsAtItsFirstCheck) {
  RoutineHandle parallel = caller->StartRoutine(async->CoStartRoutinesParallel({}));
  EXPECT_FALSE(parallel.done());
  engine.Step();
  EXPECT_TRUE(parallel.done());
}

TEST_F(AsyncUtilsTest, ParallelStoppedEarlyLeavesItsRoutinesRunningSafely) {
  auto ended = std::make_shared<int>(-1);
  std::vector<Routine> routines;
  routines.push_back(Lasting(0.3f, ended));
  RoutineHandle parallel = caller->StartRoutine(async->CoStartRoutinesParallel(std::move(routines)));
  engine.Step();
  parallel.Stop();
  // The routine needs 9 frames for its 0.3 s and gets there although the one that started it was
  // stopped after a single frame.
  engine.RunFrames(15);
  EXPECT_GT(*ended, 0);
}

TEST_F(AsyncUtilsTest, SeriesRunsOneAfterAnotherAndLogsEachByItsLabel) {
  auto first = std::make_shared<int>(-1), second = std::make_shared<int>(-1);
  std::vector<Routine> routines;
  routines.push_back(Lasting(0.2f, first).Named("CoFirst"));
  routines.push_back(Lasting(0.2f, second).Named("CoSecond"));
  RoutineHandle series = caller->StartRoutine(async->CoStartRoutinesSeries(std::move(routines)));
  FramesUntil([&] { return series.done(); });
  // 0.2 s are 6 frames, so this gap shows that the second routine began only once the first had
  // ended.
  EXPECT_GE(*second - *first, 6);
  std::vector<std::string> lines;
  for (auto& l : log.lines()) lines.push_back(l.text);
  // The whole captured log is compared, so any other line logged since the fixture was built fails
  // the test too.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "[AsyncUtils::CoStartRoutinesSeries] CoFirst start.",
                       "[AsyncUtils::CoStartRoutinesSeries] CoFirst done.",
                       "[AsyncUtils::CoStartRoutinesSeries] CoSecond start.",
                       "[AsyncUtils::CoStartRoutinesSeries] CoSecond done.",
                   }));
}

TEST_F(AsyncUtilsTest, TimeoutStopsARoutineThatLastsLonger) {
  auto ticks = std::make_shared<int>(0);
  RoutineHandle guarded = caller->StartRoutine(async->StartRoutineWithTimeout(Ticking(ticks), 1.0f));
  int frames = FramesUntil([&] { return guarded.done(); });
  EXPECT_NEAR(frames, 30, 1);
  int ticksAtTimeout = *ticks;
  engine.RunFrames(10);
  EXPECT_EQ(*ticks, ticksAtTimeout);
}

TEST_F(AsyncUtilsTest, TimeoutEndsAtItsFirstCheckAfterAnEarlierEnd) {
  auto ended = std::make_shared<int>(-1);
  RoutineHandle guarded = caller->StartRoutine(async->StartRoutineWithTimeout(Lasting(0.3f, ended), 5.0f));
  FramesUntil([&] { return guarded.done(); });
  EXPECT_GT(*ended, 0);
  EXPECT_LE(int(Time::frameCount()) - *ended, 1);
}

TEST_F(AsyncUtilsTest, WaitWhileWithTimeout) {
  struct Case {
    bool predicate;
    float timeout;
    int frames;  // until the wait ends
  };
  // A predicate that is false from the start, or a timeout of zero or less, ends the wait at once;
  // 0.5 s gives 15 frames.
  const Case cases[] = {{true, 0.5f, 15}, {false, 0.5f, 0}, {true, 0.0f, 0}, {true, -1.0f, 0}};
  for (const auto& c : cases) {
    bool value = c.predicate;
    RoutineHandle wait = caller->StartRoutine(AsyncUtils::WaitWhileWithTimeout([&] { return value; }, c.timeout));
    EXPECT_NEAR(FramesUntil([&] { return wait.done(); }), c.frames, 1) << c.predicate << " " << c.timeout;
  }
}

TEST_F(AsyncUtilsTest, WaitWhileWithTimeoutEndsOnceThePredicateTurnsFalse) {
  bool busy = true;
  // The timeout is 300 frames away, so after 6 frames only the predicate can have ended the wait.
  RoutineHandle wait = caller->StartRoutine(AsyncUtils::WaitWhileWithTimeout([&] { return busy; }, 10.0f));
  engine.RunFrames(5);
  EXPECT_FALSE(wait.done());
  busy = false;
  engine.Step();
  EXPECT_TRUE(wait.done());
}
