/*
 * Checks the time helpers: the countdown timer, the global time scale, the texts for seconds and
 * time stamps, and two small pieces that wait or run in order. Tests that depend on frames create
 * an Engine and step it, at 1/30 s of real time a frame; the formatter, the stamps, the sequencer
 * and the bare wait are called directly. Time scale is global state that the timer counts by and
 * the scaler writes during a step, so those tests read it after stepping.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/Hooks.h"
#include "framework/core/TasksSequencer.h"
#include "framework/core/TimeLapse.h"
#include "framework/core/TimeScaler.h"
#include "framework/core/Timer.h"
#include "framework/core/TimerFormatter.h"
#include "framework/core/Timestamp.h"
#include "framework/core/WaitEnterAndExitCond.h"

using namespace engine;
using Tolvan::TimeScaler;
using Tolvan::TimerFormatter;

namespace {
// Notes how often the timer ran out and at what real time it last did. The -1 stands until the
// first time-out, so a timer that never fires cannot pass for one that fired at zero.
struct TimeOutCounter {
  int count = 0;
  float unscaledAt = -1.0f;
  void OnTimeOut() {
    ++count;
    unscaledAt = Time::unscaledTime();
  }
};
}  // namespace

TEST(Timer, DoesNotCountUntilResetOrResumed) {
  Engine engine;
  auto* timer = SceneObject::Create("Timer")->AddComponent<Timer>();
  timer->time = 1.0f;
  // Writing the time field does not start the countdown; ten frames later it still holds the full
  // second.
  engine.RunFrames(10);
  EXPECT_FLOAT_EQ(timer->time, 1.0f);
  EXPECT_FALSE(timer->IsCounting());
}

TEST(Timer, AtTimeScale2ExpiresAfterHalfTheRealTimeAndRaisesOnce) {
  Engine engine;
  auto* timer = SceneObject::Create("Level timer")->AddComponent<Timer>();
  TimeOutCounter counter;
  timer->onTimeOutEvent.Add(&counter, &TimeOutCounter::OnTimeOut);
  Time::SetTimeScale(2.0f);
  timer->Reset(3.0f);
  // At scale 2 a frame of 1/30 s counts for 1/15 s, so 3 seconds are used up after about 45
  // frames, 1.5 s of real time. The 120 frames go well past that, so a second time-out would be
  // counted.
  engine.RunFrames(120);
  EXPECT_EQ(counter.count, 1);
  EXPECT_NEAR(counter.unscaledAt, 1.5f, 1.0f / 30.0f + 1e-4f);
  EXPECT_FLOAT_EQ(timer->time, 0.0f);
  EXPECT_FALSE(timer->IsCounting());
  // The remaining time stops at zero, but the accumulator may run over by the last frame's share,
  // up to 1/15 s at this scale.
  EXPECT_NEAR(timer->timeAccumulator, 3.0f, 1.0f / 15.0f + 1e-4f);
}

TEST(Timer, PauseKeepsTheTimeAndAResumedExpiredTimerExpiresAgain) {
  Engine engine;
  auto* timer = SceneObject::Create("Timer")->AddComponent<Timer>();
  TimeOutCounter counter;
  timer->onTimeOutEvent.Add(&counter, &TimeOutCounter::OnTimeOut);
  timer->Reset(1.0f);
  engine.RunFrames(15);
  timer->Pause();
  // About half a second is left after 15 frames. The value is taken after Pause and compared with
  // itself later, so the test does not depend on the exact rest.
  float left = timer->time;
  engine.RunFrames(30);
  EXPECT_FLOAT_EQ(timer->time, left);
  EXPECT_EQ(counter.count, 0);
  timer->Resume();
  engine.RunFrames(20);
  EXPECT_EQ(counter.count, 1);
  // The timer stands at zero and is not reset. Resuming makes it count again, so the very next
  // frame finds no time left and raises the event a second time.
  timer->Resume();
  engine.Step();
  EXPECT_EQ(counter.count, 2);
  EXPECT_FLOAT_EQ(timer->time, 0.0f);
}

TEST(TimeScaler, DoubleSpeedTakesOneFrameAndPauseClearsIt) {
  Engine engine;
  TimeScaler* scaler = TimeScaler::Get();
  engine.Step();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  scaler->_x2 = true;
  engine.Step();
  // The flag is noticed in one step and takes effect in the next, hence the unchanged scale here.
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  engine.Step();
  EXPECT_FLOAT_EQ(Time::timeScale(), 2.0f);
  scaler->Pause();
  EXPECT_FALSE(scaler->_x2);
  engine.Step();
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
  // A second frame, because double speed acts a frame late: a flag left set by Pause would lift
  // the scale off zero only now.
  engine.Step();
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
  scaler->Resume();
  engine.Step();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST(TimeScaler, DoubleSpeedRaisesAPauseAndEndsOneFrameAfterItIsCleared) {
  Engine engine;
  TimeScaler* scaler = TimeScaler::Get();
  scaler->_timeScale = 0.0f;
  engine.Step();
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
  scaler->_x2 = true;
  engine.RunFrames(2);
  // Twice the default of 1, not twice the current scale, which would stay at 0.
  EXPECT_FLOAT_EQ(Time::timeScale(), 2.0f);
  scaler->_x2 = false;
  engine.Step();
  EXPECT_FLOAT_EQ(Time::timeScale(), 2.0f);
  engine.Step();
  // Leaving double speed goes back to the default and not to the zero that was there before it.
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST(TimeScaler, NewSceneScalerImposesOneAndDefaultIsKept) {
  Engine engine;
  // Set before the scaler exists, to show that its first step replaces whatever scale it finds
  // with its default of 1.
  Time::SetTimeScale(0.0f);
  TimeScaler* scaler = TimeScaler::Get();
  engine.Step();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  scaler->SetDefault(1.5f);
  engine.Step();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.5f);
  scaler->_x2 = true;
  engine.RunFrames(2);
  // The doubling follows the changed default: 2 * 1.5 = 3.
  EXPECT_FLOAT_EQ(Time::timeScale(), 3.0f);
  // A scale between 0 and the default stays as it is without double speed.
  scaler->_x2 = false;
  scaler->_timeScale = 0.5f;
  engine.RunFrames(3);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
}

TEST(TimerFormatter, GetSecondsFormatted) {
  using F = TimerFormatter::Format;
  struct Case {
    float t;
    F format;
    const char* text;
  };
  // Fractions round up before minutes are split off, so a countdown shows 0 only when nothing is
  // left: 59.2 becomes 60 and reads 1:00, 125.5 becomes 126 and reads 2:06. Seconds are padded to
  // two digits only beside minutes, and a format outside the enum gives an empty text.
  const Case cases[] = {
      {0.2f, F::MinAndSecs, "0:01"}, {0.0f, F::MinAndSecs, "0:00"},    {2.1f, F::OnlySecs, "3"},
      {59.2f, F::MinAndSecs, "1:00"}, {61.0f, F::MinAndSecs, "1:01"},  {600.0f, F::MinAndSecs, "10:00"},
      {9.0f, F::MinAndSecs, "0:09"},  {10.0f, F::MinAndSecs, "0:10"},  {125.5f, F::MinAndSecs, "2:06"},
      {0.0f, F::OnlySecs, "0"},       {60.0f, F::OnlySecs, "60"},      {5.0f, static_cast<F>(7), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(TimerFormatter::GetSecondsFormatted(c.t, c.format), c.text) << c.t;
}

TEST(Timestamp, KeepsFixedFormatTextAndParsesItBack) {
  using namespace std::chrono;
  Tolvan::DateTime when = local_days{year{2019} / 3 / 7} + hours{14} + minutes{5} + seconds{9};
  Tolvan::Timestamp stamp(when);
  // Year, month, day, hour, minute and second are run together, zero-padded, in 14 digits of local
  // time.
  EXPECT_EQ(stamp._timestampStr, "20190307140509");
  EXPECT_TRUE(stamp.IsValid());
  ASSERT_TRUE(stamp.GetAsDateTime().has_value());
  EXPECT_EQ(*stamp.GetAsDateTime(), when);

  Tolvan::Timestamp empty;
  EXPECT_FALSE(empty.IsValid());
  // In turn: nothing, one digit short, separators in the text, 30 February and hour 25. The last
  // two have the right length and only digits, so the parser has to check the calendar and clock
  // ranges too.
  for (const char* bad : {"", "2019030714050", "2019-03-07 14:05", "20190230140509", "20190307250509"}) {
    Tolvan::Timestamp s;
    s._timestampStr = bad;
    EXPECT_FALSE(s.GetAsDateTime().has_value()) << bad;
  }
  Tolvan::Timestamp now = Tolvan::Timestamp::Now();
  EXPECT_TRUE(now.GetAsDateTime().has_value());
}

TEST(TimeLapse, SumsItsParts) {
  Tolvan::TimeLapse lapse{1, 2, 3, 4};
  // Days, hours, minutes and seconds add up to seconds: 86400 + 7200 + 180 + 4 = 93784.
  EXPECT_EQ(lapse.GetAsTimeSpan().count(), 86400 + 2 * 3600 + 3 * 60 + 4);
}

TEST(TasksSequencer, RunsTasksOneAfterAnother) {
  std::vector<std::string> log;
  bool gate = false, done = false;
  Tolvan::TasksSequencer seq;
  // A task holds a condition to begin, the work, and a condition to end. A missing condition
  // counts as met, so this task runs and is over within one update.
  seq.AddTask({{}, [&] { log.push_back("once"); }, {}});
  seq.AddTask({[&] { return gate; }, [&] { log.push_back("gated"); }, [&] { return done; }});
  seq.AddTask({{}, {}, {}});
  seq.Update();
  EXPECT_EQ(seq._taskIdx, 1);
  seq.Update();
  seq.Update();
  EXPECT_EQ(log, (std::vector<std::string>{"once"}));
  gate = true;
  // The gate is open but the end condition is still false, so the work runs and the sequence stays
  // on this task. The next update runs the work again before moving on, hence "gated" twice in the
  // log.
  seq.Update();
  done = true;
  seq.Update();
  EXPECT_EQ(log, (std::vector<std::string>{"once", "gated", "gated"}));
  EXPECT_FALSE(seq.HasFinishedSequence());
  // The last task has no work, yet it takes an update of its own before the sequence counts as
  // finished. Further updates then do nothing until a reset starts again from the first task.
  seq.Update();
  EXPECT_TRUE(seq.HasFinishedSequence());
  seq.Update();
  EXPECT_EQ(log.size(), 3u);
  seq.ResetSequence();
  seq.Update();
  EXPECT_EQ(log.back(), "once");
}

TEST(WaitEnterAndExitCond, EndsWhenThePredicateTurnsFalseAfterTrue) {
  Engine engine;
  auto* host = SceneObject::Create("Host")->AddComponent<fwtest::Hooks>();
  bool inside = false;
  auto wait = std::make_shared<Tolvan::WaitEnterAndExitCond>([&] { return inside; });
  // The wait comes in as a parameter, not a capture: parameters are kept in the coroutine's frame
  // across suspensions, while captures would live in the lambda object.
  auto routine = [](std::shared_ptr<Tolvan::WaitEnterAndExitCond> w) -> Routine {
    Wait::Custom custom{std::move(w)};
    co_await std::move(custom);
  };
  RoutineHandle handle = host->StartRoutine(routine(wait));
  engine.RunFrames(3);
  EXPECT_FALSE(handle.done());
  inside = true;
  engine.RunFrames(3);
  EXPECT_FALSE(handle.done());
  inside = false;
  engine.Step();
  EXPECT_TRUE(handle.done());
}

TEST(WaitEnterAndExitCond, LastsAtLeastTwoPolls) {
  bool value = false;
  Tolvan::WaitEnterAndExitCond wait([&] { return value; });
  EXPECT_TRUE(wait.keepWaiting());
  value = true;
  // The poll that first sees true still waits, and only a later one that sees false ends it. So
  // even the quickest case needs two polls, and a false before any true does not count as an exit.
  EXPECT_TRUE(wait.keepWaiting());
  EXPECT_TRUE(wait.keepWaiting());
  value = false;
  EXPECT_FALSE(wait.keepWaiting());
}
